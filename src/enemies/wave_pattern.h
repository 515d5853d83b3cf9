#pragma once
// The wave pattern: a fixed 700-frame round of baby columns, fly pairs, two bat swarms
// from the sides and a pair of fan skulls, repeated for as long as it lives.
#include "core/game.h"

namespace zv {

struct trg_mode : GameObject {
  ZV_OBJECT(trg_mode, GameObject)
  static constexpr long kCycle = 700;
  long frame_no = 0;  // frames since creation; the cycle's frame is frame_no mod 700

  void step() override;
  void draw() override {}
};

}  // namespace zv
