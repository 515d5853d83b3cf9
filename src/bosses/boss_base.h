#pragma once
// The shared boss type: hit points, hit flash and debris tint of the damage contract.
#include "enemies/enemy_base.h"

namespace zv {

struct boss_mother : enemy_mother {
  ZV_OBJECT(boss_mother, enemy_mother)
  double hp = 1, hp_max = 1;
  double hit = 0;
  Color ccc = kWhite;
};

}  // namespace zv
