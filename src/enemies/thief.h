#pragma once
// The thief: a tough runner that crosses the screen sideways at a fixed height, spills a
// coin for every 5 hit points it loses and pays a sack of coins when brought down. One
// that gets away beyond the far edge takes its sack with it and leaves the chain alone.
#include "enemies/enemy_base.h"

namespace zv {

struct pl_thief : enemy_cha_mother {
  ZV_OBJECT(pl_thief, enemy_cha_mother)
  double start = 50;   // grace while it enters from beyond the edge, lowered by 2 a frame
  double bonus = 1;    // 1 while bringing it down still pays
  double hp_now = 0;   // hit points at the last coin spill
  double coins = 0;    // coins spilled while running

  void create() override;
  // Replaces the shared step: blasts, saws without a push, the escape and the spill.
  void step() override;
  void destroyed() override;

 private:
  void spill();
};

}  // namespace zv
