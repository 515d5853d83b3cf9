#pragma once
// Contact geometry: an instance's outline (its box, or the opaque pixels of its
// mask) under scale and angle, tested against points, circles, rectangles, lines and
// other instances; and the uniform grid that keeps those queries cheap.
#include <cstdint>
#include <vector>

#include "engine/type_info.h"

namespace zv {

class Instance;
class Sprite;

struct Aabb {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool overlaps(const Aabb& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

// What a query asks about, in room units.
struct QueryShape {
  enum Kind { point, circle, rect, line, outline } kind = point;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
  const Instance* other = nullptr;  // outline: that instance's shape, placed at (x1, y1)

  static QueryShape at_point(double x, double y) { return {point, x, y, x, y, 0, nullptr}; }
  static QueryShape in_circle(double x, double y, double r) { return {circle, x, y, x, y, r, nullptr}; }
  static QueryShape in_rect(double x1, double y1, double x2, double y2);
  static QueryShape on_line(double x1, double y1, double x2, double y2) { return {line, x1, y1, x2, y2, 0, nullptr}; }
  static QueryShape outline_of(const Instance& inst, double at_x, double at_y);
  Aabb bounds() const;
};

// An instance's outline frozen for one test: position, rotation and the sprite box
// in the rotated but unscaled-by-angle frame ("local" units are room units).
struct Outline {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0, c = 1, s = 0;  // origin position, cos and sin of the angle
  double xs = 1, ys = 1;              // scales
  double ox = 0, oy = 0;              // sprite origin in pixels
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;  // the box in local units

  static bool of(const Instance& inst, double at_x, double at_y, Outline& out);
  Aabb bounds() const;
  void to_local(double wx, double wy, double& lx, double& ly) const;
  void to_world(double lx, double ly, double& wx, double& wy) const;
};

// Does the shape touch the outline? By its box, or by its opaque pixels when exact.
bool shape_touches(const QueryShape& q, const Outline& o, bool exact);

// One grid of the live instances of a type and its kinds, rebuilt lazily once per
// frame and kept current as instances move in their own events.
class ContactIndex {
 public:
  explicit ContactIndex(const TypeDesc& type) : type_(&type) {}
  const TypeDesc& type() const { return *type_; }

  void invalidate() { built_ = false; }
  bool built() const { return built_; }
  void build(const std::vector<std::vector<Instance*>>& by_type, double room_w, double room_h);
  void added(Instance* inst);  // created after the build
  void moved(Instance* inst);  // ran an event; may have moved

  // Lowest-id active instance touching the shape, or null.
  Instance* query(const QueryShape& q, bool exact, const Instance* not_me);
  // Every active instance touching the shape, in id order.
  void query_all(const QueryShape& q, bool exact, const Instance* not_me, std::vector<Instance*>& out);

 private:
  struct Entry {
    Instance* inst = nullptr;
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    uint32_t seen = 0;
    Aabb box;  // bounds when last filed; as current as the cells
  };
  bool cells_of(const Instance& inst, Entry& en) const;
  void insert(int entry);
  void remove(int entry);
  template <class Visit>
  void candidates(const QueryShape& q, Visit&& visit);

  const TypeDesc* type_;
  bool built_ = false;
  uint32_t build_ = 0;
  uint32_t stamp_ = 0;
  double left_ = 0, top_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::vector<int>> cells_;
  std::vector<Instance*> recent_;
};

}  // namespace zv
