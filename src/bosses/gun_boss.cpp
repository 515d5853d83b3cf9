/*
 * Paces the boss with two counters: `ttt1` times the paired shots and orbs, `ttt2` the bomb. In
 * the last 30 frames before a bomb, wind_up takes the place of strafing and shooting, and the drop
 * sets both counters back. Orbs and bombs steer themselves after they are spawned and vanish once
 * no boss_1 is left. The bomb takes its lifetime at creation and looks up its firing period from
 * the level as it runs.
 */
#include "bosses/gun_boss.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr Color kTint{159, 112, 242};
constexpr double kReach = 150;
constexpr double kMuzzleX = 83, kMuzzleY = 93;  // the two gun muzzles, off the centre
constexpr double kOrbY = 93;
constexpr double kBombY = 63;

bool gun_boss_exists(const World& w) { return w.first<boss_1>() != nullptr; }

}  // namespace

// The added part is one firing period plus a frame for each started five levels, which makes room
// for more volleys. Level 0 lives 85 frames and fires once, at 75; level 10 lives 133 with a
// period of 23 and fires at 69, 92 and 115.
double gun_bomb_lifetime(double level) {
  return 85 + (26 - std::ceil(level / 6)) * std::ceil(level / 5);
}

double gun_bomb_period(double level) { return 25 - std::ceil(level / 6); }

// ---- the boss ----

void boss_1::create() {
  const double L = gs().level;
  Random& r = world().rng();
  spd_blt = 10 * (1 + L / 20);
  dir2 = r.choose({1.0, -1.0});
  dir = 270;
  ttt1 = 0;
  ttt2 = 10;
  cd1 = 40 - L;
  cd2 = 300 - 2 * L;
  create_boss("s_boss_gun", 350, kTint, 28);
  boss = 1;
  sound().play(snd::gun_boss_entry);
}

void boss_1::step() {
  boss_mother::step();
  // Both counters stand below this return, so neither runs during the entry.
  if (!alive() || entering()) return;
  ttt1 += 1;
  ttt2 += 1;
  hover();
  if (image_index == 2) {
    boss_smoke(game(), x + 18, y + 11, 15);
    boss_smoke(game(), x - 47, y - 70, 6);
  }
  keep_within(kReach, dir2);
  // Winding up a bomb it holds still and its guns are silent.
  if (ttt2 >= cd2 - 30) {
    wind_up();
  } else {
    strafe(0.2, dir2);
    gun();
  }
}

void boss_1::wind_up() {
  if (static_cast<long long>(ttt2) % 2 == 0) recoil = 5;
  // At level 0 the wind-up starts at 270 and the bomb falls on 301. The zeroed bomb counter also
  // keeps the guns silent for the next 45 frames, since gun() wants it above that.
  if (!(ttt2 > cd2)) return;
  spawn(game(), "boss_1_bomb", x, y + kBombY);
  recoil = 50;
  ttt2 = 0;
  ttt1 = 0;
  spd = 0;
}

void boss_1::gun() {
  // At level 0 the pairs come at 45 to 70 in steps of five and one orb at 60. At level 25 firing
  // starts at 20, with orbs at 20, 40 and 60. The restart stands last so that the pair of frame 70
  // still goes out.
  if (ttt2 > 45 && ttt1 > cd1) {
    const long long t = static_cast<long long>(ttt1);
    if (t % 20 == 0) spawn(game(), "boss_1_blt", x, y + kOrbY);
    if (t % 5 == 0) {
      World& w = world();
      recoil = 5;
      for (double side : {-1.0, 1.0})
        sp_ptc_debris_laser(w, 2, kOrange, kRed, kMagenta, 180, 359, x + side * kMuzzleX, y + kMuzzleY);
      // Without a plane the gun keeps its last aim.
      if (const cha_pl* plane = w.first<cha_pl>()) dir = point_direction(x, y, plane->x, plane->y);
      spawn(game(), "enemy_blt1", x - kMuzzleX, y + kMuzzleY, {{"speed", spd_blt}, {"direction", dir - 5}});
      spawn(game(), "enemy_blt1", x + kMuzzleX, y + kMuzzleY, {{"speed", spd_blt}, {"direction", dir + 5}});
      sound().play(snd::gun_boss_shot);
    }
  }
  if (ttt1 >= 70) ttt1 = 0;
}

