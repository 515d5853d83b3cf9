#pragma once
// Smooth, seeded 2D value noise for procedural pictures (nebulae, planet bands).
#include <cstdint>

namespace zv {

// In [0, 1]; one lattice cell per unit of x and y.
double value_noise(double x, double y, uint32_t seed);
// Several octaves of value_noise, each twice as fine and half as strong; in [0, 1].
double fractal_noise(double x, double y, int octaves, uint32_t seed);

}  // namespace zv
