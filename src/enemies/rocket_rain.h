#pragma once
// The rocket rain: a spawner that sounds the alarm, lights a warning along the top edge
// and drops rockets at random across the playfield until its count runs out; each rocket
// speeds up as it falls and trails a flame. A rocket that reaches the bottom is harmless
// to the chain.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

struct trg_rocket : GameObject {
  ZV_OBJECT(trg_rocket, GameObject)
  double times = 10;  // rockets left to release: 10 x (1 + L/20), so that many rounded up
  void create() override;
  void step() override;
  void draw() override {}
};

struct pl_roket : enemy_cha_mother {
  ZV_OBJECT(pl_roket, enemy_cha_mother)
  double sss = 25;  // top falling speed
  void create() override;
  void step() override;
  void destroyed() override;
};

}  // namespace zv
