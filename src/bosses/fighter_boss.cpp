/*
 * Runs the fighter's slide, its sweeping guns and its bomb from counters in boss_7::step, and lets
 * shots, bomb and turret act on their own from there. A new bomb summons the shots in the world by
 * setting their `ttt` from -1 to 0; each one then finds the bomb through the world and adds to its
 * `pow` on contact. The bomb spends that power a unit a frame once charged, and its end releases
 * the ring. The boss's gun and bomb counters stand still while a bomb exists, and bomb and turret
 * remove themselves when the boss is gone.
 */
#include "bosses/fighter_boss.h"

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

constexpr double kReach = 100;
constexpr double kGunX = 162, kGunY = 103;      // the two muzzles
constexpr double kSparkX = 142, kSparkY = 83;   // the flashes just behind them
constexpr double kBombY = 125;
constexpr double kTurretY = 15;

bool inside_playfield(const GameState& s, double x, double y) {
  return x > s.edge_l && x < s.edge_r && y > 0 && y < kRoomHeight;
}

}  // namespace

// The tolerance keeps a quotient a hair above a whole number from rounding up: level 15 gives 3,
// level 16 gives 4.
double fighter_shot_power(double level) { return 2 + std::ceil(level / 15 - kTolerance); }

// Counts the firing frames by the same rule as boss_7_gun::step, so the two must change together.
// Level 0 leaves frame 100 alone, one bolt; level 20 gives 80, 90 and 100, three bolts.
int fighter_turret_bolts(double level) {
  int n = 0;
  for (int t = 1; t <= 100; ++t) n += t > 90 - level && t % 10 == 0;
  return n;
}

// ---- the fighter ----

void boss_7::create() {
  const double L = gs().level;
  spd1 = 0;
  dir2 = world().rng().choose({1.0, -1.0});
  spd_blt = 8 + L / 5;
  dir = 0;
  agl = 1;
  spd = 0;
  ttt = 0;
  ttt2 = 0;
  cd2 = 600 - 6 * L;
  cd = 90;
  create_boss("s_boss_fighter", 800, kWhite, 28);
  boss = 7;
  sound().play(snd::fighter_entry);
  spawn(game(), "boss_7_gun", x, y + 17);
}

void boss_7::step() {
  boss_mother::step();
  if (!alive() || entering()) return;
  hover();
  if (image_index == 1) {
    boss_smoke(game(), x + 9, y + 94, 12);
    boss_smoke(game(), x + 73, y + 67, 20);
  } else if (image_index == 2) {
    boss_smoke(game(), x + 9, y + 94, 6);
    boss_smoke(game(), x + 73, y + 67, 10);
    boss_smoke(game(), x - 73, y + 67, 15);
  }
  keep_within(kReach, dir2);
  spd1 = std::min(spd1 + 0.1, 1.0);
  x += spd1 * dir2;
  // While its bomb charges the guns are silent and their counters wait.
  if (world().first<boss_7_bomb>()) return;
  ttt += 1;
  ttt2 += 1;
  if (ttt2 >= cd2) {
    ttt2 = 0;
    recoil = 40;
    spawn(game(), "boss_7_bomb", x, y + kBombY);
    // The bomb has just summoned the shots that exist. Setting the gun counter back keeps guns()
    // below from firing in this same frame, up to level 60, a pair that would have missed the
    // summons.
    ttt = 0;
  }
  sweep();
  guns();
}

// The sense flips past 30 degrees but the speed has to brake through zero first, so the guns swing
// further than the limit. From rest the angle reaches 31 at speed 2, then gains another 9 while
// slowing and turns back near 40.
void boss_7::sweep() {
  if (agl > 0) {
    spd = std::min(spd + 0.2, 2.0);
    dir += spd;
    if (dir > 30) agl = -1;
  } else {
    spd = std::max(spd - 0.2, -2.0);
    dir += spd;
    if (dir < -30) agl = 1;
  }
}

