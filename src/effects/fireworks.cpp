/*
 * Builds each firework as one particle system whose types refer to each other by index, so a
 * single launch of two heads sets off the trail, burst and flash without further code. create()
 * picks the random values and registers the types, draw() counts through the delay and emits the
 * heads, and destroyed() gives the system back. A type must be added before another can name it,
 * which fixes the order in create(): trail, burst, flash, then the heads.
 */
#include "effects/fireworks.h"

#include <algorithm>

#include "assets/glow_pictures.h"
#include "core/game_colors.h"
#include "effects/debris_bursts.h"
#include "engine/world.h"

namespace zv {

namespace {

// A glow drawn at a particle's size covers the square that particle would be.
static_assert(kGlowSide == kParticleSquareSide, "glow pictures match the particle square");

// Each row lists head, trail and burst, in the field order of FireworkColors.
const FireworkColors kSchemes[kFireworkSchemes] = {
    {{kYellow, kOrange, kRed}, {kWhite, kYellow, kOrange}, {kWhite, kYellow, kRed}},
    {{kCyan, kBlue, kNavy}, {kWhite, kCyan, kBlue}, {kWhite, kCyan, kBlue}},
    {{kCyan, kPurple, kMagenta}, {kCyan, kPurple, kMagenta}, {kWhite, kCyan, kPurple}},
    {{kYellow, kGreen, kDarkGreen}, {kWhite, kYellow, kGreen}, {kWhite, kYellow, kGreen}},
    {{kOrange, kRed, kMagenta}, {kYellow, kOrange, kRed}, {kWhite, kOrange, kRed}},
    {{kMagenta, kPurple, kNavy}, {kMagenta, kPurple, kNavy}, {kWhite, kCyan, kBlue}},
};

ParticleType glowing(double size_min, double size_max, double size_change, const Color (&c)[3], int life_min,
                     int life_max) {
  ParticleType t;
  t.size_min = size_min;
  t.size_max = size_max;
  t.size_change = size_change;
  t.set_color(c[0], c[1], c[2]);
  t.additive = true;
  t.life_min = life_min;
  t.life_max = life_max;
  return t;
}

}  // namespace

// Out-of-range schemes go to the nearest end: -1 gives 0 and 9 gives 5.
const FireworkColors& firework_colors(int scheme) {
  return kSchemes[std::clamp(scheme, 0, kFireworkSchemes - 1)];
}

void ptc_firework::create() {
  World& w = world();
  Random& r = w.rng();
  scheme = static_cast<int>(r.irandom(kFireworkSchemes - 1));
  double s = 0.3 + r.random(0.2);
  double v = 25 + static_cast<double>(r.irandom(5));
  double heading = 89 + static_cast<double>(r.irandom(2));
  int life = 40 + static_cast<int>(r.irandom(20));
  // A delay of 60 starts at -60, so the launch comes on the 61st draw; no delay launches on the
  // first.
  ttt = -static_cast<double>(r.irandom(kFireworkDelayMax));
  const FireworkColors& c = firework_colors(scheme);

  system_ = w.particle_system_create(kBurstDepth, id());
  ParticleSystem& ps = *w.particle_system(system_);

  ParticleType t = glowing(0.01, 0.05, -0.001, c.trail, 5, 10);
  t.set_alpha(1, 0.5);
  t.gravity = 1;
  t.gravity_direction = 270;
  parts[trail] = ps.add_type(t);

  // A fresh value replaces all of `t`, so nothing set for the trail carries over.
  t = glowing(0.05, 0.2, -0.001, c.burst, 10, 30);
  t.set_alpha(1, 0.5);
  t.speed_min = 5;
  t.speed_max = 30;
  t.speed_change = -1;
  t.speed_wiggle = 8;
  t.heading_min = 0;
  t.heading_max = 359;
  t.gravity = 1 + r.random(1);
  t.gravity_direction = 270;
  // Each burst particle sheds one trail particle a frame, so the burst's count also drives how
  // many sparks are alive.
  t.step_type = parts[trail];
  t.step_count = 1;
  parts[burst] = ps.add_type(t);

  // Heads and their last flash are lights, not blocks: a soft round glow of the same size.
  const Sprite* light = w.sprites().find("s_glow_round");
  t = glowing(1.5, 2, 0.1, c.head, 5, 10);
  t.set_alpha(1, 1, 0);
  t.sprite = light;
  parts[flash] = ps.add_type(t);

  t = glowing(s, s, -0.005, c.head, life, life);
  t.set_alpha(1, 1, 0.7);
  t.sprite = light;
  t.speed_min = t.speed_max = v;
  // A head starting at 25 uses up its speed in 50 frames and one at 30 in 60; with a life of 40 to
  // 60 it bursts near the top of its climb.
  t.speed_change = -0.5;
  t.speed_wiggle = 2;
  t.heading_min = t.heading_max = heading;
  t.heading_wiggle = 2;
  t.step_type = parts[trail];
  t.step_count = 4;
  t.death_type = parts[burst];
  t.death_count = 50 + static_cast<int>(r.irandom(20));
  parts[head] = ps.add_type(t);

  // Here `t` is kept, so the inner head flies with the outer one's speed, heading and colours. Its
  // life is 2 frames shorter, so it flashes just before the burst.
  t.size_min = t.size_max = s - 0.1;
  t.life_min = t.life_max = life - 2;
  t.step_type = -1;  // only the outer head leaves a trail
  t.step_count = 0;
  t.death_type = parts[flash];
  t.death_count = 2;
  parts[inner_head] = ps.add_type(t);
}

ParticleSystem* ptc_firework::system() { return system_ < 0 ? nullptr : world().particle_system(system_); }

void ptc_firework::draw() {
  ttt += 1;
  if (ttt == 1) {
    if (ParticleSystem* ps = system()) {
      ps->emit(parts[head], x, y, 1, world().rng());
      ps->emit(parts[inner_head], x, y, 1, world().rng());
    }
  }
  // Leaves room for the longest chain: a head of 60 frames, a burst particle of 30 and a last
  // trail spark of 10 make 100.
  if (ttt >= kFireworkEnd) destroy();
}

void ptc_firework::destroyed() {
  if (system_ >= 0) world().particle_system_destroy(system_);
  // Makes system() return null from here on and a repeated call harmless.
  system_ = -1;
}

}  // namespace zv
