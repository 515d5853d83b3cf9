/*
 * Runs the music boss, its two hands, its lasers and the falling notes. The boss's step latches
 * settled once the entry is over; from then on its draw advances the counters and starts the
 * attacks. The hands go through a cycle on ttt1: circle, shake, rain notes, return home. While a
 * hand lives, the boss's laser counter stands still unless the boss shows frame 2. Hands and
 * lasers look the boss up and destroy themselves when it is gone.
 */
#include "bosses/music_boss.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr Color kTint{255, 165, 82};
constexpr double kHornX = 163, kHornY = -21;   // where the fans leave
constexpr double kLaserX = 18, kLaserY = 83;   // the two laser eyes
constexpr double kHandX = 215, kHandY = 112;
constexpr double kLaserLength = 1100;
constexpr BurstColours kFireColours{{255, 255, 0}, {255, 160, 64}, {255, 0, 0}};

}  // namespace

// ---- the boss ----

void boss_8::create() {
  const double L = gs().level;
  spd_blt = 8 + L / 5;
  cd1 = 200 - L;
  cd2 = 250 - 3 * L;
  // This counter moves only when lasers() is called, so it waits at 100 while the hands hold the
  // lasers back. At level 0 the first pair then comes 100 frames after they are released.
  ttt1 = 100;
  ttt2 = 200;
  hover_pull = 0.1;
  create_boss("s_boss_music", 900, kTint, 28);
  boss = 8;
  spawn(game(), "boss_8_hand", x - kHandX, y + kHandY, {{"dir", -1}});
  spawn(game(), "boss_8_hand", x + kHandX, y + kHandY, {{"dir", 1}});
  sound().play(snd::music_entry);
}

const char* boss_8::own_damage_sound() const { return snd::music_hurt; }
const char* boss_8::own_death_sound() const { return snd::music_death; }

void boss_8::step() {
  boss_mother::step();
  if (!alive()) return;
  // settled is not cleared again; draw reads it so that no attack starts during the entry.
  if (!entering()) settled = true;
}

void boss_8::draw() {
  boss_mother::draw();
  if (!settled || !alive()) return;
  ttt2 += 1;
  hover();
  if (image_index == 2) {
    boss_smoke(game(), x + 100, y + 5, 6);
    boss_smoke(game(), x + 35, y + 19, 15);
  }
  fans();
  // The lasers wait for the hands, unless the boss is badly hurt.
  if (!world().first<boss_8_hand>() || image_index == 2) lasers();
}

void boss_8::fans() {
  // The window is the last 40 frames of the period. At level 0, with cd2 250, volleys fall on 220
  // and 240; at level 10, with cd2 220, on 180, 200 and 220, the last one just before the reset
  // below.
  if (ttt2 >= cd2 - 40 && whole_frames(ttt2) % 20 == 0) {
    World& w = world();
    recoil = 5;
    sound().play(snd::music_volley);
    for (double side : {-1.0, 1.0}) {
      const double hx = x + side * kHornX, hy = y + kHornY;
      sp_ptc_debris_laser(w, 13, kMagenta, kRed, kRed, 180, 359, hx, hy);
      // Nine shots, 10 degrees apart, cover 235 to 315, where 270 is straight down.
      for (int i = 0; i < 9; ++i) spawn(game(), "enemy_blt1", hx, hy, {{"speed", spd_blt}, {"direction", 235.0 + 10 * i}});
    }
  }
  if (ttt2 >= cd2) ttt2 = 0;
}

void boss_8::lasers() {
  ttt1 += 1;
  if (ttt1 >= cd1) {
    ttt1 = 0;
    recoil = 20;
    spawn(game(), "boss_8_laser", x - kLaserX, y + kLaserY);
    spawn(game(), "boss_8_laser", x + kLaserX, y + kLaserY);
    return;
  }
  // The warning fills the frames before the shot: with cd1 200 it shows from 171 to 199, and the
  // lasers leave at 200. The charge sound is tied to the first of those frames so it starts once.
  if (!(ttt1 > cd1 - 30)) return;
  World& w = world();
  if (approx_eq(ttt1, cd1 - 29)) sound().play(snd::music_laser_charge);
  if (const cha_pl* plane = w.first<cha_pl>()) aiming_line(w.draw(), x, y + kLaserY, plane->x, plane->y, 4);
  sp_ptc_debris_charge(w, 80, x, y + kLaserY, kPurple, kMagenta, kRed);
}

// ---- the hands ----

void boss_8_hand::create() {
  const double L = gs().level;
  World& w = world();
  sprite = w.sprites().id_of("s_boss_music_hand");
  image_speed = 0;
  image_xscale = image_yscale = 5;
  depth = kBossPartDepth;
  hp = hp_max = 100 * (1 + L / 15);
  block = 2;
  back = 0;
  sc = 20;
  ccc = kTint;
  // ttt and the starting vspeed belong together: step takes off 2 a frame, so 28 reaches 0 after
  // exactly 14 frames. Changing one alone would leave the hand moving when its home is recorded.
  ttt = 14;
  set_vspeed(28);
  ttt1 = 200;
  cd1 = 400 - 2 * L;
  dir = 1;
}

void boss_8_hand::set_field(const std::string& name, double value) {
  if (name == "dir") {
    dir = value < 0 ? -1 : 1;
    // The sign of the scale mirrors the sprite, so the left hand is the right one flipped.
    image_xscale = 5 * dir;
  }
}

