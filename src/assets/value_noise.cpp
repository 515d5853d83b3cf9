/*
 * Hashes whole-number grid points to repeatable values and blends between the four around a
 * position.
 */
#include "assets/value_noise.h"

#include <cmath>

namespace zv {

namespace {
// Unsigned arithmetic wraps by definition, so negative coordinates hash predictably too.
double lattice(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}
double smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double value_noise(double x, double y, uint32_t seed) {
  // A plain cast would round towards zero; floor puts x = -0.25 in cell -1 with fraction 0.75.
  double fx = std::floor(x), fy = std::floor(y);
  int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  double tx = smooth(x - fx), ty = smooth(y - fy);
  double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double fractal_noise(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed, so the layers do not repeat one another.
    sum += value_noise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing restores the unit range.
  return total > 0 ? sum / total : 0;
}

}  // namespace zv
