#include "enemies/thief.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr double kScale = 5;
constexpr double kRunSpeed = 3;
constexpr double kEscapeMargin = 50;  // beyond an edge by this much it is gone
constexpr double kHpPerCoin = 5;
constexpr int kSack = 15;

}  // namespace

void pl_thief::create() {
  hp = hp_max = hp_now = 100;
  sc = 10;
  block = 0;
  back = 0;
  hit = 0;
  ccc = kRed;
  sprite = world().sprites().id_of("s_thief");
  image_speed = 0;
  image_yscale = kScale;
  // The picture runs to the left; mirrored when it runs right.
  const bool from_left = x < kRoomCentre;
  image_xscale = from_left ? -kScale : kScale;
  set_hspeed(from_left ? kRunSpeed : -kRunSpeed);
  sound().play(snd::thief_appear);
}

void pl_thief::step() {
  if (explosion_test()) return;
  if (saw_test(3, 0)) return;
  const GameState& s = gs();
  if (start > 0) {
    start -= 2;
  } else if (approx_ge(x, s.edge_r + kEscapeMargin) || approx_le(x, s.edge_l - kEscapeMargin)) {
    bonus = 0;
    destroy();
    return;
  }
  spill();
}

// Damage beyond the last whole 5 points is not carried over to the next spill.
void pl_thief::spill() {
  const double lost = hp_now - hp;
  if (!approx_ge(lost, kHpPerCoin)) return;
  int n = static_cast<int>(std::floor(lost / kHpPerCoin + kTolerance));
  if (gs().card == 3) n *= 2;
  drop_coins(game(), x, y, n, gs().combo);
  coins += n;
  sound().play(snd::coin_spill);
  hp_now = hp;
}

void pl_thief::destroyed() {
  if (approx_ne(bonus, 1)) return;  // it got away
  Game& g = game();
  GameState& s = g.gs;
  Random& r = world().rng();
  drop_coins(g, x, y, s.card == 3 ? 2 * kSack : kSack, s.combo);
  s.score += chain_kill_score(s, sc);
  death_flash(*this, 60);
  raise_chain_combo(g, x, y);
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(3, 4)), s_flash_kill, 0.4);
  sp_ptc_debris(*this, 12, kYellow, kOrange, kRed, 15);
  sound().play(snd::big_explosion);
  sound().play(snd::coin_spill);
}

}  // namespace zv