void boss_7::guns() {
  const double L = gs().level;
  // At level 0 the pairs come on frames 35 to 90, twelve of them; at level 20 they start at 25.
  // The counter restarts on frame 91.
  if (ttt > 30 - L / 2 && whole_frames(ttt) % 5 == 0) {
    World& w = world();
    recoil = 3;
    sound().play(snd::fighter_shot);
    for (double side : {-1.0, 1.0})
      sp_ptc_debris_laser(w, 2, kMagenta, kRed, kRed, 0, 359, x + side * kSparkX, y + kSparkY);
    spawn(game(), "boss_7_blt", x - kGunX, y + kGunY, {{"speed", spd_blt}, {"direction", 270 + dir - 5}});
    spawn(game(), "boss_7_blt", x + kGunX, y + kGunY, {{"speed", spd_blt}, {"direction", 270 + dir + 5}});
  }
  if (ttt > cd) ttt = 0;
}

// ---- the guns' shots ----

void boss_7_blt::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_fighter_shot");
  image_speed = 0.5;
  image_xscale = image_yscale = 5;
  depth = kBossPartDepth;
  block = 0;
  ttt = -1;
  spd = 10 + w.rng().random(5);
}

void boss_7_blt::step() {
  World& w = world();
  const GameState& s = gs();
  if (y > kRoomHeight || x < s.edge_l - 200 || x > s.edge_r + 200) {
    destroy();
    return;
  }
  if (const ptc_boom* boom = w.collision_circle<ptc_boom>(x, y, std::abs(sprite_width()) / 2, false);
      boom && boom->bonus == 1) {
    destroy();
    return;
  }
  image_angle = direction();
  // A free shot leaves here with its counter still at -1, so the homing code below runs for
  // summoned shots alone.
  if (ttt <= -1) return;
  if (approx_eq(ttt, 0)) set_speed(0);
  if (ttt >= 10) set_speed(std::min(speed() + 0.5, spd));
  if (boss_7_bomb* bomb = w.first<boss_7_bomb>()) {
    // The heading is set a single time. The wait of ten frames matches the ten steps the bomb
    // needs to brake from 50 to rest, so its place no longer changes.
    if (approx_eq(ttt, 10)) set_direction(point_direction(x, y, bomb->x, bomb->y));
    // Also when it would pass the bomb within this frame: a fast shot must not overshoot.
    const double d = point_distance(x, y, bomb->x, bomb->y);
    if (d <= 7 || (ttt > 10 && d <= speed())) {
      bomb->pow += fighter_shot_power(s.level);
      destroy();
      return;
    }
  }
  // A summoned shot whose bomb is gone keeps counting and speeds away along the heading it has.
  ttt += 1;
}

void boss_7_blt::destroyed() {
  if (inside_playfield(gs(), x, y)) sp_ptc_debris(*this, 2, kMagenta, kRed, kRed, 8);
}

// ---- the energy bomb ----

void boss_7_bomb::create() {
  const double L = gs().level;
  World& w = world();
  sprite = w.sprites().id_of("s_boss_fighter_bomb");
  image_speed = 0;
  depth = kBossPartDepth;
  hp = hp_max = 100 * (1 + L / 30);
  block = 2;
  back = 0;
  sc = 20;
  ccc = kBlue;
  pow = 0;
  ttt = 0;
  dir = 0;
  set_vspeed(50);
  lv = 1 + L / 15;
  spd_ring = 6 + L / 5;
  spd_range = 4 + L / 5;
  w.each<boss_7_blt>([](boss_7_blt& s) {
    s.set_speed(0);
    s.ttt = 0;
  });
  sound().play(snd::fighter_bomb_drop);
}

