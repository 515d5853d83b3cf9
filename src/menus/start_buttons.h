#pragma once
// The start button of the home and game-over screens and the row of companions it
// puts around itself. The companions lead to screens of their own; until a screen
// exists its button only sinks and clicks.
#include "core/button.h"

namespace zv {

// Starts a normal run from the first stage.
struct bt_start : bt_mother {
  ZV_OBJECT(bt_start, bt_mother)
  void create() override;
  void action() override;
};

struct bt_start_boss : bt_mother {
  ZV_OBJECT(bt_start_boss, bt_mother)
  void create() override;
};

struct bt_lv_skip : bt_mother {
  ZV_OBJECT(bt_lv_skip, bt_mother)
  void create() override;
};

struct bt_shop_up : bt_mother {
  ZV_OBJECT(bt_shop_up, bt_mother)
  void create() override;
};

}  // namespace zv
