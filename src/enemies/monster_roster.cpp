/*
 * Moves and fires the small swarm monsters and the large shooters. A monster's step runs the
 * shared enemy_cha_mother::step first and stops there if that left it dead. A small one then calls
 * small_motion; a large one calls entry, acts only once that returns false, and closes with bounce
 * and finish_frame. The steps here only read and reload the countdown ttt. Shots and babies are
 * spawned by name, with speed and heading passed as fields.
 */
#include "enemies/monster_roster.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/plane.h"
#include "core/spawn.h"

namespace zv {

namespace {

constexpr double kScale = 5;
constexpr double kCeiling = 100;  // a large monster that has entered never rises above this

double level_of(const GameObject& m) { return m.gs().level; }
// Rounded down so that a reload stays whole: level 5 gives 2, and the devil's reload becomes 43.
double level_div2(const GameObject& m) { return std::floor(level_of(m) / 2); }

void set_picture(Instance& m, const char* name) { m.sprite = m.world().sprites().id_of(name); }

}  // namespace

// ---- shared ----

void roster_monster::set_field(const std::string& name, double value) {
  // One NaN or infinity would spread through position and countdown, so it is dropped for every
  // field. Setting hp leaves hp_max alone.
  if (!std::isfinite(value)) return;
  if (name == "ttt") ttt = value;
  else if (name == "hp") hp = value;
  else if (name == "start") start = value;
  else if (name == "spd_max") spd_max = value;
  else if (name == "spd_blt") spd_blt = value;
}

void roster_monster::mirror_at_random() {
  // Overwrites the horizontal scale, so it has to run after the line that sets both scales.
  image_xscale = world().rng().choose({kScale, -kScale});
}

void roster_monster::draw_flashing() {
  draw_self();
  // The tint is set after drawing and so shows on the next draw: a hit of 3 gives two reddish
  // draws, then white again.
  if (hit > 0) {
    hit -= 1;
    image_blend = hit > 0 ? Color{255, 100, 100} : kWhite;
  }
}

void roster_monster::create_small(double hp_value, double sc_value, double top_speed) {
  hp = hp_max = hp_value;
  sc = sc_value;
  block = 0;
  back = 1;
  hit = 0;
  ccc = kWhite;
  image_xscale = image_yscale = kScale;
  image_speed = 0;
  mirror_at_random();
  spd_max = top_speed;
  // small_motion adds 20, 18 and so on down to 2, a push of 110 units over ten frames on top of
  // the normal fall.
  start = 20;
  set_direction(270);
  set_speed(top_speed);
}

void roster_monster::small_motion() {
  if (start > 0) {
    y += start;
    start -= 2;
  }
  // Wins back one unit of speed per frame after a slowdown. The cap stops an overshoot: 4.6 with a
  // top of 5.2 becomes 5.2, not 5.6.
  if (speed() < spd_max) set_speed(std::min(speed() + 1, spd_max));
}

void roster_big::create_big(double hp_value, Color tint) {
  hp = hp_max = hp_value;
  sc = 10;
  block = 0;
  back = 1;
  hit = 0;
  ccc = tint;
  image_xscale = image_yscale = kScale;
  image_speed = 0;
  // The push adds 25, 24 and so on down to 1, which is 325 units over 25 frames. No vertical speed
  // is set here; entry does that when the push ends.
  start = 25;
}

bool roster_big::entry(double fall) {
  if (start > 0) {
    y += start;
    start -= 1;
    // In the frame that uses up the push this falls through, so the monster can already act in
    // that frame.
    if (start > 0) return true;
  }
  if (!entered_) {
    // The latch makes the fall start once only. Setting it every frame would undo a later halt.
    entered_ = true;
    if (!halted_) set_vspeed(fall);
  }
  return false;
}

void roster_big::bounce(double reach, double inward) {
  const double left = kRoomCentre - reach, right = kRoomCentre + reach;
  // The heading is tested as well as the position, so a monster already on its way back is not
  // turned round again.
  if (x > right && hspeed() > 0) {
    x = right;
    set_hspeed(inward > 0 ? -inward : -hspeed());
  } else if (x < left && hspeed() < 0) {
    x = left;
    set_hspeed(inward > 0 ? inward : -hspeed());
  }
}

void roster_big::shake(double from) {
  if (ttt > from) return;
  // Neighbouring counts cancel out: 10 moves it 5 down and 9 moves it 5 up, so the shake leaves no
  // lasting drift over a pair.
  y += static_cast<long>(ttt) % 2 == 0 ? 5 : -5;
}

void roster_big::halt() {
  halted_ = true;
  set_vspeed(0);
}

void roster_big::finish_frame(double smoke_rate, double smoke_dy) {
  // Runs after the recoil of a shot: a devil at y 110 that jumps up 30 ends the frame at 100, not
  // 80. During entry the limit is off, since the monster comes from above it.
  if (entered_ && y < kCeiling) y = kCeiling;
  if (image_index == 2) boss_smoke(game(), x, y + smoke_dy, static_cast<int>(smoke_rate));
}

// ---- the swarm ----

void pl_baby::create() {
  const double L = level_of(*this);
  create_small(1 + L / 20, 1, 4 + world().rng().random(2) * (1 + L / 60));
  set_picture(*this, "s_baby");
}

void pl_baby::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  small_motion();
}

void pl_fly::create() {
  const double L = level_of(*this);
  create_small(1.5 * (1 + L / 15), 2, 3 + world().rng().random(2) * (1 + L / 60));
  ttt = 40 + static_cast<double>(world().rng().irandom(30));
  spd_blt = 8 + L / 5;
  set_picture(*this, "s_fly");
}

