/*
 * Makes one-shot emitters whose particle type is set up in two stages. create() builds the shared
 * part of the type, then the sp_ routine that made the object fills in count, colours, speeds or
 * sprite. Emission waits for the first step, or the first draw for ptc_debris_exp, because
 * settings changed after particles exist would come too late for their starting values. Each
 * object then lives about as long as its longest-lived particle, since destroying it releases the
 * particle system too.
 */
#include "effects/debris_bursts.h"

#include <cmath>

#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

const char* const s_flash_kill = "s_flash_kill";
const char* const s_flash_blast = "s_flash_blast";
const char* const s_flash_coin = "s_flash_coin";
const char* const s_flash_hit = "s_flash_hit";
const char* const s_flash_shard = "s_flash_shard";
const char* const s_flash_heart = "s_flash_heart";

namespace {

ParticleType glowing_square(double size_min, double size_max, double life_min, double life_max) {
  ParticleType t;
  t.size_min = size_min;
  t.size_max = size_max;
  t.size_change = -0.01;
  t.additive = true;
  t.life_min = static_cast<int>(life_min);
  t.life_max = static_cast<int>(life_max);
  return t;
}

}  // namespace

// No speed is set here; sp_ptc_debris sets it through the type before the first step emits.
void ptc_debris::create() {
  ParticleType t = glowing_square(0.1, 0.3, 10, 30);
  t.set_alpha(1, 0.5);
  t.heading_min = 0;
  t.heading_max = 359;
  t.gravity = 0.7;
  t.gravity_direction = 90;  // they drift upward
  part.make(*this, kBurstDepth, t);
}

void ptc_debris::step() {
  ttt += 1;
  if (ttt == 1) part.emit(world(), x, y, static_cast<int>(num));
  // Matches the longest particle life, 30 frames; a smaller number would cut off particles still
  // glowing.
  if (ttt >= 30) destroy();
}

void ptc_debris_lt::create() {
  ParticleType t = glowing_square(0.1, 0.2, 10, 20);
  t.set_alpha(1, 0.5);
  t.speed_min = 10;
  t.speed_max = 20;
  // A starting speed of 10 to 20 is used up in 5 to 10 frames, so the sparks dart out and then
  // hang.
  t.speed_change = -2;
  t.gravity = 0.5;
  t.gravity_direction = 90;
  part.make(*this, kBurstDepth, t);
}

void ptc_debris_lt::step() {
  ttt += 1;
  if (ttt == 1) part.emit(world(), x, y, static_cast<int>(num));
  if (ttt >= 20) destroy();
}

// Sprite, sizes and emission area are missing here because they depend on the scale passed to
// flashes().
void ptc_debris_exp::create() {
  ParticleType t;
  t.set_alpha(1, 1, 0);
  t.additive = true;
  t.life_min = 5;
  t.life_max = 10;
  t.random_subimage = true;
  part.make(*this, kBurstDepth, t);
}

void ptc_debris_exp::draw() {
  ttt += 1;
  if (ttt == 1) part.emit_region(world(), x - xxx, y - xxx, x + xxx, y + xxx, static_cast<int>(num));
  // One frame past the longest life of 10, counted in draws because the emission is too.
  if (ttt >= 11) destroy();
}

void ptc_debris_charge::create() {
  ParticleType t = glowing_square(0.1, 0.3, 10, 20);
  t.set_alpha(0.5, 1);
  part.make(*this, kBurstDepth, t);
}

void ptc_debris_charge::step() {
  ttt += 1;
  if (ttt == 1) {
    World& w = world();
    part.emit(w, x, y, 1);
    // The second spark starts up to 20 units off on each axis but shares the first one's heading,
    // so the pair flies in parallel.
    part.emit(w, x - 20 + w.rng().random(40), y - 20 + w.rng().random(40), 1);
  }
  if (ttt >= 20) destroy();
}

// Speeds scale with `v`: at 15 the sparks start at 15 to 45 and lose 5 a frame, which stops them
// after 3 to 9 frames whatever `v` is.
ptc_debris* sp_ptc_debris(const Instance& at, int n, Color c1, Color c2, Color c3, double v) {
  World& w = at.world();
  auto* e = w.create<ptc_debris>(at.x, at.y);
  e->num = n;
  if (ParticleType* t = e->part.type(w)) {
    t->set_color(c1, c2, c3);
    t->speed_min = v;
    t->speed_max = 3 * v;
    t->speed_change = -v / 3;
  }
  return e;
}

// The caller may still change the returned emitter's type until its first step, as sp_streak does.
ptc_debris_lt* sp_ptc_debris_laser(World& w, int n, Color c1, Color c2, Color c3, double d1, double d2, double x,
                                   double y) {
  auto* e = w.create<ptc_debris_lt>(x, y);
  e->num = n;
  if (ParticleType* t = e->part.type(w)) {
    t->set_color(c1, c2, c3);
    t->heading_min = d1;
    t->heading_max = d2;
  }
  return e;
}

ptc_debris_lt* sp_ptc_debris_lt(const Instance& at, int n, Color c1, Color c2, Color c3, double d1, double d2) {
  return sp_ptc_debris_laser(at.world(), n, c1, c2, c3, d1, d2, at.x, at.y);
}

namespace {
// Growing flashes start at s to 10s and gain s a frame; shrinking ones start at up to 20s and lose
// s, over half the area. With s = 0.3 and `shrink`, sizes run from 0.3 to 6 within 15 units of the
// centre on each axis.
ptc_debris_exp* flashes(World& w, int n, const char* sprite, double s, double x, double y, bool shrink) {
  auto* e = w.create<ptc_debris_exp>(x, y);
  e->num = n;
  e->xxx = (shrink ? 50 : 100) * s;
  if (ParticleType* t = e->part.type(w)) {
    t->sprite = w.sprites().find(sprite);
    t->size_min = s;
    t->size_max = shrink ? 20 * s : 10 * s;
    t->size_change = shrink ? -s : s;
  }
  return e;
}
}  // namespace

ptc_debris_exp* sp_ptc_debris_exp(const Instance& at, int n, const char* sprite, double s) {
  return flashes(at.world(), n, sprite, s, at.x, at.y, false);
}

ptc_debris_exp* sp_ptc_debris_shrink(const Instance& at, int n, const char* sprite, double s) {
  return flashes(at.world(), n, sprite, s, at.x, at.y, true);
}

ptc_debris_exp* sp_ptc_debris_exp_laser(World& w, int n, const char* sprite, double s, double x, double y) {
  return flashes(w, n, sprite, s, x, y, false);
}

// Starts the spark at a random point on a circle of radius `r` and pulls it inward from rest. At r
// = 80 it gains 1 a frame, covering the 80 units in about 12 frames, within its life of 10 to 20.
ptc_debris_charge* sp_ptc_debris_charge(World& w, double r, double x, double y, Color c1, Color c2, Color c3) {
  double a = static_cast<double>(w.rng().irandom(360));
  auto* e = w.create<ptc_debris_charge>(x + r * std::cos(deg_to_rad(a)), y + r * std::sin(deg_to_rad(a)));
  if (ParticleType* t = e->part.type(w)) {
    t->set_color(c1, c2, c3);
    t->speed_min = t->speed_max = 0;
    t->speed_change = r / 80;
    // Screen y grows downward while headings turn upward from the right, hence 180 - a and not 180
    // + a: at a = 90 the spark starts below the centre and heads 90, up.
    t->heading_min = t->heading_max = 180 - a;
  }
  return e;
}

}  // namespace zv
