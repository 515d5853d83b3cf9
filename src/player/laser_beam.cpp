/*
 * Keeps a beam's length, damage and look up to date while the plane moves its base. Each step()
 * searches the column above the base up to the current length, cuts the beam at what it finds or
 * lets it grow, and then stretches the picture to the result. The opening timer is shared: step()
 * derives the width from it, while draw() paints the fan and counts it down.
 */
#include "player/laser_beam.h"

#include <cmath>
#include <vector>

#include "core/game_colors.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/plane_effects.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"

namespace zv {

namespace {
constexpr double kFanHeight = 1136;

// Of everything in the beam's column, the one closest to its base: the beam stops at
// the first thing in its way, not at the oldest.
template <class T>
T* nearest_in_column(World& w, double x1, double y1, double x2, double y2, std::vector<Instance*>& found) {
  // The caller's vector is emptied and reused, so its storage can serve frame after frame.
  found.clear();
  w.query_all(T::desc, QueryShape::in_rect(x1, y1, x2, y2), false, nullptr, found);
  Instance* best = nullptr;
  for (Instance* i : found)
    if (!best || i->y > best->y) best = i;
  return static_cast<T*>(best);
}
}  // namespace

void blt7::create() {
  look("s_blt7");
  image_speed = 0;
  // Measured while the scale is still 5, before the width is set to 0. step() uses this stored
  // half width, so the hurting column stays the same while the picture flickers.
  size = std::fabs(sprite_width()) / 2;
  ttt = kOpening;
  image_xscale = 0;
}

void blt7::step() {
  World& w = world();
  GameState& g = gs();
  // A beam has no owner field; the absence of any plane is what ends it when the plane dies.
  if (w.count<cha_pl>() == 0) {
    destroy();
    return;
  }
  const double tip_x = x;
  // A lambda and not a value, because long_ changes below and the sparks belong at the new tip.
  auto tip_y = [&] { return y - long_; };
  if (auto* m = nearest_in_column<enemy_cha_mother>(w, x - size, y - long_, x + size, y, hits_)) {
    sound().play_once(snd::laser_loop, true);
    long_ = y - m->y;
    // Solid monsters stop the beam a third of their height earlier: base 900, monster at 400 and
    // height 90 give 500 - 30 = 470.
    if (m->block != 0) long_ -= std::fabs(m->sprite_height()) / 3;
    hit_monster(*m, HitRule::B, 1, 1);
    if (g.shake == 0) g.shake = 3;
    if (one_in(w, 3)) sp_ptc_debris_exp_laser(w, 1, s_flash_hit, 0.2, tip_x, tip_y());
    sp_ptc_debris_laser(w, 2, kYellow, kGreen, kDarkGreen, 0, 359, tip_x, tip_y());
  } else if (auto* b = nearest_in_column<boss_mother>(w, x - size, y - long_, x + size, y, hits_)) {
    sound().play_once(snd::laser_loop, true);
    long_ = y - b->y;
    if (g.shake == 0) g.shake = 3;
    if (one_in(w, 5)) sp_ptc_debris_exp_laser(w, 1, s_flash_hit, 0.2, tip_x, tip_y());
    sp_ptc_debris_laser(w, 1, kYellow, kGreen, kDarkGreen, 0, 359, tip_x, tip_y());
    maybe_debris_big(w, tip_x, tip_y(), b->ccc, 11);
    hit_boss(*b, 0.7, 3);
  } else {
    // Growth stops once the tip is at or above the top edge: at base 900 a length of 850 becomes
    // 950 and stays.
    if (long_ < y) long_ += 100;
    if (g.sound == 1) sound().stop(snd::laser_loop);
  }

  if (const Sprite* s = sprite_ptr()) image_yscale = long_ / s->height();
  Random& r = w.rng();
  if (one_in(w, 6)) {
    ptc_debris_lt* e = sp_streak(w, x + 15 - r.irandom(30), y - r.irandom(100), 90, 10, 25, -0.1);
    if (ParticleType* t = e->part.type(w)) t->set_color(kGreen, kDarkGreen);
  }
  if (one_in(w, 2)) sp_ptc_debris_lt(*this, 1, kYellow, kGreen, kDarkGreen, 10, 170);

  if (ttt > 0) {
    // Goes from 0 at ttt 25 through -5 at 21 to -30 at 1; the minus sign only mirrors the picture.
    image_xscale = kPlayScale * (ttt - kOpening) / 4;
  } else {
    image_index = one_in(w, 5) ? static_cast<double>(1 + r.irandom(1)) : 0;
    // Repeated entries are weights: 1 and -1 come up twice as often as 1.5 and -1.5.
    image_xscale = kPlayScale * r.choose({1.0, 1.5, -1.0, -1.5, -1.0, 1.0});
  }
}

void blt7::draw() {
  if (ttt > 0) {
    // The fan narrows and gains opacity: at ttt 25 it reaches 2500 to each side with alpha 0.17,
    // at 1 only 100 with alpha 0.97.
    world().draw().triangle(x, y, x - 100 * ttt, y - kFanHeight, x + 100 * ttt, y - kFanHeight, kGreen,
                            1 - ttt / 30);
    ttt -= 1;
  }
  draw_self();
}

// Stops the loop however the beam ends, since a removed beam has no further step() to do it.
void blt7::destroyed() { sound().stop(snd::laser_loop); }

}  // namespace zv
