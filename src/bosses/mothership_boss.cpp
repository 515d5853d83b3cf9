/*
 * Runs the mothership fight. The boss moves and sweeps its guns in step, where ttt1 times the guns
 * and ttt2 chooses between strafing with guns and holding still in special(). Specials alternate
 * through mode, and both counters restart at 0 when one ends. Mines and fighters are separate
 * objects that look the boss up by type and destroy themselves once it is gone. A mine handles its
 * slide and hits in step, but its fall, trigger and fuse in draw, so those advance once per drawn
 * frame.
 */
#include "bosses/mothership_boss.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/bee.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr Color kTint{159, 112, 242};
constexpr Color kFlashTint{255, 100, 100};
constexpr double kReach = 200;
constexpr double kTopStrafe = 3;
constexpr double kGunX = 83, kGunY = 93;  // the two gun muzzles, off the centre
constexpr double kSparkX = 63;
constexpr double kBayY = 105;    // the mine bay and the lower fighter hatch
constexpr double kHatchY = 55;   // the upper fighter hatch
constexpr double kSweep = 30;    // the guns sweep a little past this either way
constexpr double kCentreY = kRoomHeight / 2;

bool mothership_exists(const World& w) { return w.first<boss_5>() != nullptr; }

}  // namespace

double mothership_mines_per_drop(double level) { return 5 + std::floor(level / 8); }

// Subtracting bomb_max / 2 centres the fan and the ceiling keeps it in steps of 10. With bomb_max
// 5 at the room's centre, bomb 5 down to 0 gives 30, 20, 10, 0, -10, -20. Off centre the fan leans
// back inward: 160 to the right subtracts 1 before rounding, so it runs from 20 to -30.
double mothership_mine_speed(double bomb, double bomb_max, double x) {
  return 10 * std::ceil(bomb - bomb_max * (x - kRoomCentre) / 800 - bomb_max / 2);
}

// ---- the mothership ----

void boss_5::create() {
  const double L = gs().level;
  Random& r = world().rng();
  bomb = bomb_max = mothership_mines_per_drop(L);
  dir2 = r.choose({1.0, -1.0});
  dir = 0;
  agl = 1;
  spd_blt = 11 + L / 5;
  // A lower cd1 makes bursts longer, not more frequent, because guns() restarts ttt1 at 60
  // regardless. Level 0 fires from 35 to 60, six pairs; level 10 gives cd1 26 and a seventh pair
  // at 30.
  cd1 = 30 - std::ceil(L / 3);
  cd2 = 300 - 3 * L;
  mode = 0;
  ttt1 = 0;
  ttt2 = 50 + static_cast<double>(r.irandom(150));
  create_boss("s_boss_mothership", 500, kTint, 30);
  boss = 5;
  sound().play(snd::mothership_entry);
}

void boss_5::step() {
  boss_mother::step();
  if (!alive() || entering()) return;
  ttt1 += 1;
  ttt2 += 1;
  dir += agl;
  // dir goes one step past the bound, to 31 or -31, before agl flips. The next step brings it back
  // to 30, which passes the test, so it flips once per swing.
  if (dir > kSweep || dir < -kSweep) agl = -agl;
  hover();
  if (image_index == 2) {
    boss_smoke(game(), x + 18, y + 11, 6);
    boss_smoke(game(), x - 47, y - 70, 6);
  }
  keep_within(kReach, dir2);
  if (ttt2 >= cd2 - 30) {
    special();
  } else {
    // spd is zeroed after a special, so the strafe builds up again and takes about ten frames to
    // reach its top.
    spd = std::min(spd + 0.3, kTopStrafe);
    x += spd * dir2;
    guns();
  }
}

// It holds still for the whole wind-up, so only the counter moves.
void boss_5::special() {
  if (static_cast<long long>(ttt2) % 2 == 0) recoil = 5;
  if (mode == 1) {
    if (ttt2 > cd2) launch_fighters();
    return;
  }
  // One mine drops per frame, and the frame that ends the special drops one too. With cd2 300 and
  // bomb_max 5 that is frames 296 to 301, six mines, as bomb counts 5 down to 0.
  if (ttt2 > cd2 - bomb_max) drop_mine();
  if (ttt2 > cd2) {
    ttt2 = 0;
    ttt1 = 0;
    spd = 0;
    mode = 1;
    bomb = bomb_max;
  }
}

void boss_5::drop_mine() {
  spawn(game(), "boss_5_bomb", x, y + kBayY, {{"hspeed", mothership_mine_speed(bomb, bomb_max, x)}});
  bomb -= 1;
}

