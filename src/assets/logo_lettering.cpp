#include "assets/logo_lettering.h"

#include <algorithm>
#include <cmath>

#include "assets/pixel_canvas.h"

namespace zv {

namespace {

Rgba mix(Rgba a, Rgba b, double t) {
  auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgba{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

}  // namespace

Sprite lettering_logo(const std::string& name, const Image& ink, const LogoColours& c, int scale) {
  const int w = ink.width, h = ink.height;
  auto lit = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && ink.at(x, y).a > 0; };
  // The gradient runs over the rows that hold letters.
  int top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (lit(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  PixelCanvas canvas(w, h);
  // Shadow first, then the outline around letter and shadow alike, then the fill.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (lit(x, y - 2)) canvas.put(x, y, c.shadow);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (lit(x, y) || lit(x, y - 2)) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (lit(x + dx, y + dy) || lit(x + dx, y + dy - 2)) canvas.put(x, y, c.outline);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!lit(x, y)) continue;
      const double t = std::clamp(static_cast<double>(y - top) / std::max(1, bottom - top), 0.0, 1.0);
      // Four bands, dithered where they meet, read better than a smooth ramp at 4x.
      const double band = std::floor(t * 4) / 4 + (dither(std::fmod(t * 4, 1), x, y) ? 0.25 : 0);
      Rgba fill = mix(c.top, c.bottom, std::min(1.0, band));
      if (!lit(x, y - 1)) fill = c.shine;
      canvas.put(x, y, fill);
    }
  return canvas.to_sprite(name, scale);
}

}  // namespace zv