void pl_fly::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  small_motion();
  if (ttt > 0) return;
  sound().play(snd::fly_shot);
  // A fan of three, straight down and 15 degrees to either side.
  for (double d : {255.0, 270.0, 285.0}) spawn(game(), "enemy_blt1", x, y, {{"speed", spd_blt}, {"direction", d}});
  ttt = 180 - 2 * level_of(*this);
}

// Rounds up, so level 0 gives 6, levels 1 to 6 give 7 and level 7 gives 8.
int baby_column_size(double level) { return 6 + static_cast<int>(std::ceil(level / 6)); }

// Heading down, so the frame before its release moves it along its own column only.
void trg_baby::create() {
  set_direction(270);
  set_speed(5 + gs().level / 10);
}

void trg_baby::step() {
  // Speed and top speed get the same value, so no baby speeds up and closes the 65-unit gaps. Six
  // babies stand from y -50 up to -375.
  const double spd = speed();
  for (int i = 0, n = baby_column_size(gs().level); i < n; ++i)
    spawn(game(), "pl_baby", x, -50 - 65.0 * i, {{"spd_max", spd}, {"speed", spd}});
  destroy();
}

// ---- the top band ----

void pl_devil::create() {
  const double L = level_of(*this);
  Random& r = world().rng();
  create_big(40 * (1 + L / 6), kWhite);
  mirror_at_random();
  set_hspeed((1 + r.random(3)) * r.choose({1.0, -1.0}));
  ttt = 60 + static_cast<double>(r.irandom(10));
  set_picture(*this, "s_devil");
}

void pl_devil::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  if (!entry(1)) {
    shake(10);
    if (ttt <= 0) {
      spawn(game(), "enemy_blt2", x, y);
      y -= 30;
      ttt = 45 - level_div2(*this);
    }
  }
  bounce(280);
  finish_frame(6, -5);
}

void pl_crossbow::create() {
  const double L = level_of(*this);
  create_big(40 * (1 + L / 10), Color{0, 128, 0});
  image_angle = 270;
  set_hspeed(-1);
  ttt = 50 + static_cast<double>(world().rng().irandom(10));
  set_picture(*this, "s_crossbow1");
}

void pl_crossbow::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  if (!entry(1)) {
    if (const cha_pl* plane = world().first<cha_pl>()) image_angle = point_direction(x, y, plane->x, plane->y);
    // Tested by equality so that the picture, the halt and the sound come once per shot; the
    // countdown has to land exactly on 20 for it.
    if (ttt == 20) {
      set_picture(*this, "s_crossbow2");
      halt();
      sound().play(snd::crossbow_draw);
    }
    shake(20);
    if (ttt <= 0) {
      ttt = 60 - level_of(*this);
      sp_ptc_debris(*this, 5, kOrange, kRed, kMagenta, 7);
      spawn(game(), "enemy_blt4", x, y, {{"direction", image_angle}, {"image_angle", image_angle}});
      set_picture(*this, "s_crossbow1");
      y -= 50;
    }
  }
  // It comes in drifting left at 1, and after touching a bound it moves at 3.
  bounce(280, 3);
  finish_frame(10, 10);
}

void pl_demon::create() {
  const double L = level_of(*this);
  Random& r = world().rng();
  create_big(30 * (1 + L / 10), Color{0, 0, 255});
  mirror_at_random();
  set_hspeed((1 + r.random(3)) * r.choose({1.0, -1.0}));
  ttt = 60 + static_cast<double>(r.irandom(10));
  set_picture(*this, "s_demon");
}

void pl_demon::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  if (!entry(0.5)) {
    // Stops the fall at the same count at which the shake begins.
    if (ttt == 6) halt();
    shake(6);
    if (ttt <= 0) {
      ttt = 90 - level_of(*this);
      sp_ptc_debris(*this, 5, kRed, kMagenta, kPurple, 7);
      spawn(game(), "enemy_blt3", x, y);
      y -= 30;
    }
  }
  bounce(280);
  finish_frame(6, -2);
}

void pl_dragon::create() {
  const double L = level_of(*this);
  Random& r = world().rng();
  create_big(40 * (1 + L / 10), Color{96, 229, 68});
  mirror_at_random();
  set_hspeed((2 + r.random(2)) * r.choose({1.0, -1.0}));
  ttt = 70 + static_cast<double>(r.irandom(10));
  spd_blt = 13 + L / 5;
  set_picture(*this, "s_dragon");
}

void pl_dragon::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  if (!entry(0.5)) {
    // Reloads before the count is read, so a spent countdown goes straight on to the next wait.
    if (ttt <= 0) ttt = 90 - level_of(*this);
    const long t = static_cast<long>(ttt);
    // Fires on the multiples of 4 from 36 down to 4: nine volleys of two shots, each lifting the
    // dragon by 3.
    if (t >= 1 && t <= 39 && t % 4 == 0) {
      y -= 3;
      sound().play(snd::dragon_shot);
      // The two shots start 55 to either side and lean 5 degrees outward, so they spread apart as
      // they fall.
      spawn(game(), "enemy_blt1", x - 55, y, {{"speed", spd_blt}, {"direction", 265}});
      spawn(game(), "enemy_blt1", x + 55, y, {{"speed", spd_blt}, {"direction", 275}});
    }
  }
  bounce(240);
  finish_frame(6, -10);
}

}  // namespace zv
