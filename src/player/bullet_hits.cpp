/*
 * Turns a bullet's damage into changes on a monster or boss: a target whose hp the damage covers
 * is destroyed, otherwise hp may drop and the damage look is updated. Both kinds share
 * apply_damage_look, and for a boss its result also triggers the stage burst. The hp comparisons
 * are approximate, so a tiny rounding remainder does not keep a target alive.
 */
#include "player/bullet_hits.h"

#include <algorithm>

#include "core/game_colors.h"
#include "core/game_state.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {

// Flash, look and knock-back of a hit that did not destroy.
void show_hit(enemy_cha_mother& m, double k, bool flash) {
  if (flash) m.hit = 3;
  apply_damage_look(m, m.hp, m.hp_max);
  if (m.back == 1 && k != 0) {
    m.y -= k;
    m.world().moved(&m);
  }
}

}  // namespace

// With hp_max 90, hp 60 gives frame 1 and hp 30 gives frame 2; at 61 the frame stays as it is.
bool apply_damage_look(Instance& target, double hp, double hp_max) {
  double frame = target.image_index;
  if (approx_le(hp, hp_max / 3)) frame = 2;
  else if (approx_le(hp, 2 * hp_max / 3)) frame = 1;
  if (frame <= target.image_index) return false;
  target.image_index = frame;
  return true;
}

bool hit_monster(enemy_cha_mother& m, HitRule rule, double d, double k) {
  const bool solid = m.block == 1;
  // In each case a break leads to the destruction below the switch, while a surviving target
  // returns false directly.
  switch (rule) {
    case HitRule::A:
      if (approx_le(m.hp, d)) break;
      m.hp -= d;
      if (!solid) show_hit(m, k, true);
      return false;
    case HitRule::B:
      if (approx_le(m.hp, d)) break;
      if (!solid) {
        m.hp -= d;
        show_hit(m, k, true);
      }
      return false;
    case HitRule::C:
      if (approx_le(m.hp, d)) break;
      m.hp -= d;
      show_hit(m, k, !solid);
      return false;
    case HitRule::D:
      // Tested before hp, so a blocking target survives even a lethal hit, unlike under rule B.
      if (m.block != 0) return false;
      if (approx_le(m.hp, d)) break;
      m.hp -= d;
      show_hit(m, k, true);
      return false;
  }
  m.destroy();
  return true;
}

bool hit_boss(boss_mother& b, double d, double flash, bool burst) {
  if (approx_le(b.hp, d)) {
    b.destroy();
    return true;
  }
  b.hp -= d;
  b.hit = flash;
  // With hp_max 300 and frame 0, a hit from 210 to 190 changes the look and bursts; the next one
  // to 170 does not.
  if (apply_damage_look(b, b.hp, b.hp_max) && burst) boss_dead(b);
  return false;
}

void boss_dead(boss_mother& b) {
  World& w = b.world();
  raise_shake(game_of(b).gs, 10);
  sp_ptc_debris_exp(b, 3, s_flash_blast, 0.6);
  sp_ptc_debris(b, 25, kYellow, kOrange, kRed, 25);
  // n is drawn once in the initialiser; in the condition it would be rolled again on every pass.
  for (long i = 0, n = 5 + w.rng().irandom(3); i < n; ++i) throw_debris_big(w, b.x, b.y, 20, b.ccc);
}

// A weaker request never lowers a running shake: 25 stays 25 when 10 is asked for.
void raise_shake(GameState& gs, double n) { gs.shake = std::max(gs.shake, n); }

bool one_in(World& w, int n) { return w.rng().irandom(n - 1) == 0; }

void maybe_debris_big(World& w, double x, double y, Color ccc, int chance) {
  if (one_in(w, chance)) throw_debris_big(w, x, y, 20, ccc);
}

}  // namespace zv