void boss_8_hand::step() {
  if (!world().first<boss_8>()) {
    destroy();
    return;
  }
  if (ttt > 0) {
    ttt -= 1;
    set_vspeed(vspeed() - 2);
    if (ttt <= 0) {
      ttt = 0;
      hx = x;
      hy = y;
      set_speed(7);
      set_direction(dir > 0 ? 0 : 180);
    }
    // Until the hand has dropped into place, the blast and saw tests and the phase counter below
    // are skipped.
    return;
  }
  if (explosion_test(4, 10, kFireColours)) return;
  if (saw_test(2, 0)) return;
  ttt1 += 1;
  image_alpha = std::min(1.0, image_alpha + 0.2);
  if (ttt1 <= cd1 - 30) {
    // Ten degrees a frame closes a circle in 36 frames, mirrored between the hands. The speed is
    // zeroed on the last circling frame so that the shake happens on the spot.
    set_direction(direction() + 10 * dir);
    if (approx_eq(ttt1, cd1 - 30)) set_speed(0);
  } else if (ttt1 <= cd1) {
    // Even and odd frames cancel out, so the shake leaves the hand where it started.
    const double d = whole_frames(ttt1) % 2 == 0 ? 5 : -5;
    x += d;
    y += d;
  } else if (ttt1 > cd1 + 150) {
    go_home();
  } else {
    rain();
  }
}

void boss_8_hand::rain() {
  Random& r = world().rng();
  const long long hop = whole_frames(ttt1) % 12;
  if (hop == 0) {
    // Each hand leans to the opposite side: the right one lands between 300 left and 100 right of
    // the centre, the left one the reverse.
    x = kRoomCentre - 200 + r.random(400) - 100 * dir;
    y = hy - 200 + r.random(100);
    image_alpha = 0;
    return;
  }
  y += 15;
  // By now the hand has fallen 120 from its landing point and, gaining 0.2 alpha a frame, has been
  // fully visible since the fifth frame.
  if (hop == 8) spawn(game(), "boss_8_note", x, y + 20, {{"vspeed", 0}});
}

void boss_8_hand::go_home() {
  // Restarting from home with the speed and direction used after the entry puts the new circle
  // where the first one was.
  ttt1 = 0;
  x = hx;
  y = hy;
  image_alpha = 0;
  set_speed(7);
  set_direction(dir > 0 ? 0 : 180);
}

// No score, coins or combo: the hands are part of the boss.
void boss_8_hand::destroyed() {
  World& w = world();
  sp_ptc_debris_exp(*this, 1, s_flash_blast, 0.2);
  sp_ptc_debris(*this, 13, kYellow, kOrange, kRed, 25);
  for (long i = 0, n = w.rng().irandom_range(2, 4); i < n; ++i) throw_debris_big(w, x, y, 20, ccc, 2);
  sound().play(snd::big_explosion);
}

// ---- the lasers ----

void boss_8_laser::create() {
  const double L = gs().level;
  World& w = world();
  sprite = w.sprites().id_of("s_boss_music_laser");
  image_speed = 0;
  image_xscale = 0;
  image_yscale = 1;
  depth = kBossPartDepth + 1;
  block = 1;
  agl = 0.5;
  ttt = 60 + L;
  sound().play_once(snd::enemy_laser_loop, true);
  sound().play(snd::music_laser);
  const boss_8* b = w.first<boss_8>();
  const bool right = !b || x > b->x;
  const cha_pl* plane = w.first<cha_pl>();
  const double aim = plane ? point_direction(x, y, plane->x, plane->y) : 270;
  // The beams start 5 degrees to the outer side of the plane and then close in on it. The side is
  // read from the spawn position relative to the boss.
  image_angle = right ? aim + 5 : aim - 5;
}

void boss_8_laser::draw() {
  World& w = world();
  const boss_8* b = w.first<boss_8>();
  if (!b) {
    destroy();
    return;
  }
  y = b->y + kLaserY;
  ttt -= 1;
  // Growth takes 22 frames at 50 each, and the beam does not turn meanwhile. At level 0 that
  // leaves 38 of its 60 frames for tracking.
  if (image_xscale < kLaserLength) {
    image_xscale = std::min(kLaserLength, image_xscale + 50);
  } else if (const cha_pl* plane = w.first<cha_pl>()) {
    image_angle = turn_towards(image_angle, x, y, plane->x, plane->y, agl);
  }
  Random& r = w.rng();
  image_index = r.irandom(4) < 4 ? 0 : static_cast<double>(r.irandom_range(1, 2));
  image_yscale = r.choose({1.0, 1.5, -1.0, -1.5, -1.0, 1.0});
  sp_ptc_debris_laser(w, 1, kPurple, kMagenta, kRed, 60, 300, x, y);
  if (ttt <= 0) {
    destroy();
    return;
  }
  draw_self();
}

// The hum belongs to every laser on screen; only the last one stops it.
void boss_8_laser::destroyed() {
  // This depends on the count leaving out the laser being destroyed.
  if (world().count<boss_8_laser>() == 0) sound().stop(snd::enemy_laser_loop);
}

// ---- the notes ----

void boss_8_note::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_music_note");
  image_speed = 0;
  image_xscale = 0;
  image_yscale = 1;
  image_index = static_cast<double>(w.rng().irandom(3));
  depth = -5;
  block = 0;
  spd = 30 + gs().level / 5;
  sound().play(snd::music_note);
  sp_ptc_debris(*this, 4, kYellow, kOrange, kRed, 8);
}

void boss_8_note::step() {
  enemy_blt_mother::step();
  // The shared step may have destroyed the note, so nothing more is done to it in that case.
  if (!alive()) return;
  image_xscale = std::min(1.0, image_xscale + 0.1);
  // From a standstill it takes 15 frames to reach the level 0 top speed of 30, while the unfolding
  // above takes ten.
  set_vspeed(std::min(spd, vspeed() + 2));
}

}  // namespace zv
