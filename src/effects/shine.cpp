/*
 * Covers the visible view with one fading colour, reading the view anew at each draw.
 */
#include "effects/shine.h"

#include <algorithm>

#include "engine/world.h"

namespace zv {

void ptc_shine::draw() {
  if (ttt > 0) {
    ViewRect v = world().visible_view();
    world().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, ccc, std::min(1.0, ttt / 7), false);
  }
  ttt -= 1;
  if (ttt <= 0) destroy();
}

ptc_shine* screen_fade_in(World& w) {
  auto* s = w.create<ptc_shine>(0, 0);
  s->ccc = kBlack;
  // Opacity is capped at 1, so counts 10 to 7 give four fully black frames before the fade.
  s->ttt = kFadeInFrames;
  s->depth = kFadeInDepth;
  return s;
}

}  // namespace zv
