#pragma once
// The falling-blocks boss's first-time tip: a panel that holds the whole fight still and
// explains how to steer the pieces. It cannot be dismissed in its first 15 frames, so the
// touch that was steering the plane does not close it unread.
#include <string>

#include "core/game.h"

namespace zv {

struct ui_tip_tetris : GameObject {
  ZV_OBJECT(ui_tip_tetris, GameObject)
  double ttt = 15;  // frames before it can be dismissed
  std::string txt0;
  // txt0 fitted to its box, made again when the text changes.
  std::string shown, shown_of;
  double shown_scale = 2;

  void create() override;
  void draw() override;
  void reload_texts() override { txt0 = text("text0"); }
};

}  // namespace zv
