#pragma once
// The short-lived music controller: each screen with music creates one; it fades the
// other tracks out, starts the screen's track after `ttt` frames, then removes itself.
#include "core/game.h"

namespace zv {

struct trg_bgm : GameObject {
  ZV_OBJECT(trg_bgm, GameObject)
  double mode = 0;  // 0 home, 1 fight, 2 boss, 3 shop, 4 game over
  double ttt = 0;   // frames until the track starts

  void create() override;
  void step() override;
};

}  // namespace zv
