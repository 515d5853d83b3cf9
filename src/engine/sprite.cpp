/*
 * Stores pictures and answers questions about their pixels. add_frame derives a contact mask from
 * alpha and widens one bounding box shared by all frames; frame() and opaque_at() both wrap their
 * index through frame_for(). SpriteBank maps names to positions in its vector, and that position
 * is the sprite's id.
 */
#include "engine/sprite.h"

#include <cmath>
#include <utility>

namespace zv {

namespace {
constexpr uint8_t kMaskAlpha = 128;  // pixels at least this opaque take part in contacts
}

Sprite::Sprite(std::string name, int width, int height, double origin_x, double origin_y)
    : name_(std::move(name)), width_(width), height_(height), origin_x_(origin_x), origin_y_(origin_y) {}

void Sprite::add_frame(std::vector<Rgba> pixels) {
  // Short input is padded with transparent pixels and long input is cut, so the loops below stay
  // in bounds.
  pixels.resize(static_cast<size_t>(width_) * height_);
  SpriteFrame f;
  f.mask.resize(pixels.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      size_t i = static_cast<size_t>(y) * width_ + x;
      bool solid = pixels[i].a >= kMaskAlpha;
      f.mask[i] = solid ? 1 : 0;
      if (!solid) continue;
      // The default box is empty, so the first solid pixel must set all four sides.
      if (bbox_.empty()) {
        bbox_ = {x, y, x, y};
      } else {
        if (x < bbox_.left) bbox_.left = x;
        if (x > bbox_.right) bbox_.right = x;
        if (y < bbox_.top) bbox_.top = y;
        if (y > bbox_.bottom) bbox_.bottom = y;
      }
    }
  }
  f.pixels = std::move(pixels);
  frames_.push_back(std::move(f));
}

const SpriteFrame& Sprite::frame(int i) const {
  static const SpriteFrame kEmpty;
  if (frames_.empty()) return kEmpty;
  return frames_[static_cast<size_t>(frame_for(i))];
}

int Sprite::frame_for(double image_index) const {
  int n = frame_count();
  if (n <= 0) return 0;
  long i = static_cast<long>(std::floor(image_index));
  // The remainder keeps the sign of i, hence the correction below. With 3 frames, -0.5 floors to
  // -1 and wraps to 2, and 4 wraps to 1.
  i %= n;
  if (i < 0) i += n;
  return static_cast<int>(i);
}

bool Sprite::opaque_at(int frame_index, int px, int py) const {
  if (px < 0 || py < 0 || px >= width_ || py >= height_ || frames_.empty()) return false;
  const SpriteFrame& f = frames_[static_cast<size_t>(frame_for(frame_index))];
  return f.mask[static_cast<size_t>(py) * width_ + px] != 0;
}

int SpriteBank::add(Sprite sprite) {
  auto it = by_name_.find(sprite.name());
  if (it != by_name_.end()) {
    sprite.id = it->second;
    sprite.version = sprites_[static_cast<size_t>(it->second)].version + 1;
    sprites_[static_cast<size_t>(it->second)] = std::move(sprite);
    return it->second;
  }
  int id = static_cast<int>(sprites_.size());
  sprite.id = id;
  // The name is read here because the next line moves the sprite away. That line may also relocate
  // the stored sprites, so pointers from get() or find() hold only until a new name is added.
  by_name_[sprite.name()] = id;
  sprites_.push_back(std::move(sprite));
  return id;
}

const Sprite* SpriteBank::get(int id) const {
  if (id < 0 || id >= size()) return nullptr;
  return &sprites_[static_cast<size_t>(id)];
}

const Sprite* SpriteBank::find(const std::string& name) const { return get(id_of(name)); }

int SpriteBank::id_of(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace zv