void boss_5::launch_fighters() {
  recoil = 50;
  mode = 0;
  sound().play(snd::mothership_launch);
  // The headings point down to the right and down to the left, so the pair splits before homing
  // in.
  spawn(game(), "boss_5_mini", x, y + kBayY, {{"agl", -45}});
  spawn(game(), "boss_5_mini", x, y + kHatchY, {{"agl", -135}});
  ttt2 = 0;
  ttt1 = 0;
  spd = 0;
}

void boss_5::guns() {
  // Both counters restart together after a special, so the ttt2 test holds back the first burst:
  // at level 0 it opens at 45 instead of 35.
  if (ttt2 > 40 && ttt1 > cd1 && static_cast<long long>(ttt1) % 5 == 0) {
    World& w = world();
    sound().play(snd::mothership_shot);
    for (double side : {-1.0, 1.0})
      sp_ptc_debris_laser(w, 4, kMagenta, kRed, kRed, 180, 359, x + side * kSparkX, y + kGunY);
    // Straight down is 270, so the two guns stay 20 degrees apart around it while dir swings both
    // together.
    spawn(game(), "enemy_blt1", x - kGunX, y + kGunY, {{"speed", spd_blt}, {"direction", 260 + dir}});
    spawn(game(), "enemy_blt1", x + kGunX, y + kGunY, {{"speed", spd_blt}, {"direction", 280 + dir}});
  }
  if (ttt1 >= 60) ttt1 = 0;
}

// ---- the escort fighter ----

void boss_5_mini::create() {
  const double L = gs().level;
  World& w = world();
  Random& r = w.rng();
  sprite = w.sprites().id_of("s_boss_mothership_fighter");
  image_speed = 0;
  depth = kBossPartDepth;
  hp = hp_max = 20 * (1 + L / 15);
  sc = 6;
  back = 1;
  block = 0;
  ccc = kWhite;
  spd_max = 11 + r.random(5);
  spd_blt = 20 + L / 3;
  ttt = 30 + static_cast<double>(r.irandom(60));
  image_xscale = 5;
  image_yscale = r.choose({5.0, -5.0});
  image_angle = agl;
  sound().play(snd::bee_buzz);
  sp_ptc_debris(*this, 4, kBlue, kPurple, kMagenta, 8);
}

void boss_5_mini::set_field(const std::string& name, double value) {
  // Both must change together: step measures the turn from image_angle but adds it to agl.
  if (name == "agl") image_angle = agl = value;
}

void boss_5_mini::step() {
  World& w = world();
  if (const cha_pl* plane = w.first<cha_pl>()) {
    const double dx = plane->x - x, dy = y - plane->y;  // y up, so angles turn counterclockwise
    // The sign tells which side of the heading the plane is on. Heading 270 with the plane to the
    // right gives a positive cross, so agl goes to 273, towards the right. A plane dead ahead or
    // dead behind gives no turn.
    const double cross = lengthdir_x(1, image_angle) * dy - (-lengthdir_y(1, image_angle)) * dx;
    if (cross > 0) agl += 3;
    else if (cross < 0) agl -= 3;
    motion_add(agl, 1);
    image_angle = agl;
  } else {
    agl = point_direction(x, y, kRoomCentre, kCentreY);
    image_angle = agl;
    motion_add(agl, 2);
  }
  if (speed() > spd_max) set_speed(spd_max);

  ttt -= 1;
  // The count wraps to 120, so a pair of shots five frames apart comes every 120 frames. The
  // random start in create keeps fighters out of step.
  if (ttt <= 0) ttt = 120;
  if (approx_eq(ttt, 10) || approx_eq(ttt, 5)) {
    sound().play(snd::escort_cannon);
    spawn(game(), "enemy_blt1", x, y, {{"speed", spd_blt}, {"direction", image_angle}});
  }

  // Any blast takes it, whatever its strength.
  if (w.collision_circle<ptc_boom>(x, y, std::abs(sprite_width()) / 2, false)) {
    destroy();
    return;
  }
  if (saw_test(2, 3, kBlastHitColours, 7)) return;
  if (!mothership_exists(w)) destroy();
}

void boss_5_mini::draw() {
  draw_offscreen_pointer(world().draw(), gs().edge_l, gs().edge_r, x, y);
  draw_self();
}

// No score, coins or combo: the fighters are part of the boss.
void boss_5_mini::destroyed() {
  // A fighter lost outside these bounds goes without flash, debris or sound.
  if (!(std::abs(x - kRoomCentre) <= 330 && y < kRoomHeight)) return;
  World& w = world();
  Random& r = w.rng();
  death_flash(*this, 40);
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.3);
  sp_ptc_debris(*this, 10, kCyan, kBlue, kPurple, 10);
  for (long i = 0, n = r.irandom_range(1, 3); i < n; ++i) throw_debris_big(w, x, y, 20, kWhite, 5);
  sound().play(snd::big_explosion);
}

// ---- the mine ----

