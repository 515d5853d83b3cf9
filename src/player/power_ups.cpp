/*
 * Applies a collected power-up to the plane and the game state, then shows it with sound, streaks,
 * words and a flash. `step` moves the object and ends it below the room, during the falling-blocks
 * fight or on touching the plane; only the touch leads to `pick_up`. That rounds `mode` to a kind
 * and either hands over to `bomb_pickup` or finds a `BuffLook`, adds the gain and plays the
 * effects. The amounts come from small functions and sums over upgrade levels, skills and card,
 * while the glint and sparkle clocks advance in `draw`.
 */
#include "player/power_ups.h"

#include <algorithm>
#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/pickup_effects.h"
#include "effects/plane_effects.h"
#include "effects/shine.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullets.h"
#include "player/laser_beam.h"
#include "player/plane.h"
#include "player/shield_bubble.h"

namespace zv {

namespace {

constexpr Color kPink{255, 122, 234};

const NamedType kFallingBlocksBoss{"boss_6"};
const NamedType kBombButton{"bt_bomb"};

// How a kind looks and sounds when collected (the bomb has its own rule).
struct BuffLook {
  const char* sound;
  Color streak[3];
  Color word[2];
  const char* flash;
  Color glow[3];
};

const BuffLook kWeapon{snd::buff_weapon, {kCyan, kBlue, kNavy}, {kCyan, {10, 100, 155}},
                       s_flash_shard, {kCyan, kBlue, kPurple}};
const BuffLook kHeart{snd::buff_heart, {kWhite, kPink, kMagenta}, {{255, 49, 123}, {158, 27, 67}},
                      s_flash_heart, {kWhite, kPink, kMagenta}};
const BuffLook kShield{snd::buff_shield, {kYellow, kGreen, kDarkGreen}, {kGreen, kDarkGreen},
                       s_flash_hit, {kYellow, kGreen, kDarkGreen}};
const BuffLook kCoinBag{snd::buff_coins, {kYellow, kOrange, kRed}, {kYellow, kEmber},
                        s_flash_coin, {kYellow, kYellow, kOrange}};
const BuffLook kDouble{snd::buff_double, {kOrange, kRed, kRed}, {kYellow, {111, 4, 2}},
                       s_flash_blast, {kOrange, kOrange, kRed}};
const BuffLook kMagnet{snd::buff_magnet, {kYellow, kOrange, kOrange}, {kYellow, kEmber},
                       s_flash_coin, {kOrange, kYellow, kRed}};
const BuffLook kMachineGun{snd::buff_machine_gun, {kWhite, kYellow, kOrange}, {kYellow, kEmber},
                           s_flash_coin, {kOrange, kYellow, kOrange}};

bool is_weapon(int m) { return m >= 10 && m <= 18; }

// A null result marks a number that is no kind, and also 2, since the bomb is sent to
// `bomb_pickup` before this lookup.
const BuffLook* look_of(int m) {
  if (is_weapon(m)) return &kWeapon;
  switch (m) {
    case 0: return &kHeart;
    case 1: return &kShield;
    case 3: return &kCoinBag;
    case 4: return &kDouble;
    case 5: return &kMagnet;
    case 6: return &kMachineGun;
    default: return nullptr;
  }
}

std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

// No kind uses 7 to 9, so the weapons close that gap: mode 10 takes frame 7 and mode 18 takes
// frame 15.
double power_up_picture(double mode) { return mode >= 10 ? mode - 3 : mode; }

// With upgrade level 2, a skill bonus of 0 and card 4 this is 60 + 400 + 0 + 120 = 580 frames.
double power_up_weapon_time(const GameState& gs) {
  return 30 * gs.upgrade_level[1] + 400 + gs.skill[3] + (gs.card == 4 ? 120 : 0);
}

// Two levels buy one more bomb and an odd level already counts for it: level 3 gives ceil(1.5) =
// 2.
double bomb_capacity(const GameState& gs) { return std::ceil(gs.upgrade_level[5] / 2); }

// Rounding up comes before the doubling of card 3: a rate of 1.001 gives 201 coins, then 402.
double coin_bag_amount(const GameState& gs) {
  return std::ceil(200 * gs.coin_rate) * (gs.card == 3 ? 2 : 1);
}

void buff_pl::create() {
  World& w = world();
  Random& r = w.rng();
  sprite = w.sprites().id_of("s_buff_pl");
  image_speed = 0;
  image_xscale = image_yscale = kPlayScale;
  depth = kPowerUpDepth;
  // The burst goes in a random direction on top of the steady fall by `spd`; `step` takes 0.5 a
  // frame off it until only the fall is left.
  set_speed(2 + static_cast<double>(r.irandom(5)));
  set_direction(r.random(360));
  size = sprite_height() / 2;
  ttt = static_cast<double>(r.irandom(20));
  time = 30 + static_cast<double>(r.irandom(30));
}

void buff_pl::set_field(const std::string& name, double value) {
  if (name == "mode") {
    mode = value;
    image_index = power_up_picture(value);
  } else if (name == "spd") {
    spd = value;
  }
}

void buff_pl::step() {
  World& w = world();
  const GameState& g = gs();

  bounce_off_playfield_sides(*this, g);

  // No power-up lives through the falling-blocks fight.
  if (y > w.room_height() || any_exists(w, kFallingBlocksBoss)) {
    destroy();
    return;
  }

  if (cha_pl* plane = w.collision_circle<cha_pl>(x, y, size, false)) {
    plane->image_alpha = 1;  // ends the weapon's closing blink
    pick_up(*plane);
    destroy();
    return;
  }

  if (speed() > 0) set_speed(std::max(0.0, speed() - 0.5));
  y += spd;
}

void buff_pl::pick_up(cha_pl& plane) {
  World& w = world();
  GameState& g = gs();
  // `mode` is a double because fields are set by name as numbers; rounding gives the whole number
  // that the comparisons and the text key need.
  const int m = static_cast<int>(std::lround(mode));
  if (m == 2) {
    bomb_pickup();
    return;
  }
  const BuffLook* look = look_of(m);
  if (!look) return;  // not a kind: nothing to give

  std::string word = text("text" + std::to_string(m));
  if (is_weapon(m)) {
    plane.mode = m;
    // Assigned, not added: a second weapon restarts the clock, while shield, double score, magnet
    // and machine gun pile their time on what is left.
    plane.mode_t = power_up_weapon_time(g);
    plane.ttt = 0;
    // The new weapon starts clean: no beam of the old one stays on screen.
    w.each<blt7>([](blt7& beam) { beam.destroy(); });
    // The ids must go with the beams, or the plane would keep handles to destroyed ones.
    plane.ins_l = plane.ins_l2 = kNoInstance;
  } else if (m == 0) {
    plane.hp += 1;
  } else if (m == 1) {
    // At level 1 with no skill bonus one pickup gives 270 frames; taken with 100 left, it makes
    // 370.
    plane.shield += 30 * g.upgrade_level[2] + 240 + g.skill[11];
    bool refreshed = false;
    // Bubbles already there get the new total and full opacity, which undoes a closing blink. If
    // the plane's own id no longer finds a bubble, it adopts the first one met, so that it holds a
    // live handle again.
    w.each<buff_shield>([&](buff_shield& bubble) {
      bubble.ttt = plane.shield;
      bubble.image_alpha = 1;
      if (!refreshed && !w.find<buff_shield>(plane.ins_s)) plane.ins_s = bubble.id();
      refreshed = true;
    });
    if (!refreshed) {
      auto* bubble = w.create<buff_shield>(plane.x, plane.y - 2);
      bubble->ttt = plane.shield;
      plane.ins_s = bubble->id();
    }
  } else if (m == 3) {
    const double coins = coin_bag_amount(g);
    g.earn += coins;
    g.gold += coins;
    word += whole(coins) + "!";
  } else if (m == 4) {
    g.double_ += 30 * g.upgrade_level[4] + 240 + g.skill[5];
  } else if (m == 5) {
    g.magnet += 30 * g.upgrade_level[7] + 240 + g.skill[10];
  } else if (m == 6) {
    // Half steps are dropped: levels 2 and 3 both give 330 frames.
    plane.mgun_ttt += 300 + 30 * std::floor(g.upgrade_level[0] / 2);
  }

  sound().play(look->sound);
  streaks(look->streak[0], look->streak[1], look->streak[2]);
  label(word, look->word[0], look->word[1], true);
  buff_flash(w, x, y, look->flash, look->glow[0], look->glow[1], look->glow[2]);
}

void buff_pl::bomb_pickup() {
  World& w = world();
  GameState& g = gs();
  constexpr Color kWord1{238, 165, 22}, kWord2{150, 77, 20};
  // The test is strictly greater, so with capacity 2 a stock of 2 still takes a third bomb and the
  // next one explodes.
  if (g.bomb > bomb_capacity(g)) {
    // The stock is full: this one goes off at once.
    sound().play(snd::big_explosion);
    label(text("text20"), kWord1, kWord2, false);
    sp_ptc_debris_exp(*this, 4, s_flash_blast, 1);
    sp_ptc_debris(*this, 30, kYellow, kRed, kRed, 40);
    w.create<ptc_boom>(w.room_width() / 2, w.room_height() / 2);
    w.create<ptc_shine>(x, y)->ccc = kWhite;
    g.shake = 25;
    return;
  }
  g.bomb += 1;
  if (const TypeDesc* button = kBombButton.get()) {
    const int lit = w.sprites().id_of("s_bt_bomb");
    w.each_instance([&](Instance& b) {
      // Frozen buttons are passed over. The sprite changes only when its lookup succeeded, and the
      // cast to `GameObject` needs the kind test before it.
      if (!b.is_kind_of(*button) || !b.active()) return;
      if (lit >= 0) b.sprite = lit;
      b.image_alpha = 1;
      if (b.is_kind_of(GameObject::desc)) static_cast<GameObject&>(b).set_field("ttt", 30);  // its light-up ring
    });
  }
  sound().play(snd::buff_bomb);
  label(text("text21"), kWord1, kWord2, false);
}

void buff_pl::label(const std::string& word, Color c1, Color c2, bool keep_inside) {
  double lx = x, ly = y;
  if (keep_inside) {
    // Only the x correction is kept; the y result lands in `unused`, so the words stay at the
    // pickup's height.
    double unused = ly;
    place_inside_playfield(gs(), word, lx, unused);
  }
  auto* msg = world().create<trg_words_lit>(lx, ly);
  msg->word = word;
  msg->ccc1 = c1;
  msg->ccc2 = c2;
}

void buff_pl::streaks(Color c1, Color c2, Color c3) {
  World& w = world();
  Random& r = w.rng();
  for (int i = 0; i < 8; ++i) {
    const double sx = x + 60 - static_cast<double>(r.irandom(120));
    const double sy = y + static_cast<double>(r.irandom(100));
    ptc_debris_lt* e = sp_streak(w, sx, sy, 90, 5, 15, -0.1);
    if (ParticleType* t = e->part.type(w)) {
      t->set_color(c1, c2, c3);
      t->xscale = 0.2 + r.random(0.3);
      t->yscale = 4 + static_cast<double>(r.irandom(3));
    }
  }
}

void buff_pl::draw() {
  draw_self();
  ttt += 1;
  if (ttt >= 30 - kTolerance) ttt = 0;
  if (ttt >= 1 - kTolerance && ttt <= 9 + kTolerance) {
    // The glint: an additive copy on top, 9 frames in every 30.
    if (const Sprite* s = sprite_ptr()) {
      SpriteDraw how;
      how.frame = s->frame_for(image_index);
      how.xscale = image_xscale;
      how.yscale = image_yscale;
      how.angle = image_angle;
      how.additive = true;
      world().draw().sprite(*s, x, y, how);
    }
  }
  time -= 1;
  if (time <= 0) {
    World& w = world();
    Random& r = w.rng();
    auto* spark = w.create<ptc_coin_blink>(x - 30 + r.random(60), y - 30 + r.random(60));
    spark->spd = spd;
    time = 30 + static_cast<double>(r.irandom(90));
  }
}

}  // namespace zv
