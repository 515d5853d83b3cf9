/*
 * Sends falling walls with cannons down the playfield while the boss slides, stops and fires twin
 * beams. The wall counter runs from the first step, the beam counter once the entry is over. A
 * block spawns its cannon at its own place and both fall at the same speed, so they stay together
 * without a link. A beam creates its glow and keeps the id, and the glow looks for a beam holding
 * that id. When the boss is gone, cannons stop aiming and firing but fall on, and beams skip ahead
 * to their fade.
 */
#include "bosses/laser_boss.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/plane_effects.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr Color kTint{120, 220, 255};
constexpr double kReach = 80;
constexpr double kMuzzleX = 85, kMuzzleY = 93;  // the two laser muzzles, off the centre
constexpr double kWallY = -124;
constexpr double kFall = 3;
constexpr double kBarrel = 68;    // cannons fire from this far ahead
constexpr double kTripleGap = 40;  // between the triple cannon's barrels

bool laser_boss_exists(const World& w) { return w.first<boss_4>() != nullptr; }

}  // namespace

double wall_cannon_angle(double x) {
  if (approx_eq(x, kRoomCentre)) return 270;
  return x > kRoomCentre ? 180 : 0;
}

// ---- the boss ----

void boss_4::create() {
  const double L = gs().level;
  Random& r = world().rng();
  dir2 = r.choose({1.0, -1.0});
  cd = 300 - 3 * L;
  ttt = static_cast<double>(r.irandom(130));
  cd2 = 200 - L;
  // One short of the period, so the very first step sends a wall.
  ttt2 = cd2 - 1;
  hover_pull = 0;  // it comes to rest and stays level
  create_boss("s_boss_laser", 500, kTint, 30);
  boss = 4;
  sound().play(snd::laser_boss_entry);
}

void boss_4::step() {
  boss_mother::step();
  if (!alive()) return;
  // Walls come from the start, the entry included.
  ttt2 += 1;
  if (!(ttt2 < cd2)) {
    ttt2 = 0;
    send_wall();
  }
  if (entering()) return;
  ttt += 1;
  if (image_index == 2) {
    boss_smoke(game(), x + 85, y + 85, 6);
    boss_smoke(game(), x - 82, y - 32, 6);
  }
  keep_within(kReach, dir2);
  laser_cycle();
}

void boss_4::send_wall() {
  const GameState& s = gs();
  if (one_in(world(), 5)) {
    spawn(game(), "boss_4_block", kRoomCentre, kWallY);
  } else {
    spawn(game(), "boss_4_block", s.edge_l, kWallY);
    spawn(game(), "boss_4_block", s.edge_r, kWallY);
  }
}

// At level 0 the boss slides below 230, charges from 230 to 249, fires at 250 and holds still
// until the restart at 301. The beams do not follow it and last about 50 frames, so a shorter hold
// would let the boss slide out from behind them.
void boss_4::laser_cycle() {
  World& w = world();
  if (ttt < cd - 70) {
    spd = std::min(spd + 0.2, 2.0);
    x += spd * dir2;
  } else if (ttt < cd - 50) {
    if (approx_eq(ttt, cd - 70)) sound().play(snd::laser_charge);
    for (double side : {-1.0, 1.0})
      sp_ptc_debris_charge(w, 80, x + side * kMuzzleX, y + kMuzzleY, kNavy, kBlue, kCyan);
  } else if (approx_eq(ttt, cd - 50)) {
    for (double side : {-1.0, 1.0}) spawn(game(), "boss_4_lt", x + side * kMuzzleX, y + kMuzzleY);
    spd = 0;
  } else if (ttt > cd) {
    ttt = 0;
  }
}

void boss_4::destroyed() {
  boss_mother::destroyed();
  // The larger value wins, so a beam at -5 jumps to the fade at 15 while one already at 18 is not
  // set back.
  world().each<boss_4_lt>([](boss_4_lt& l) { l.ttt = std::max(l.ttt, 15.0); });
}

// ---- the beam ----

void boss_4_lt::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_laser_beam");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = kBossPartDepth;
  block = 1;
  ttt = -30;
  glow = w.create<boss_4_hd>(x, y)->id();
}

void boss_4_lt::step() {
  World& w = world();
  Random& r = w.rng();
  if (approx_eq(ttt, -16)) {
    gs().shake = 31;
    // The width flickers from the first step, but the height is zero until now, so the beam cannot
    // be seen before its fifteenth step.
    image_yscale = 1000;
    w.create<ptc_shine>(0, 0)->ccc = kWhite;
    sound().play(snd::laser_blast);
  } else if (!(ttt < 15)) {
    if (approx_eq(ttt, 15)) {
      image_xscale = 1;
      if (boss_4_hd* g = w.find<boss_4_hd>(glow)) g->destroy();
    }
    if (!(ttt < 20)) {
      destroy();
      return;
    }
    // Starting from 1 on frame 15, the width shrinks to 0 on frame 19, and the beam goes on frame
    // 20.
    image_xscale -= 0.2;
    image_alpha -= 0.2;
  } else {
    image_index = one_in(w, 5) ? r.choose({0.0, 2.0}) : 1;
    image_xscale = r.choose({1.0, 1.2, -1.0, -1.2, -1.0, 1.0});
  }
  ttt += 1;
}

// ---- the muzzle glow ----

