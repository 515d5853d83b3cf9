#include "bosses/saw_boss.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kMuzzleReach = 30;  // the four guns sit this far from the centre
constexpr double kCircleSpeed = 4;
constexpr double kRecallSpeed = 15;

}  // namespace

double saw_cycle(double level) { return 600 - 5 * level; }

// ---- the boss ----

// It pushes in on its own, so the shared creation is not run; the same fields are set here.
void boss_3::create() {
  const double L = gs().level;
  World& w = world();
  sprite = w.sprites().id_of("s_boss_saw");
  hp_max = 200 * (1 + L / 15);
  hp = hp_max;
  ccc = kWhite;
  block = 1;
  hit = 0;
  image_speed = 0;
  image_index = 0;
  img_id = 0;
  ttt3 = 0;
  const Sprite* pic = sprite_ptr();
  const double pw = pic ? pic->width() : 0, ph = pic ? pic->height() : 0;
  width = 5 * pw / 4;
  height = 5 * ph / 2 + 20;
  image_xscale = image_yscale = 5;
  depth = kBossDepth;
  boss = 3;
  spd = 30;
  spd_blt = 11 + L / 5;
  dir = w.rng().choose({1.0, -1.0});
  cd = 90 - L;
  ttt = -15;
  sound().play(snd::saw_boss_entry);
  spawn(game(), "boss_3_saw", x, y);
}

void boss_3::step() {
  boss_mother::step();
  if (!alive()) return;
  ttt += 1;
  if (ttt < 0) {
    y += spd;
    spd -= 1;
    if (approx_eq(ttt, -1)) motion_set(180, kCircleSpeed);
    return;
  }
  set_direction(direction() + 5);
  if (image_index == 2) boss_smoke(game(), x, y, 6);
  if (ttt > cd - 44) {
    image_angle += 3 * dir;
    if (approx_eq(std::fmod(ttt, 4), 0)) volley();
  }
  if (approx_eq(ttt, cd)) {
    ttt = 0;
    dir = -dir;
  }
}

// The launch points turn against the picture while the shots fly along its angles.
void boss_3::volley() {
  sound().play(snd::saw_boss_shot);
  for (int k = 0; k < 4; ++k) {
    const double phi = image_angle + 90 * k;
    const double r = deg_to_rad(phi);
    spawn(game(), "enemy_blt1", x + kMuzzleReach * std::sin(r), y - kMuzzleReach * std::cos(r),
          {{"speed", spd_blt}, {"direction", phi}});
  }
}

// ---- the big saw ----

void boss_3_saw::create() {
  // Under the boss, so its hull and damage stay in view while the saw is held.
  make_armoured_part(*this, "s_boss_saw_blade", 5, kBossDepth + 1);
  ttt = 0;
  cd = saw_cycle(gs().level);
  dir = 30;
}

void boss_3_saw::step() {
  World& w = world();
  const boss_3* owner = w.first<boss_3>();
  if (!owner) {
    destroy();
    return;
  }
  ttt += 1;
  if (ttt < cd - 300) {
    x = owner->x;
    y = owner->y;
    set_speed(0);
    if (ttt < 30) dir -= 0.8;
    if (ttt > cd - 360) dir += 0.4;
    if (approx_eq(ttt, cd - 359)) {
      sound().play(snd::saw_wind_up);
      sp_ptc_debris(*this, 12, kYellow, kOrange, kRed, 20);
      sound().play_once(snd::saw_boss_loop, true);
    }
  } else if (!(ttt > cd - 60)) {
    if (approx_eq(ttt, cd - 300)) {
      const cha_pl* plane = w.first<cha_pl>();
      motion_set(plane ? point_direction(x, y, plane->x, plane->y) : w.rng().random(360), 20 + gs().level / 2);
      sound().play(snd::saw_throw);
    }
    bounce();
  } else {
    motion_set(point_direction(x, y, owner->x, owner->y), kRecallSpeed);
    if (!(ttt < cd)) {
      ttt = 0;
      set_speed(0);
      sound().play(snd::saw_catch);
      sound().stop(snd::saw_boss_loop);
    }
  }
  image_angle += dir;
}

// Only a saw still heading outward turns, so one that is past an edge cannot flip back
// and forth there.
void boss_3_saw::bounce() {
  const GameState& s = gs();
  bool bounced = false;
  if ((x > s.edge_r && hspeed() > 0) || (x < s.edge_l && hspeed() < 0)) {
    set_direction(180 - direction());
    bounced = true;
  }
  if ((y < 0 && vspeed() < 0) || (y > kRoomHeight && vspeed() > 0)) {
    set_direction(-direction());
    bounced = true;
  }
  if (bounced) sound().play(snd::saw_bounce);
}

void boss_3_saw::destroyed() {
  World& w = world();
  sp_ptc_debris_exp(*this, static_cast<int>(w.rng().irandom_range(1, 2)), s_flash_shard, 0.3);
  sp_ptc_debris(*this, 12, kLightGrey, kGrey, kDarkGrey, 12);
  for (int i = 0; i < 4; ++i) throw_debris_big(w, x, y, 30, ccc, 2);
  sound().stop(snd::saw_boss_loop);
}

}  // namespace zv
