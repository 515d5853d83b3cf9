/*
 * Finds the instances a shape touches, narrowing in stages. The grid files instances by bounding
 * box in square cells and offers those near the query; each candidate's outline is then taken
 * afresh from its current position and tested by box and, if asked, by opaque pixels. build() has
 * to run before a query, while added() and moved() keep the grid current between builds. Dead and
 * inactive instances are filtered out at query time, so they may stay filed until the next build.
 */
#include "engine/collision.h"

#include <algorithm>
#include <cmath>

#include "engine/instance.h"
#include "engine/numbers.h"
#include "engine/sprite.h"

namespace zv {

namespace {

constexpr double kCell = 64;
constexpr double kMargin = 1024;  // the grid reaches this far beyond the room

struct LocalRect {
  double x1, y1, x2, y2;
};

void sort2(double& a, double& b) {
  if (a > b) std::swap(a, b);
}

// Bounds, in the outline's local frame, of four world points.
LocalRect local_bounds(const Outline& o, const double (&wx)[4], const double (&wy)[4]) {
  // Starts inside out, so the first point sets all four sides.
  LocalRect r{1e300, 1e300, -1e300, -1e300};
  for (int i = 0; i < 4; ++i) {
    double lx, ly;
    o.to_local(wx[i], wy[i], lx, ly);
    r.x1 = std::min(r.x1, lx);
    r.y1 = std::min(r.y1, ly);
    r.x2 = std::max(r.x2, lx);
    r.y2 = std::max(r.y2, ly);
  }
  return r;
}

// Edges count as inside: rectangles that merely share a border overlap.
bool overlaps(const LocalRect& a, const LocalRect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Liang-Barsky: does the segment cross the rectangle?
bool segment_hits(double x1, double y1, double x2, double y2, const LocalRect& r) {
  // t0 to t1 is the part of the segment still inside the sides tried so far. From (0,5) to (10,5)
  // against x 2..4, y 0..10, the left side raises t0 to 0.2 and the right lowers t1 to 0.4, so it
  // hits.
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.x1, r.x2 - x1, y1 - r.y1, r.y2 - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: there is no crossing to compute, and a negative q means the whole
    // segment lies outside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      double t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
  }
  return true;
}

void corners_world(const Outline& o, const LocalRect& r, double (&wx)[4], double (&wy)[4]) {
  o.to_world(r.x1, r.y1, wx[0], wy[0]);
  o.to_world(r.x2, r.y1, wx[1], wy[1]);
  o.to_world(r.x2, r.y2, wx[2], wy[2]);
  o.to_world(r.x1, r.y2, wx[3], wy[3]);
}

bool opaque_at_local(const Outline& o, double lx, double ly) {
  // Undoes scale and origin: with scale 2 and origin 8, local -6 is pixel 5. Outline::of() refuses
  // zero scales, so the division holds.
  double u = lx / o.xs + o.ox, v = ly / o.ys + o.oy;
  return o.sprite->opaque_at(o.frame, floor_to_int(u), floor_to_int(v));
}

// The shape against one rectangle of the outline's local frame.
bool touches_rect(const QueryShape& q, const Outline& o, const LocalRect& r) {
  switch (q.kind) {
    case QueryShape::point: {
      double lx, ly;
      o.to_local(q.x1, q.y1, lx, ly);
      return lx >= r.x1 && lx <= r.x2 && ly >= r.y1 && ly <= r.y2;
    }
    case QueryShape::circle: {
      double lx, ly;
      o.to_local(q.x1, q.y1, lx, ly);
      // The nearest point of the rectangle to the centre. The local frame is only shifted and
      // turned, never scaled, so the radius can be used as it is.
      double cx = clamp(lx, r.x1, r.x2), cy = clamp(ly, r.y1, r.y2);
      double dx = lx - cx, dy = ly - cy;
      return dx * dx + dy * dy <= q.r * q.r;
    }
    // Two boxes at an angle are apart if they separate along the axes of either one, so the test
    // is made in world axes first and then in the outline's own.
    case QueryShape::rect: {
      double wx[4], wy[4];
      corners_world(o, r, wx, wy);
      Aabb b{*std::min_element(wx, wx + 4), *std::min_element(wy, wy + 4), *std::max_element(wx, wx + 4),
             *std::max_element(wy, wy + 4)};
      if (!b.overlaps(Aabb{q.x1, q.y1, q.x2, q.y2})) return false;
      double qx[4] = {q.x1, q.x2, q.x2, q.x1}, qy[4] = {q.y1, q.y1, q.y2, q.y2};
      return overlaps(local_bounds(o, qx, qy), r);
    }
    case QueryShape::line: {
      double ax, ay, bx, by;
      o.to_local(q.x1, q.y1, ax, ay);
      o.to_local(q.x2, q.y2, bx, by);
      return segment_hits(ax, ay, bx, by, r);
    }
    case QueryShape::outline: {
      Outline other;
      if (!Outline::of(*q.other, q.x1, q.y1, other)) return false;
      LocalRect ob{other.lx1, other.ly1, other.lx2, other.ly2};
      double wx[4], wy[4];
      corners_world(other, ob, wx, wy);
      // The same two-sided test, with each box measured in the other's frame; one direction alone
      // would report some near misses as touches.
      if (!overlaps(local_bounds(o, wx, wy), r)) return false;
      corners_world(o, r, wx, wy);
      return overlaps(local_bounds(other, wx, wy), ob);
    }
  }
  return false;
}

bool exact_outline_touch(const QueryShape& q, const Outline& o) {
  // Every opaque pixel centre of the other outline is tried against this one's pixels.
  Outline other;
  if (!Outline::of(*q.other, q.x1, q.y1, other)) return false;
  Aabb mine = o.bounds(), theirs = other.bounds();
  if (!mine.overlaps(theirs)) return false;
  const PixelBox& box = other.sprite->bbox();
  for (int v = box.top; v <= box.bottom; ++v) {
    for (int u = box.left; u <= box.right; ++u) {
      if (!other.sprite->opaque_at(other.frame, u, v)) continue;
      double wx, wy, lx, ly;
      // The half picks the pixel's centre: pixel 3 with origin 8 and scale 2 lies at (3.5 - 8) * 2
      // = -9.
      other.to_world((u + 0.5 - other.ox) * other.xs, (v + 0.5 - other.oy) * other.ys, wx, wy);
      if (wx < mine.x1 || wx > mine.x2 || wy < mine.y1 || wy > mine.y2) continue;
      o.to_local(wx, wy, lx, ly);
      if (opaque_at_local(o, lx, ly)) return true;
    }
  }
  return false;
}

}  // namespace

// The corners may come in any order; the overlap tests need the smaller one first.
QueryShape QueryShape::in_rect(double x1, double y1, double x2, double y2) {
  sort2(x1, x2);
  sort2(y1, y2);
  return {rect, x1, y1, x2, y2, 0, nullptr};
}

QueryShape QueryShape::outline_of(const Instance& inst, double at_x, double at_y) {
  return {outline, at_x, at_y, at_x, at_y, 0, &inst};
}

Aabb QueryShape::bounds() const {
  switch (kind) {
    case circle:
      return {x1 - r, y1 - r, x1 + r, y1 + r};
    case outline: {
      Outline o;
      if (other && Outline::of(*other, x1, y1, o)) return o.bounds();
      // Without a usable mask the bounds shrink to the position, which still gives the grid a
      // valid range. The outline tests then report no touch.
      return {x1, y1, x1, y1};
    }
    default:
      return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
}

// On false `out` may be half filled and must not be used. That happens with no mask, an empty box
// or a zero scale, which could not be divided back to pixels.
bool Outline::of(const Instance& inst, double at_x, double at_y, Outline& out) {
  const Sprite* spr = inst.mask_ptr();
  if (!spr || spr->bbox().empty()) return false;
  out.sprite = spr;
  out.frame = spr->frame_for(inst.image_index);
  out.x = at_x;
  out.y = at_y;
  if (inst.image_angle == 0) {
    out.c = 1;
    out.s = 0;
  } else {
    double a = deg_to_rad(inst.image_angle);
    out.c = std::cos(a);
    out.s = std::sin(a);
  }
  out.xs = inst.image_xscale;
  out.ys = inst.image_yscale;
  if (out.xs == 0 || out.ys == 0) return false;
  out.ox = spr->origin_x();
  out.oy = spr->origin_y();
  const PixelBox& b = spr->bbox();
  out.lx1 = (b.left - out.ox) * out.xs;
  // `right` is the last pixel inside, so its far edge is one further. Pixels 2 to 5 with origin 4
  // and scale 2 span -4 to 4.
  out.lx2 = (b.right + 1 - out.ox) * out.xs;
  out.ly1 = (b.top - out.oy) * out.ys;
  out.ly2 = (b.bottom + 1 - out.oy) * out.ys;
  // A mirrored sprite has a negative scale, which swaps the ends.
  sort2(out.lx1, out.lx2);
  sort2(out.ly1, out.ly2);
  return true;
}

void Outline::to_local(double wx, double wy, double& lx, double& ly) const {
  double dx = wx - x, dy = wy - y;
  lx = dx * c - dy * s;
  ly = dx * s + dy * c;
}

// The inverse of to_local(). y grows downwards, so at angle 90 the local point (10, 0) lands 10
// above the origin.
void Outline::to_world(double lx, double ly, double& wx, double& wy) const {
  wx = x + lx * c + ly * s;
  wy = y - lx * s + ly * c;
}

Aabb Outline::bounds() const {
  double wx[4], wy[4];
  corners_world(*this, LocalRect{lx1, ly1, lx2, ly2}, wx, wy);
  return {*std::min_element(wx, wx + 4), *std::min_element(wy, wy + 4), *std::max_element(wx, wx + 4),
          *std::max_element(wy, wy + 4)};
}

// The box test comes first because it is cheap and rules out most pixel work. Outlines and points
// have pixel tests of their own; circles, rectangles and lines share the loop below.
bool shape_touches(const QueryShape& q, const Outline& o, bool exact) {
  LocalRect box{o.lx1, o.ly1, o.lx2, o.ly2};
  if (!touches_rect(q, o, box)) return false;
  if (!exact) return true;
  if (q.kind == QueryShape::outline) return exact_outline_touch(q, o);
  if (q.kind == QueryShape::point) {
    double lx, ly;
    o.to_local(q.x1, q.y1, lx, ly);
    return opaque_at_local(o, lx, ly);
  }
  // Try each opaque pixel under the shape's bounds as a small rectangle of its own.
  Aabb qb = q.bounds();
  double wx[4] = {qb.x1, qb.x2, qb.x2, qb.x1}, wy[4] = {qb.y1, qb.y1, qb.y2, qb.y2};
  LocalRect lb = local_bounds(o, wx, wy);
  // Back to pixel numbers, to limit the scan. For a turned outline this range is wider than the
  // shape, so each pixel still gets its own test.
  double u1 = lb.x1 / o.xs + o.ox, u2 = lb.x2 / o.xs + o.ox;
  double v1 = lb.y1 / o.ys + o.oy, v2 = lb.y2 / o.ys + o.oy;
  sort2(u1, u2);
  sort2(v1, v2);
  const PixelBox& pb = o.sprite->bbox();
  int ua = std::max(pb.left, floor_to_int(u1));
  int ub = std::min(pb.right, floor_to_int(u2));
  int va = std::max(pb.top, floor_to_int(v1));
  int vb = std::min(pb.bottom, floor_to_int(v2));
  for (int v = va; v <= vb; ++v) {
    for (int u = ua; u <= ub; ++u) {
      if (!o.sprite->opaque_at(o.frame, u, v)) continue;
      LocalRect px{(u - o.ox) * o.xs, (v - o.oy) * o.ys, (u + 1 - o.ox) * o.xs, (v + 1 - o.oy) * o.ys};
      sort2(px.x1, px.x2);
      sort2(px.y1, px.y2);
      if (touches_rect(q, o, px)) return true;
    }
  }
  return false;
}

// ---- the grid ----

bool ContactIndex::cells_of(const Instance& inst, Entry& en) const {
  Outline o;
  if (!Outline::of(inst, inst.x, inst.y, o)) {
    // An empty column range, so insert() and remove() loop over nothing for an instance without an
    // outline.
    en.cx0 = en.cy0 = en.cy1 = 0;
    en.cx1 = -1;
    return false;
  }
  Aabb b = o.bounds();
  en.box = b;
  // Positions beyond the grid are filed in its border cells, and candidates() clamps the same way,
  // so they are still found. With left_ at -1024, x 0 is column 16 and x -5000 is column 0.
  auto col = [this](double v) { return std::clamp(floor_to_int((v - left_) / kCell), 0, cols_ - 1); };
  auto row = [this](double v) { return std::clamp(floor_to_int((v - top_) / kCell), 0, rows_ - 1); };
  en.cx0 = col(b.x1);
  en.cx1 = col(b.x2);
  en.cy0 = row(b.y1);
  en.cy1 = row(b.y2);
  return true;
}

void ContactIndex::insert(int e) {
  const Entry& en = entries_[static_cast<size_t>(e)];
  for (int cy = en.cy0; cy <= en.cy1; ++cy)
    for (int cx = en.cx0; cx <= en.cx1; ++cx) cells_[static_cast<size_t>(cy * cols_ + cx)].push_back(e);
}

// Works from the cell range stored in the entry, so it must run before that range is overwritten.
void ContactIndex::remove(int e) {
  const Entry& en = entries_[static_cast<size_t>(e)];
  for (int cy = en.cy0; cy <= en.cy1; ++cy) {
    for (int cx = en.cx0; cx <= en.cx1; ++cx) {
      auto& cell = cells_[static_cast<size_t>(cy * cols_ + cx)];
      auto it = std::find(cell.begin(), cell.end(), e);
      if (it != cell.end()) {
        *it = cell.back();
        // The last element has taken the gap, which avoids shifting the rest; order within a cell
        // does not matter, as results go by id.
        cell.pop_back();
      }
    }
  }
}

void ContactIndex::build(const std::vector<std::vector<Instance*>>& by_type, double room_w, double room_h) {
  // Makes the slots handed out by earlier builds stale without visiting their instances.
  ++build_;
  left_ = -kMargin;
  top_ = -kMargin;
  int cols = static_cast<int>(std::ceil((room_w + 2 * kMargin) / kCell));
  int rows = static_cast<int>(std::ceil((room_h + 2 * kMargin) / kCell));
  if (cols != cols_ || rows != rows_) {
    cols_ = cols;
    rows_ = rows;
    cells_.assign(static_cast<size_t>(cols_) * rows_, {});
  } else {
    // Clearing keeps each cell's memory for the next build.
    for (auto& c : cells_) c.clear();
  }
  entries_.clear();
  recent_.clear();
  for (int t = type_->index; t <= type_->last && t < static_cast<int>(by_type.size()); ++t) {
    for (Instance* inst : by_type[static_cast<size_t>(t)]) {
      if (!inst->alive_ || !inst->active_) continue;
      Instance::IndexSlot* slot = nullptr;
      for (auto& s : inst->slots_) {
        // A slot can be taken if it is this grid's, unused, or left by a grid since rebuilt or
        // invalidated. One still in use must stay, or that grid would lose track of the instance's
        // moves.
        if (s.index == this || s.index == nullptr || s.build != s.index->build_ || !s.index->built_) {
          slot = &s;
          break;
        }
      }
      if (!slot) {  // held by too many grids already: always checked one by one
        recent_.push_back(inst);
        continue;
      }
      Entry en;
      en.inst = inst;
      cells_of(*inst, en);
      int e = static_cast<int>(entries_.size());
      entries_.push_back(en);
      insert(e);
      *slot = {this, build_, e};
    }
  }
  built_ = true;
}

void ContactIndex::added(Instance* inst) {
  if (!built_ || !type_->includes(inst->type())) return;
  recent_.push_back(inst);
  // With 400 entries the list may hold 164; one more marks the grid for rebuilding.
  if (recent_.size() > 64 + entries_.size() / 4) built_ = false;  // cheaper to rebuild
}

void ContactIndex::moved(Instance* inst) {
  if (!built_) return;
  for (auto& s : inst->slots_) {
    // Slots from an older build are passed over, since their entry numbers no longer apply. An
    // instance in recent_ has no current slot and needs none: queries read its position directly.
    if (s.index != this || s.build != build_) continue;
    Entry& en = entries_[static_cast<size_t>(s.entry)];
    Entry now = en;
    cells_of(*inst, now);
    // Refreshed even when the cells stay the same, because candidates() filters by this box.
    en.box = now.box;
    if (now.cx0 == en.cx0 && now.cy0 == en.cy0 && now.cx1 == en.cx1 && now.cy1 == en.cy1) return;
    remove(s.entry);
    en = now;
    insert(s.entry);
    return;
  }
}

// Offers candidates only; the visitor does the real test. It must not query or change this grid,
// as the stamp and the cell lists are in use during the walk.
template <class Visit>
void ContactIndex::candidates(const QueryShape& q, Visit&& visit) {
  // An instance spanning several cells is visited once, because its entry carries the query's
  // stamp. New entries hold 0, so when the counter wraps the marks are cleared and 0 is skipped.
  if (++stamp_ == 0) {
    for (auto& en : entries_) en.seen = 0;
    stamp_ = 1;
  }
  Aabb b = q.bounds();
  int cx0 = std::clamp(floor_to_int((b.x1 - left_) / kCell), 0, cols_ - 1);
  int cx1 = std::clamp(floor_to_int((b.x2 - left_) / kCell), 0, cols_ - 1);
  int cy0 = std::clamp(floor_to_int((b.y1 - top_) / kCell), 0, rows_ - 1);
  int cy1 = std::clamp(floor_to_int((b.y2 - top_) / kCell), 0, rows_ - 1);
  for (int cy = cy0; cy <= cy1; ++cy) {
    for (int cx = cx0; cx <= cx1; ++cx) {
      for (int e : cells_[static_cast<size_t>(cy * cols_ + cx)]) {
        Entry& en = entries_[static_cast<size_t>(e)];
        if (en.seen == stamp_) continue;
        en.seen = stamp_;
        if (en.box.overlaps(b)) visit(en.inst);
      }
    }
  }
  for (Instance* inst : recent_) visit(inst);
}

Instance* ContactIndex::query(const QueryShape& q, bool exact, const Instance* not_me) {
  Instance* best = nullptr;
  Aabb qb = q.bounds();
  candidates(q, [&](Instance* inst) {
    if (!inst->alive_ || !inst->active_ || inst == not_me) return;
    // A higher id cannot win, so its geometry is not tested: after a hit on 12, 30 is skipped but
    // 7 is tried.
    if (best && best->id() < inst->id()) return;
    Outline o;
    if (!Outline::of(*inst, inst->x, inst->y, o) || !o.bounds().overlaps(qb)) return;
    if (shape_touches(q, o, exact)) best = inst;
  });
  return best;
}

void ContactIndex::query_all(const QueryShape& q, bool exact, const Instance* not_me, std::vector<Instance*>& out) {
  out.clear();
  Aabb qb = q.bounds();
  candidates(q, [&](Instance* inst) {
    if (!inst->alive_ || !inst->active_ || inst == not_me) return;
    Outline o;
    if (!Outline::of(*inst, inst->x, inst->y, o) || !o.bounds().overlaps(qb)) return;
    if (shape_touches(q, o, exact)) out.push_back(inst);
  });
  // Cell order shifts as instances move, so sorting is what makes the result order repeatable.
  std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id() < b->id(); });
}

}  // namespace zv
