#pragma once
// The bomb button's cooldown overlay `bt_bomb_alpha`: a clock over the button that fills
// in eight stages of 150 frames (pictures s_bt_bomb_alpha, then s_bt_bomb_alpha1..7)
// and goes when the cooldown ends. It follows the `left` setting like the button.
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

constexpr double kBombStageFrames = 150;

struct bt_bomb_alpha : ui_mother {
  ZV_OBJECT(bt_bomb_alpha, ui_mother)
  double ttt = 0;   // frames since the bomb was fired
  double left = -1;
  InstanceId button = kNoInstance;  // the button it covers

  void create() override;
  void step() override;
};

}  // namespace zv