void boss_7_bomb::step() {
  if (!world().first<boss_7>()) {
    destroy();
    return;
  }
  if (vspeed() > 0) {
    set_vspeed(std::max(0.0, vspeed() - 5));
    if (vspeed() <= 0) sound().play(snd::fighter_bomb_land);
    return;
  }
  if (saw_test(2, 0, kBlastHitColours, 9)) return;
  ttt += 1;
  image_angle += dir;
  if (ttt < 50) {
    dir = std::min(dir + 1, 25.0);
    sp_ptc_debris_charge(world(), 80, x, y, kNavy, kPurple, kMagenta);
  }
  // The spin slows by 3 a frame and reverses while the power drains. Ten shots fed at level 0 make
  // 20 power, so the volleys run from frame 81 to 100 and the burst comes with the last one. An
  // unfed bomb bursts on frame 81, and a shot arriving late prolongs the spray.
  if (ttt > 80) {
    dir = std::max(dir - 3, -25.0);
    sp_ptc_debris(*this, 1, kMagenta, kRed, kRed, 10);
    if (pow > 0) spray();
    if (pow <= 0) destroy();
  }
}

void boss_7_bomb::spray() {
  Random& r = world().rng();
  pow -= 1;
  if (whole_frames(pow) % 3 == 0) sound().play(snd::fighter_cannon);
  const long n = 1 + r.irandom(static_cast<long>(std::floor(lv)));
  for (long i = 0; i < n; ++i) {
    const double v = 6 + static_cast<double>(r.irandom(static_cast<long>(std::floor(spd_range))));
    spawn(game(), "enemy_blt1", x, y, {{"speed", v}, {"direction", r.random(360)}});
  }
}

// No score, coins or combo: the bomb is part of the boss. It bursts into its ring
// however it goes.
void boss_7_bomb::destroyed() {
  World& w = world();
  Random& r = w.rng();
  sound().play(snd::fighter_bomb_burst);
  sound().play(snd::fighter_bomb_volley);
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.3);
  sp_ptc_debris(*this, 10, kCyan, kBlue, kPurple, 15);
  for (long i = 0, n = r.irandom_range(2, 4); i < n; ++i) throw_debris_big(w, x, y, 20, ccc);
  death_flash(*this, 100);
  // Six fans of eight shots, 48 in total, each fan 28 degrees wide with a 32-degree gap to the
  // next. The bomb's final angle decides where the gaps lie.
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < 8; ++i)
      spawn(game(), "enemy_blt1", x, y, {{"speed", spd_ring}, {"direction", image_angle + 60 * k + 4 * i}});
}

// ---- the turret ----

void boss_7_gun::create() {
  const double L = gs().level;
  World& w = world();
  sprite = w.sprites().id_of("s_boss_fighter_turret");
  image_speed = 0;
  image_xscale = image_yscale = 5;
  image_angle = 270;
  depth = kBossPartDepth - 1;
  block = 1;
  agl = 5;
  ttt = static_cast<double>(w.rng().irandom(89));
  lv = 90 - L;
}

void boss_7_gun::step() {
  World& w = world();
  const boss_7* b = w.first<boss_7>();
  if (!b) {
    destroy();
    return;
  }
  x = b->x;
  y = b->y + kTurretY;
  if (y > 0) {
    ttt += 1;
    // Firing is tested before the counter restarts below, otherwise the bolt of frame 100 would be
    // lost.
    if (ttt > lv && whole_frames(ttt) % 10 == 0) {
      Instance* bolt = spawn(game(), "enemy_blt4", x, y,
                             {{"speed", 0}, {"direction", image_angle}, {"image_angle", image_angle}});
      if (bolt) bolt->sprite = w.sprites().id_of("s_boss_fighter_blt");
    }
    if (ttt >= 100) ttt = 0;
  }
  if (const cha_pl* plane = w.first<cha_pl>()) image_angle = turn_towards(image_angle, x, y, plane->x, plane->y, agl);
}

// Placed again after the boss has moved, so it never lags a frame behind.
void boss_7_gun::draw() {
  if (const boss_7* b = world().first<boss_7>()) {
    x = b->x;
    y = b->y + kTurretY;
  }
  if (const cha_pl* plane = world().first<cha_pl>()) aiming_line(world().draw(), x, y, plane->x, plane->y, 2);
  draw_self();
}

}  // namespace zv
