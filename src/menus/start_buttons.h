#pragma once
// The start button of the home and game-over screens and the row of companions it
// puts around itself. The companions lead to screens of their own; until a screen
// exists its button only sinks and clicks. (The boss-mode and level-choose buttons
// live with their screens: menus/boss_mode_menu.h, menus/level_choose.h.)
#include "core/button.h"

namespace zv {

// Starts a normal run from the first stage; Enter or a controller's A presses it.
struct bt_start : bt_mother {
  ZV_OBJECT(bt_start, bt_mother)
  void create() override;
  void step() override;
  void action() override;
};

}  // namespace zv
