#pragma once
// Pictures: frames of RGBA pixels with an origin, the tight bounding box of their
// opaque pixels and a per-pixel mask for exact-outline contact tests.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv {

// One pixel, straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct SpriteFrame {
  std::vector<Rgba> pixels;    // width * height, row-major
  std::vector<uint8_t> mask;   // 1 where the pixel is opaque enough to touch
};

// Bounding box in the sprite's own pixel grid, inclusive on both ends.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
};

class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name, int width, int height, double origin_x, double origin_y);

  // Appends a frame of width*height pixels and updates the box and mask.
  void add_frame(std::vector<Rgba> pixels);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double origin_x() const { return origin_x_; }
  double origin_y() const { return origin_y_; }
  void set_origin(double x, double y) { origin_x_ = x; origin_y_ = y; }
  int frame_count() const { return static_cast<int>(frames_.size()); }
  const SpriteFrame& frame(int i) const;
  // Frame for a (possibly fractional or out-of-range) image index, wrapped.
  int frame_for(double image_index) const;
  const PixelBox& bbox() const { return bbox_; }
  bool opaque_at(int frame, int px, int py) const;

  int id = -1;  // index in its bank; renderers key their textures by it
  // Grows each time the bank replaces the pictures under this id (a photo loaded
  // again), so a renderer knows its textures of the old ones are stale.
  int version = 0;

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  double origin_x_ = 0, origin_y_ = 0;
  std::vector<SpriteFrame> frames_;
  PixelBox bbox_;
};

// Every picture of the game by name. Ids are stable for the process.
class SpriteBank {
 public:
  int add(Sprite sprite);  // replaces a sprite of the same name, keeping its id
  const Sprite* get(int id) const;
  const Sprite* find(const std::string& name) const;
  int id_of(const std::string& name) const;  // -1 when unknown
  int size() const { return static_cast<int>(sprites_.size()); }
  const std::vector<Sprite>& all() const { return sprites_; }

 private:
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, int> by_name_;
};

}  // namespace zv