void boss_5_bomb::create() {
  const double L = gs().level;
  World& w = world();
  Random& r = w.rng();
  sprite = w.sprites().id_of("s_boss_mothership_mine");
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = 0;
  depth = kBossPartDepth;
  hp = hp_max = 30 + L / 10;
  sc = 0;
  back = 0;
  block = 0;
  ccc = kTint;
  set_vspeed(5 + r.random(25));
  spd = 1 + r.random(2);
  ttt = -1;
  ttt2 = 0;
}

void boss_5_bomb::step() {
  const GameState& s = gs();
  double h = hspeed();
  if (h != 0) {
    // The slide loses 1 a frame and is clamped at 0, so it cannot reverse by itself; only the side
    // edges turn it round.
    h = h > 0 ? std::max(0.0, h - 1) : std::min(0.0, h + 1);
    if (x + h > s.edge_r) {
      x = s.edge_r;
      h = -h;
    } else if (x + h < s.edge_l) {
      x = s.edge_l;
      h = -h;
    }
    set_hspeed(h);
  }
  if (explosion_test()) return;
  World& w = world();
  const double hw = std::abs(sprite_width()) / 2, hh = std::abs(sprite_height()) / 2;
  // Mines still at the very top cannot be shot. One overlap test per step means at most one hit a
  // frame, however many bullets touch. From 30 health, fourteen hits leave 2 and the fifteenth
  // destroys it.
  if (y > 10 && w.collision_rectangle<blt2>(x - hw, y - hh, x + hw, y + hh, false)) {
    if (!(hp > 2)) {
      destroy();
      return;
    }
    hp -= 2;
    hit = 2;
    sp_ptc_debris(*this, 1, kYellow, kGreen, kDarkGreen, 6);
  }
}

void boss_5_bomb::draw() {
  World& w = world();
  if (!mothership_exists(w) || y > kRoomHeight) {
    destroy();
    return;
  }
  // While it brakes, this branch returns early, so a falling mine cannot be triggered. The clamp
  // lands vspeed exactly on spd, which ends the phase for good.
  if (vspeed() > spd) {
    set_vspeed(std::max(spd, vspeed() - 1));
    image_xscale = image_yscale = std::min(1.0, image_xscale + 0.5);
    draw_self();
    return;
  }
  if (ttt < 0) {
    image_index = 0;
    if (w.collision_circle<cha_pl>(x, y, kMineTrigger, false)) {
      ttt = 0;
      image_speed = 0.5;
      sound().play(snd::mothership_mine_alarm);
    }
    w.draw().circle(x, y, kMineDanger, kRed, 0.5, true);
    draw_armed_look();
    return;
  }
  ttt += 1;
  // The trigger frame leaves ttt at 0, so the fuse counts from 1 on the next draw. This test comes
  // before the swelling at 20, which keeps the large size to a single frame.
  if (ttt >= 21) {
    Random& r = w.rng();
    sound().play(snd::mothership_mine_blast);
    sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_blast, 0.7);
    sp_ptc_debris(*this, 10, kYellow, kOrange, kRed, 15);
    raise_shake(gs(), 15);
    destroy();
    return;
  }
  // For one frame it fills its blast radius; the plane meets it in its next step.
  if (ttt >= 20) image_xscale = image_yscale = 8;
  ttt2 += 20;
  if (ttt2 > 180) ttt2 = 0;
  w.draw().circle(x, y, ttt2, kRed, 0.5, true);
  if (ttt < 20) draw_armed_look();
}

void boss_5_bomb::draw_armed_look() {
  draw_self();
  if (hit > 0) {
    hit -= 1;
    // step sets hit to 2: the first draw lowers it to 1 and tints, the second reaches 0 and
    // restores white. Starting from 1 would show no flash.
    image_blend = hit > 0 ? kFlashTint : kWhite;
  }
  const double top = y + std::abs(sprite_height()) / 2 + 10;
  const double len = 30 * std::max(0.0, hp / hp_max);
  world().draw().rect(x - 15, top, x - 15 + len, top + 5, kRed, 1, false);
}

// No score, coins or combo: the mines are part of the boss.
void boss_5_bomb::destroyed() {
  if (!(y < kRoomHeight)) return;
  World& w = world();
  Random& r = w.rng();
  // The flash takes the size the mine was drawn at, before it swells.
  death_flash(*this, 100)->cha = 1;
  image_xscale = image_yscale = 8;
  for (long i = 0, n = r.irandom_range(1, 3); i < n; ++i) throw_debris_big(w, x, y, 20, ccc, 2);
  if (!sound().playing(snd::enemy_explosion)) sound().play(snd::enemy_explosion);
  sp_ptc_debris(*this, 8, kCyan, kBlue, kPurple, 10);
}

}  // namespace zv