// ---- the orb ----

void boss_1_blt::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_gun_orb");
  image_xscale = image_yscale = 5;
  image_speed = 0.25;
  block = 0;
  spd_max = 6 * (1 + gs().level / 30);
  const cha_pl* plane = w.first<cha_pl>();
  // The aim is taken here and not corrected later; step() changes the speed alone.
  set_direction(plane ? point_direction(x, y, plane->x, plane->y) : 270);
  set_speed(0);
  sound().play(snd::gun_boss_orb);
  sp_ptc_debris(*this, 4, kWhite, kMagenta, kMagenta, 8);
}

void boss_1_blt::step() {
  World& w = world();
  if (y > kRoomHeight || !gun_boss_exists(w)) {
    destroy();
    return;
  }
  set_speed(std::min(speed() + 0.5, spd_max));
  if (one_in(w, 2)) {
    ptc_debris_lt* trail = sp_ptc_debris_lt(*this, 3, kMagenta, kPurple, kPurple, 70, 110);
    // A faint, slow wake rather than a spray.
    if (ParticleType* t = trail->part.type(w)) {
      t->speed_min = 1;
      t->speed_max = 3;
      t->speed_change = -0.1;
      t->set_alpha(0.5, 0);
    }
  }
}

// ---- the bomb ----

void boss_1_bomb::create() {
  const double L = gs().level;
  World& w = world();
  make_armoured_part(*this, "s_boss_gun_bomb", 0.5, kBossPartDepth, kTint, 1e10);
  set_vspeed(30);
  spin = 40;
  ttt = 0;
  tmax = gun_bomb_lifetime(L);
  dir = w.rng().random(360);
  spd_blt = 8 + L / 5;
  sound().play(snd::gun_bomb_drop);
  sp_ptc_debris_laser(w, 5, kOrange, kRed, kMagenta, 180, 359, x, y);
}

void boss_1_bomb::step() {
  const GameState& s = gs();
  if (x > s.edge_r || x < s.edge_l || y > kRoomHeight) {
    destroy();
    return;
  }
  if (explosion_test() || saw_test()) return;

  if (vspeed() > 0) {
    image_xscale += 0.02;
    image_yscale += 0.02;
    set_vspeed(vspeed() - 1);
    // Over the 30 braking steps the spin drops from 40 to 10 and stays there. The frame counter
    // runs meanwhile, so the wait until 60 leaves about 30 frames at rest.
    spin -= 1;
  } else if (ttt >= 60) {
    if (approx_eq(std::fmod(ttt, gun_bomb_period(s.level)), 0)) volley();
    if (ttt > tmax) {
      destroy();
      return;
    }
  }
  ttt += 1;
  image_angle += spin;
  if (!gun_boss_exists(world())) destroy();
}

void boss_1_bomb::volley() {
  sp_ptc_debris(*this, 10, kOrange, kRed, kMagenta, 12);
  // Six fans of six shots span 20 degrees each and leave gaps of 40. Turning by 30 afterwards puts
  // the next volley's fans inside those gaps.
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < 6; ++i)
      spawn(game(), "enemy_blt1", x, y, {{"speed", spd_blt}, {"direction", dir + 60 * k + 4 * i}});
  dir += 30;
  sound().play(snd::gun_bomb_volley);
}

void boss_1_bomb::destroyed() {
  World& w = world();
  Random& r = w.rng();
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.3);
  sp_ptc_debris(*this, 10, kCyan, kBlue, kPurple, 10);
  for (long i = 0, n = r.irandom_range(3, 5); i < n; ++i) throw_debris_big(w, x, y, 10, ccc, 2);
  sound().play(snd::gun_bomb_burst);
}

}  // namespace zv
