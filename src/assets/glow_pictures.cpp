#include "assets/glow_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zv {

namespace {

// Alpha in eight steps, so the light keeps the pixel art's hard bands.
uint8_t banded(double a) {
  a = std::clamp(a, 0.0, 1.0);
  return static_cast<uint8_t>(std::lround(std::ceil(a * 8) / 8 * 255));
}

// `alpha(dx, dy)` at each pixel centre, dx and dy from -1 to 1 across the picture.
Sprite glow_picture(const std::string& name, const std::function<double(double, double)>& alpha) {
  std::vector<Rgba> px(static_cast<size_t>(kGlowSide) * kGlowSide);
  for (int y = 0; y < kGlowSide; ++y)
    for (int x = 0; x < kGlowSide; ++x) {
      const double dx = (x + 0.5) / kGlowSide * 2 - 1, dy = (y + 0.5) / kGlowSide * 2 - 1;
      const uint8_t a = banded(alpha(dx, dy));
      if (a > 0) px[static_cast<size_t>(y) * kGlowSide + x] = {255, 255, 255, a};
    }
  Sprite s(name, kGlowSide, kGlowSide, kGlowSide / 2.0, kGlowSide / 2.0);
  s.add_frame(std::move(px));
  return s;
}

// Full light inside `core`, falling smoothly to nothing at the rim.
double falloff(double d, double core) {
  if (d <= core) return 1;
  if (d >= 1) return 0;
  const double t = (1 - d) / (1 - core);
  return t * t * (3 - 2 * t);
}

}  // namespace

Sprite make_glow_round(GeneratorContext&) {
  return glow_picture("s_glow_round", [](double dx, double dy) { return falloff(std::hypot(dx, dy), 0.22); });
}

Sprite make_glow_square(GeneratorContext&) {
  return glow_picture("s_glow_square", [](double dx, double dy) {
    // Square in its body, rounded a little at the corners where the rim feathers.
    const double d = std::pow(std::pow(std::fabs(dx), 6) + std::pow(std::fabs(dy), 6), 1.0 / 6);
    return falloff(d, 0.55);
  });
}

}  // namespace zv
