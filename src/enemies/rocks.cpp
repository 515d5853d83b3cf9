/*
 * Drops rocks down the playfield, wears them down with the plane's shots and breaks them into
 * coins and fragments. trg_rock counts down and spawns large rocks by name; their fields reach
 * set_picture through set_field. A rock's step tests for falling out first, then for a blast that
 * breaks it outright, then for a touching blt2. Each of these ends in destroy, and destroyed tells
 * a break from a fall by y alone.
 */
#include "enemies/rocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "core/spawn.h"

namespace zv {

const char* const kLargeRocks[kLargeRockPictures] = {"s_rock3", "s_rock4", "s_rock9"};
const char* const kSmallRocks[kSmallRockPictures] = {"s_rock0", "s_rock1", "s_rock2", "s_rock5",
                                                     "s_rock6", "s_rock7", "s_rock8"};

namespace {

constexpr double kFallOut = 140;  // how far below the playfield a rock may fall

void throw_fragments(World& w, const enemy_rock& rock, long n) {
  const int lit = w.sprites().id_of("s_rock_lit");
  for (long i = 0; i < n; ++i) {
    ptc_debris_big* d = throw_debris_big(w, rock.x, rock.y, 20, kWhite, 3);
    // A negative id means the picture is not there; the fragment then keeps the one it was thrown
    // with.
    if (lit >= 0) d->sprite = lit;
  }
}

}  // namespace

void enemy_rock::create() {
  hp = hp_max = 12;
  sc = 0;
  back = 0;
  block = 0;
  hit = 0;
  ccc = kWhite;
  agl = 0;
  image_xscale = image_yscale = 5;
  image_speed = 0;
  // A rock spawned without any fields still has a valid picture, the first small one.
  set_picture(false, 0);
}

void enemy_rock::set_picture(bool large, int picture) {
  large_ = large ? 1 : 0;
  const int n = large ? kLargeRockPictures : kSmallRockPictures;
  picture_ = std::clamp(picture, 0, n - 1);  // a wrong index still names a rock
  const char* name = large ? kLargeRocks[static_cast<int>(picture_)] : kSmallRocks[static_cast<int>(picture_)];
  sprite = world().sprites().id_of(name);
}

bool enemy_rock::large() const {
  // Without a sprite there is nothing to compare, so the remembered kind decides.
  if (sprite < 0) return large_ == 1;
  for (const char* name : kLargeRocks)
    if (world().sprites().id_of(name) == sprite) return true;
  return false;
}

void enemy_rock::set_field(const std::string& name, double value) {
  if (name == "large") {
    // Each field passes on the stored half of the other, so a new rock takes them in either order:
    // large 1 and picture 2 give s_rock9 both ways.
    set_picture(value == 1, static_cast<int>(picture_));
  } else if (name == "picture") {
    // Limited before the cast, since converting a NaN or a huge value to int is undefined. 99 is
    // past both lists, and set_picture brings it down to the last entry.
    const double index = std::isfinite(value) ? std::clamp(value, 0.0, 99.0) : 0;
    set_picture(large_ == 1, static_cast<int>(index));
  } else if (name == "vspeed") {
    set_vspeed(value);
  } else if (name == "hp") {
    hp = value;
  } else if (name == "agl") {
    agl = value;
  }
}

void enemy_rock::step() {
  // Beyond the bottom edge by the time this passes, so destroyed gives no coins.
  if (y > kRoomHeight + kFallOut) {
    destroy();
    return;
  }
  image_angle += agl;
  World& w = world();
  // Only the bomb's kind of blast breaks rocks; rocket blasts pass them by.
  std::vector<Instance*> booms;
  w.query_all(ptc_boom::desc, QueryShape::in_circle(x, y, std::abs(sprite_width()) / 2), false, this, booms);
  for (Instance* b : booms) {
    if (static_cast<ptc_boom*>(b)->bonus == 1) {
      // Breaks the rock whatever its hp, and still pays coins while it is above the bottom edge.
      destroy();
      return;
    }
  }
  const double hw = std::abs(sprite_width()) / 2, hh = std::abs(sprite_height()) / 2;
  // Asks only whether some blt2 overlaps, so several at once still cost 3 hp per frame. A fresh
  // rock goes 12, 9, 6, 3 and breaks on the fourth such frame.
  if (!w.collision_rectangle<blt2>(x - hw, y - hh, x + hw, y + hh, false)) return;
  raise_shake(gs(), 3);
  if (hp > 3) {
    hp -= 3;
    hit = 3;
    y -= 1;
    sp_ptc_debris(*this, 2, kYellow, kGreen, kDarkGreen, 7);
  } else {
    destroy();
  }
}

void enemy_rock::destroyed() {
  if (!(y < kRoomHeight)) return;  // fell out: it simply vanishes
  Game& g = game();
  World& w = world();
  Random& r = w.rng();
  const bool card3 = g.gs.card == 3;
  sound().play(snd::rock_break);
  if (large()) {
    sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_shard, 0.3);
    sp_ptc_debris(*this, 12, kLightGrey, kGrey, kDarkGrey, 12);
    // With card 3 a large rock gives 4 to 10 coins, otherwise 2 to 5.
    drop_coins(g, x, y, static_cast<int>(card3 ? 4 + r.irandom(6) : 2 + r.irandom(3)), g.gs.combo);
    throw_fragments(w, *this, r.irandom_range(2, 4));
  } else {
    drop_coins(g, x, y, static_cast<int>(card3 ? 2 + r.irandom(2) : r.irandom_range(1, 2)), g.gs.combo);
    sp_ptc_debris_exp(*this, 1, s_flash_shard, 0.2);
    sp_ptc_debris(*this, 8, kLightGrey, kGrey, kDarkGrey, 9);
    throw_fragments(w, *this, r.irandom_range(1, 2));
  }
}

void trg_rock::create() {
  // The count includes this shower, so above 1 means another is already running.
  if (world().count<trg_rock>() > 1) {
    spawn(game(), "trg_bat", x, y);
    destroy();
    return;
  }
  Random& r = world().rng();
  ttt = 30 + static_cast<double>(r.irandom(30));
  // May be fractional, and the shower ends at 0 or below, so a part counts as a whole rock: level
  // 0 releases 3, level 1 starts at 3.05 and releases 4.
  times = 3 * (1 + gs().level / 60);
}

void trg_rock::step() {
  World& w = world();
  Random& r = w.rng();
  ttt -= 1;
  if (ttt <= 0) {
    const double rx = gs().edge_l + r.random(640);
    const double picture = static_cast<double>(r.irandom(kLargeRockPictures - 1));
    const double spin = r.choose({1.0, -1.0}) * r.random(0.1);
    spawn(game(), "enemy_rock", rx, -140, {{"large", 1}, {"picture", picture}, {"vspeed", 1}, {"agl", spin}});
    times -= 1;
    // The gap to the next rock is 400 to 550 frames; after the last rock the shower ends in the
    // same frame.
    ttt = 400 + static_cast<double>(r.irandom(150));
  }
  if (times <= 0) destroy();
}

}  // namespace zv
