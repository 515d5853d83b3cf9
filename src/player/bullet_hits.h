#pragma once
// The bullets' side of the damage contract: how a hit of damage d and knock-back k
// changes a monster's fields under each of the four rules, how a hit changes a boss,
// and the small pieces every hit shares.
#include "bosses/boss_base.h"
#include "enemies/enemy_base.h"

namespace zv {

struct GameState;
class World;

enum class HitRule {
  A,  // destroys at hp <= d; solid targets (block 1) lose hp but show nothing
  B,  // destroys at hp <= d; a solid target with more hp takes nothing
  C,  // hurts solid targets too, flash only on non-solid ones
  D,  // only ordinary targets (block 0) are touched at all
};

// Applies the rule; true when the target was destroyed.
bool hit_monster(enemy_cha_mother& m, HitRule rule, double d, double k);

// Destroys the boss at hp <= d, else takes d, flashes `flash` frames and updates its look;
// a change of look runs boss_dead unless `burst` is false. True when destroyed.
bool hit_boss(boss_mother& b, double d, double flash, bool burst = true);

// The damage look of a target: frame 2 at a third of hp_max or less, else frame 1 at
// two thirds or less; never back to a less damaged look. True when the frame changed.
bool apply_damage_look(Instance& target, double hp, double hp_max);

// The boss's damage-stage burst: shake, flashes, debris and 5 to 8 chunks.
void boss_dead(boss_mother& b);

// Shake rises to at least n.
void raise_shake(GameState& gs, double n);

// With chance 1 in `chance`, a chunk within 20 units of (x, y) in the victim's tint.
void maybe_debris_big(World& w, double x, double y, Color ccc, int chance);

// True with chance 1 in n.
bool one_in(World& w, int n);

}  // namespace zv
