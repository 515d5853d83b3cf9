/*
 * Cuts the bounding box out of the sprite's first frame and centres it on a square, enlarged by a
 * whole factor.
 */
#include "app/window_icon.h"

#include <algorithm>

namespace zv {

Image window_icon(const SpriteBank& sprites, int side) {
  const Sprite* s = sprites.find("s_plane0");
  if (!s || s->frame_count() == 0 || s->bbox().empty() || side <= 0) return {};
  const PixelBox& box = s->bbox();
  const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
  // A 20 by 15 box on a side of 64 gets scale 3: 60 by 45 pixels at offset (2, 9).
  const int scale = std::max(1, side / std::max(w, h));
  Image icon(side, side);
  const int ox = (side - w * scale) / 2, oy = (side - h * scale) / 2;
  const SpriteFrame& f = s->frame(0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int px = (x - ox) / scale + box.left, py = (y - oy) / scale + box.top;
      // The left and top tests use x and y because integer division rounds toward zero: a pixel
      // just before ox would otherwise map to box.left.
      if (x < ox || y < oy || px > box.right || py > box.bottom) continue;
      icon.at(x, y) = f.pixels[static_cast<size_t>(py) * s->width() + px];
    }
  }
  return icon;
}

}  // namespace zv
