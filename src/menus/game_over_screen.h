#pragma once
// The game-over screen's controller: lays out the results, the gift-box and coins rows,
// the photo button and the start button with its companions, and answers every touch
// with a few sparks.
#include "core/game.h"

namespace zv {

struct trg_over : GameObject {
  ZV_OBJECT(trg_over, GameObject)
  double ttt = 300;  // seconds the active bonus card lasts

  void create() override;
  void step() override;
  void draw() override;
};

}  // namespace zv
