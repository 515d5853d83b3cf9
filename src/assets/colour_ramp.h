#pragma once
// Shading with the palette only: a ramp is a string of palette keys from dark to
// light, and a value in [0, 1] picks between two neighbours by ordered dithering.
#include "assets/sprite_generators.h"

namespace zv {

Rgba ramp_colour(const GeneratorContext& ctx, const char* ramp, double v, int x, int y);

}  // namespace zv
