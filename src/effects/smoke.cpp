/*
 * Emits two particles of one type on the first step and then only waits: the object stays for 30
 * steps, the longest particle life, before it goes and releases them.
 */
#include "effects/smoke.h"

#include "core/game_colors.h"
#include "effects/debris_bursts.h"
#include "engine/world.h"

namespace zv {

namespace {
constexpr int kSmokeFrames = 30;
}  // namespace

void ptc_smoke::create() {
  ParticleType t;
  t.size_min = 0.05;
  t.size_max = 0.1;
  t.size_change = 0.01;
  t.set_color(kOrange, kRed, kDarkGrey);
  t.set_alpha(1, 0.5);
  t.speed_min = 0;
  t.speed_max = 5;
  t.speed_change = -0.5;
  t.heading_min = 0;
  t.heading_max = 180;
  t.gravity = 0.8;
  t.gravity_direction = 90;
  t.additive = true;
  t.life_min = 10;
  t.life_max = 30;
  part.make(*this, kBurstDepth, t);
}

void ptc_smoke::step() {
  ttt += 1;
  if (ttt == 1) {
    World& w = world();
    part.emit(w, x, y, 1);
    // The second square lands up to 15 units off centre on each axis.
    part.emit(w, x - 15 + w.rng().random(30), y - 15 + w.rng().random(30), 1);
  }
  if (ttt >= kSmokeFrames) destroy();
}

}  // namespace zv
