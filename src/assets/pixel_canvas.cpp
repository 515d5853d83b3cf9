/*
 * Draws into a row-by-row pixel array where points outside are dropped, so callers need no
 * clipping. stamp() goes through blend(), which leaves the canvas as it is under transparent
 * pixels, and to_sprite() copies the result out enlarged.
 */
#include "assets/pixel_canvas.h"

#include <cmath>

#include "assets/sprite_source.h"

namespace zv {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_) {}

Rgba PixelCanvas::get(int x, int y) const {
  return inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : Rgba{};
}

void PixelCanvas::put(int x, int y, Rgba c) {
  if (inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void PixelCanvas::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  double sa = c.a / 255.0, da = d.a / 255.0;
  // Colours are weighted by alpha and divided by the combined alpha. White at alpha 128 over
  // opaque black gives grey 128 at alpha 255. The divisor is above zero because a fully
  // transparent source has already returned.
  double oa = sa + da * (1 - sa);
  auto mix = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

void PixelCanvas::stamp(const Sprite& sprite, int frame, int x, int y, bool mirror_x) {
  if (sprite.frame_count() == 0) return;
  const std::vector<Rgba>& px = sprite.frame(frame).pixels;
  int w = sprite.width();
  for (int sy = 0; sy < sprite.height(); ++sy) {
    for (int sx = 0; sx < w; ++sx) {
      int from = mirror_x ? w - 1 - sx : sx;
      blend(x + sx, y + sy, px[static_cast<size_t>(sy) * w + from]);
    }
  }
}

Sprite PixelCanvas::to_sprite(const std::string& name, int scale) const {
  if (scale < 1) scale = 1;
  Sprite s(name, width_ * scale, height_ * scale, width_ * scale / 2.0, height_ * scale / 2.0);
  s.add_frame(scale_pixels(pixels_, width_, height_, scale));
  return s;
}

bool dither(double t, int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // At t = 0.5 the left side is 8, which beats thresholds 0 to 7: half of each 4x4 tile. The added
  // 0.5 makes t = 0 pick none and t = 1 all.
  return t * 16.0 > kBayer[y & 3][x & 3] + 0.5;
}

}  // namespace zv
