/*
 * Draws a bar whose width, colour and opacity all follow one falling counter.
 */
#include "effects/rocket_flame.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/world.h"

namespace zv {

void ptc_fire::create() { depth = kRocketFlameDepth; }

void ptc_fire::draw() {
  const double t = ttt;
  // Runs from (220, 40, 255) at 4 to (130, 10, 255) at 1.
  const Color c{static_cast<uint8_t>(100 + 30 * t), static_cast<uint8_t>(10 * t), 255};
  if (t > 0) world().draw().rect(x - 2 * t, y - 15, x + 2 * t, y + 15, c, std::min(1.0, t / 3), false);
  ttt -= 1;
  if (ttt < 0) destroy();
}

}  // namespace zv
