/*
 * Draws short-lived effects that count frames in draw(). The flames emit once and wait for their
 * particles to die, while the ring and the afterimage derive scale or opacity from a falling `ttt`
 * before drawing themselves. sp_streak instead reshapes a laser burst before it emits.
 */
#include "effects/plane_effects.h"

#include <algorithm>

#include "core/game_colors.h"
#include "engine/world.h"

namespace zv {

namespace {

// Size range, top speed and life are left for the two callers to fill in. Their headings centre on
// 270, straight down.
ParticleType flame(double heading_min, double heading_max, Color middle, Color death) {
  ParticleType t;
  t.heading_min = heading_min;
  t.heading_max = heading_max;
  t.set_color(kWhite, middle, death);
  t.size_change = 0.02;
  t.speed_min = 2;
  t.speed_change = -1;
  t.speed_wiggle = 2;
  t.set_alpha(1, 0.5, 0);
  t.additive = true;
  return t;
}

}  // namespace

void ptc_fire_cha_new::create() {
  depth = kExhaustDepth;
  ParticleType t = flame(269, 271, kYellow, kRed);
  t.size_min = 0.1;
  t.size_max = 0.3;
  t.speed_max = 22;
  t.life_min = 10;
  t.life_max = 14;
  part.make(*this, kExhaustDepth, t);
}

void ptc_fire_cha_new::draw() {
  ttt += 1;
  if (ttt == 1) part.emit_region(world(), x - 2, y - 5, x + 2, y + 5, 3);
  // Equals the longest spark life; the smaller flame pairs its 12 the same way.
  if (ttt >= 14) destroy();
}

void ptc_fire_cha_new2::create() {
  depth = kExhaustDepth;
  ParticleType t = flame(265, 275, kCyan, kBlue);
  t.size_min = 0.05;
  t.size_max = 0.2;
  t.speed_max = 15;
  t.life_min = 8;
  t.life_max = 12;
  part.make(*this, kExhaustDepth, t);
}

void ptc_fire_cha_new2::draw() {
  ttt += 1;
  if (ttt == 1) part.emit_region(world(), x - 2, y - 5, x + 2, y + 5, 2);
  if (ttt >= 12) destroy();
}

void ptc_magnet::create() {
  depth = kMagnetRingDepth;
  sprite = world().sprites().id_of("s_ptc_magnet");
  image_speed = 0;
  image_alpha = 0;
}

void ptc_magnet::step() {
  // Once the owner is gone the ring finishes at the last position it copied.
  if (Instance* o = world().find<Instance>(owner)) {
    x = o->x;
    y = o->y;
  }
}

void ptc_magnet::draw() {
  // At `ttt` 40 the scale is 1 and the opacity 0; at 20 they are 0.5 and 1. The last ring drawn,
  // at 1, has scale 0.025.
  image_xscale = image_yscale = ttt / 40;
  image_alpha = std::min(1.0, 2 - ttt / 20);
  draw_self();
  ttt -= 1;
  if (ttt < 1) destroy();
}

void ptc_saw::create() {
  depth = kAfterimageDepth;
  image_speed = 0;
}

void ptc_saw::draw() {
  // Opacity runs 0.5, 0.375, 0.25, 0.125, 0, so the copy never starts solid.
  image_alpha = ttt / 8;
  draw_self();
  ttt -= 1;
  if (ttt < 0) destroy();
}

ptc_debris_lt* sp_streak(World& w, double x, double y, double heading, double speed_min, double speed_max,
                         double speed_change) {
  ptc_debris_lt* e = sp_ptc_debris_laser(w, 1, kWhite, kWhite, kWhite, heading, heading, x, y);
  if (ParticleType* t = e->part.type(w)) {
    t->xscale = 0.2;
    t->yscale = 4;
    // Replaces the 10 to 20 speed range from create(), in time because the particle is emitted
    // only at the first step.
    t->speed_min = speed_min;
    t->speed_max = speed_max;
    t->speed_change = speed_change;
  }
  return e;
}

}  // namespace zv
