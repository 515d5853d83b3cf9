/*
 * Maps a value to a palette colour, clamping at the ramp's ends and dithering between its two
 * neighbouring keys elsewhere.
 */
#include "assets/colour_ramp.h"

#include <cmath>
#include <cstring>

#include "assets/pixel_canvas.h"

namespace zv {

Rgba ramp_colour(const GeneratorContext& ctx, const char* ramp, double v, int x, int y) {
  int n = static_cast<int>(std::strlen(ramp));
  if (n == 0) return {};
  // Written as a negation so that NaN takes the dark end too.
  if (n == 1 || !(v > 0)) return ctx.colour(ramp[0]);
  if (v >= 1) return ctx.colour(ramp[n - 1]);
  double pos = v * (n - 1);
  int i = static_cast<int>(std::floor(pos));
  return ctx.colour(ramp[dither(pos - i, x, y) ? i + 1 : i]);
}

}  // namespace zv
