#pragma once
// The type tree of everything hostile and the fields through which the plane's
// bullets, blasts and saws hurt a monster (the damage contract).
#include "core/game.h"
#include "engine/color.h"

namespace zv {

// Everything that hurts the plane on contact.
struct enemy_mother : GameObject {
  ZV_OBJECT(enemy_mother, GameObject)
  double block = 0;  // 0 ordinary (destroyed by touching the plane), 1 armoured, 2 sturdy part
};

// The shared monster behaviour; the plane's bullets test hits against this type.
struct enemy_cha_mother : enemy_mother {
  ZV_OBJECT(enemy_cha_mother, enemy_mother)
  double hp = 1, hp_max = 1;
  double sc = 1;    // score value and size class
  double ttt = 0;   // attack countdown
  double hit = 0;   // hit-flash frames
  double back = 0;  // 1: knocked back by bullet hits
  Color ccc = kWhite;
};

// The shared enemy-bullet behaviour.
struct enemy_blt_mother : enemy_mother {
  ZV_OBJECT(enemy_blt_mother, enemy_mother)
};

}  // namespace zv
