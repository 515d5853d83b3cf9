/*
 * Holds an opaque 8-bit RGB value with equality and a per-channel linear blend, all usable from
 * headers alone.
 */
#pragma once
#include <cstdint>

namespace zv {

struct Color {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color() = default;
  constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color& o) const { return !(*this == o); }
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

// Colour between a and b at t in [0, 1].
inline Color merge_color(Color a, Color b, double t) {
  auto mix = [t](uint8_t x, uint8_t y) {
    double v = x + (static_cast<double>(y) - x) * t;
    // Clamps a t outside [0, 1], then rounds by adding 0.5 before truncation: 0 to 255 at 0.5
    // gives 128.
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

}  // namespace zv
