/*
 * Carries a monster from damage to reward. step() counts down, checks the edges and runs the blast
 * and saw tests, which take hp or call destroy(); destroyed() then chooses between kill(), which
 * pays score, coins, combo and power-ups, and escape(), which ends the combo. The tests set hit
 * and draw() uses it up. The drop rules are free functions, so they need no monster to run.
 */
#include "enemies/enemy_base.h"

#include <algorithm>
#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/named_type.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "run/score_hud.h"
#include "core/spawn.h"

namespace zv {

namespace {

constexpr Color kDarkRed{111, 4, 2};
constexpr Color kFlashTint{255, 100, 100};

double half_width(const Instance& m) { return std::abs(m.sprite_width()) / 2; }
double half_height(const Instance& m) { return std::abs(m.sprite_height()) / 2; }

// The laser emitter stays on its rail when sawn.
const NamedType kLaserEmitter("pl_laser");
bool pushed_by_saw(const Instance& m) {
  const TypeDesc* laser = kLaserEmitter.get();
  return !(laser && m.is_kind_of(*laser));
}

}  // namespace

void damage_picture(Instance& m, double hp, double hp_max) { apply_damage_look(m, hp, hp_max); }

ptc_exp_self* death_flash(const Instance& m, double size) {
  auto* flash = m.world().create<ptc_exp_self>(m.x, m.y);
  flash->sprite = m.sprite;
  flash->image_index = m.image_index;
  flash->image_angle = m.image_angle;
  flash->image_xscale = m.image_xscale;
  flash->image_yscale = m.image_yscale;
  flash->size = size;
  return flash;
}

bool in_kill_zone(double x, double y) {
  return approx_le(std::abs(x - kRoomCentre), 360) && y < kRoomHeight && y > -100;
}

const char* coin_kind(double combo) {
  switch (combo_tier(combo)) {
    case 1: return "coin";
    case 2: return "coin1";
    default: return "coin2";
  }
}

int kill_coin_count(Game& g, double sc) {
  Random& r = g.world->rng();
  // For sc 10 the top is 4.3, so 0 to 4 coins; with card 3 it is 5.93, so 0 to 5.
  double top = g.gs.card == 3 ? 2.6 + sc / 3 : 1.8 + sc / 4;
  return static_cast<int>(std::floor(r.random(top)));
}

void drop_coins(Game& g, double x, double y, int n, double combo) {
  const char* kind = coin_kind(combo);
  for (int i = 0; i < n; ++i) spawn(g, kind, x, y);
}

int powerup_kind(Game& g, int a, int b) {
  World& w = *g.world;
  // Kind 6 is rolled before the plane is looked up, so it can drop with no plane alive.
  if (one_in(w, a)) return 6;
  cha_pl* plane = w.first<cha_pl>();
  if (!plane || !one_in(w, b)) return -1;
  const long upper = g.gs.card == 5 ? 4 : 5;
  // Level 1 gives 5 and level 5 gives 3, so a higher upgrade makes the low-hp roll likelier; at 1
  // or less it always succeeds.
  const double divisor = 5 - std::ceil((g.gs.upgrade_level[6] - 1) / 2);
  const bool low = plane->hp < 5 && (divisor <= 1 || one_in(w, static_cast<int>(std::min(divisor, 1e6))));
  // Kind 0 comes up only on the low roll; the other range starts at 1.
  return static_cast<int>(low ? w.rng().irandom(upper) : w.rng().irandom_range(1, upper));
}

void powerup_roll(Game& g, double x, double y, int a, int b) {
  const int kind = powerup_kind(g, a, b);
  if (kind < 0) return;
  const double k = kind;
  spawn(g, "buff_pl", x, y, {{"mode", k}, {"image_index", k}});
}

void boss_smoke(Game& g, double x, double y, int rate) {
  Random& r = g.world->rng();
  // irandom counts 0 too, so a rate of 9 smokes 2 times in 10 and, in a separate roll, sparks 1
  // time in 10.
  if (r.irandom(rate) < 2) spawn(g, "ptc_smoke", x, y);
  if (r.irandom(rate) == 0) sp_ptc_debris_laser(*g.world, 1, kWhite, kYellow, kOrange, 0, 359, x, y);
}

void enemy_cha_mother::step() {
  if (ttt > 0) ttt -= 1;
  const GameState& s = gs();
  // The top is left out, so a monster above the room can still come in.
  if (x > s.edge_r || x < s.edge_l || y > kRoomHeight) {
    destroy();
    return;
  }
  if (explosion_test()) return;
  saw_test();
}

bool enemy_cha_mother::explosion_test(int burst, double burst_speed, const BurstColours& colours,
                                      bool big_debris) {
  if (!(y > 10)) return false;
  World& w = world();
  ptc_boom* boom = w.collision_circle<ptc_boom>(x, y, half_width(*this), false);
  if (!boom) return false;
  // A blast equal to hp destroys. A survivor loses atp again on each step that finds it still
  // touching the blast.
  if (hp > boom->atp) {
    hp -= boom->atp;
    hit = 2;
    damage_picture(*this, hp, hp_max);
    if (big_debris) maybe_debris_big(w, x, y, ccc, 11);
    sp_ptc_debris(*this, burst, colours.c1, colours.c2, colours.c3, burst_speed);
    return false;
  }
  destroy();
  return true;
}

bool enemy_cha_mother::saw_test(double damage, double push, const BurstColours& colours, double burst_speed) {
  if (!(y > 10)) return false;
  World& w = world();
  const double hw = half_width(*this), hh = half_height(*this);
  if (!w.collision_rectangle<blt2>(x - hw, y - hh, x + hw, y + hh, false)) return false;
  raise_shake(gs(), 3);
  if (hp > damage) {
    // Armour (block 1) spares hp, flash and push; the shake and the sparks still come.
    if (block != 1) {
      hit = 3;
      hp -= damage;
      damage_picture(*this, hp, hp_max);
      if (pushed_by_saw(*this)) y -= push;
    }
    sp_ptc_debris(*this, 2, colours.c1, colours.c2, colours.c3, burst_speed);
    return false;
  }
  destroy();
  return true;
}

void enemy_cha_mother::draw() {
  draw_self();
  if (block == 1) return;
  // The tint set here shows on the next draw, since draw_self() has already run: hit 3 gives two
  // tinted frames, hit 2 gives one.
  if (hit > 0) {
    hit -= 1;
    image_blend = hit > 0 ? kFlashTint : kWhite;
  }
  if (sc > 5 && hp_max > 0) {
    const double top = y + half_height(*this) + 10;
    const double left = x - 40;
    // Half of hp_max left draws 40 of the 80 units; the floor at 0 keeps a negative hp from
    // drawing the bar leftwards.
    const double len = 80 * std::max(0.0, hp / hp_max);
    world().draw().rect(left, top, left + len, top + 5, kRed, 1, false);
  }
}

void enemy_cha_mother::destroyed() {
  // Position alone decides: hp is not read, so a destroy() from any cause ends in one of these
  // two.
  if (in_kill_zone(x, y)) kill();
  else escape();
}

void enemy_cha_mother::kill() {
  Game& g = game();
  GameState& s = g.gs;
  World& w = world();
  Random& r = w.rng();
  // Coins go by the combo as it stood before this kill raises it.
  const double combo_before = s.combo;
  s.font_t = 1.6;
  s.score += kill_score(s, sc);
  if (block == 0) {
    drop_coins(g, x, y, kill_coin_count(g, sc), combo_before);
    death_flash(*this, sc * 4 + 20);
    // Only an ordinary kill moves the chain, so only it can announce a multiple of 50.
    raise_combo(g, x, y, true);
  }
  // Past a side edge the kill has still paid its score and coins, but it gets no sound, debris or
  // power-up.
  if (!(x >= s.edge_l && x <= s.edge_r)) return;
  if (sc >= 5) {
    sound().play(sc > 6 ? snd::big_explosion : snd::enemy_explosion);
    powerup_roll(g, x, y, 8, 3);
    sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(2, 3)), s_flash_kill, 0.5);
    sp_ptc_debris(*this, 15, kCyan, kPurple, kMagenta, 15);
    for (long i = 0, n = r.irandom_range(1, 2); i < n; ++i) throw_debris_big(w, x, y, 20, ccc, 5);
  } else {
    sound().play(snd::enemy_explosion);
    sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.3);
    sp_ptc_debris(*this, 10, kCyan, kBlue, kPurple, 10);
    if (one_in(w, 2)) throw_debris_big(w, x, y, 10, ccc, 2);
  }
}

void enemy_cha_mother::escape(bool keep_in_view) {
  GameState& s = gs();
  s.combo = 0;
  std::string words = game().text("enemy_cha_mother", "text1");
  // Copies, because place_inside_playfield may move them and the monster's own position must stay.
  double mx = x, my = y;
  if (keep_in_view) place_inside_playfield(s, words, mx, my);
  auto* m = world().create<trg_words_lit>(mx, my);
  m->word = words;
  m->ccc1 = kRed;
  m->ccc2 = kDarkRed;
}

}  // namespace zv