void boss_4_hd::create() {
  sprite = world().sprites().id_of("s_boss_laser_glow");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = kBossPartDepth - 1;
  block = 1;
}

void boss_4_hd::step() {
  World& w = world();
  Random& r = w.rng();
  // A glow whose beam is gone (the beam normally removes it) must not linger.
  bool owned = false;
  w.each<boss_4_lt>([&](boss_4_lt& l) { owned = owned || l.glow == id(); });
  if (!owned) {
    destroy();
    return;
  }
  image_xscale = image_yscale = std::min(1.0, image_xscale + 0.05);
  sp_ptc_debris(*this, 1, kWhite, kCyan, kBlue, 15);
  if (one_in(w, 5)) sp_ptc_debris_exp(*this, 1, s_flash_shard, 0.2);
  if (one_in(w, 5)) {
    sp_ptc_debris_laser(w, 1, kYellow, kOrange, kRed, 180, 359, x, y + 30);
    ptc_debris_lt* streak = sp_streak(w, x - 30 + r.random(60), y + 30 + r.random(200), 270, 20, 35, 0);
    if (ParticleType* t = streak->part.type(w)) t->set_color(kWhite, kCyan, kBlue);
  }
}

// ---- the wall ----

void boss_4_block::create() {
  World& w = world();
  make_armoured_part(*this, "s_boss_laser_block", 5, kBossPartDepth + 1);
  set_vspeed(kFall);
  // The spawn name and the cast must mean the same type, as static_cast checks nothing at run
  // time. Index and angle are set after the cannon's create(), which would otherwise reset the
  // index to 0.
  auto* gun = static_cast<boss_4_cannon*>(spawn(game(), "boss_4_cannon", x, y));
  if (gun) {
    gun->image_index = one_in(w, 4) ? 1 : 0;
    gun->image_angle = wall_cannon_angle(x);
  }
}

// Its own fall only: the shared step would drop a block that stands on a side edge.
void boss_4_block::step() {
  if (y > kRoomHeight + 227) destroy();
}

// ---- the cannons ----

void boss_4_cannon::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_laser_cannon");
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = 5;
  depth = kBossPartDepth;
  block = 1;
  set_vspeed(kFall);
  // A random start keeps the two cannons of a wall from firing in step as a rule.
  ttt = static_cast<double>(w.rng().irandom(89));
  lv = gs().level / 2;
}

void boss_4_cannon::step() {
  if (y > kRoomHeight + 45) {
    destroy();
    return;
  }
  if (!laser_boss_exists(world())) return;
  const double L = gs().level;
  if (image_index == 0) aim_and_fire(L);
  else fire_triple(L);
}

void boss_4_cannon::aim_and_fire(double level) {
  if (y > 0) {
    ttt += 1;
    // At level 0 the shots come at 99, 108, 117, 126 and 135; at level 30 they start at 81. The
    // shot leaves before the barrel turns, along the previous frame's angle, and turning goes on
    // even above the screen.
    if (ttt > 90 - lv && approx_eq(std::fmod(ttt, 9), 0)) {
      sound().play(snd::laser_cannon);
      spawn(game(), "enemy_blt1", x + lengthdir_x(kBarrel, image_angle), y + lengthdir_y(kBarrel, image_angle),
            {{"speed", 5 + level / 10}, {"direction", image_angle}});
    }
    if (!(ttt < 135)) ttt = 0;
  }
  const cha_pl* plane = world().first<cha_pl>();
  if (!plane) return;
  // The sign of the cross product picks the shorter way round, so it never swings past.
  const double bx = std::cos(deg_to_rad(image_angle)), by = std::sin(deg_to_rad(image_angle));
  const double vx = plane->x - x, vy = y - plane->y;  // y up, as the angles count
  const double cross = bx * vy - by * vx;
  // A barrel at 270 with the plane 100 right and 100 below gives a cross product of 100, so the
  // angle rises towards 315. A plane exactly behind gives zero with a negative dot product;
  // without that case the barrel would stay stuck facing away.
  if (cross > 0 || (cross == 0 && bx * vx + by * vy < 0)) image_angle += 0.7;
  else if (cross < 0) image_angle -= 0.7;
}

void boss_4_cannon::fire_triple(double level) {
  if (!(y > 0)) return;
  ttt += 1;
  // Here the limit itself counts: level 0 fires at 100 and 105, level 20 at 90, 95, 100 and 105.
  // This cannon does not turn and keeps the facing its block gave it.
  if (!(ttt < 100 - lv) && approx_eq(std::fmod(ttt, 5), 0)) {
    sound().play(snd::laser_triple);
    const double a = image_angle;
    const double ax = lengthdir_x(kBarrel, a), ay = lengthdir_y(kBarrel, a);
    // The barrels stand side by side across the facing.
    const double sx = lengthdir_x(kTripleGap, a + 90), sy = lengthdir_y(kTripleGap, a + 90);
    // Facing 0, the shots start 68 to the right of the cannon, at 40 below, level with it and 40
    // above, and fly in parallel.
    for (int k = -1; k <= 1; ++k)
      spawn(game(), "enemy_blt1", x + ax + k * sx, y + ay + k * sy, {{"speed", 10 + level / 5}, {"direction", a}});
  }
  if (!(ttt < 105)) ttt = 0;
}

}  // namespace zv
