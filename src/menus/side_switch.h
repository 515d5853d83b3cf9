#pragma once
// The bomb-side switch of the pause menu and the settings panel: its picture faces the
// side of the bomb button (`left`: -1 left, 1 right); a press released on it flips the
// side and saves it. It centres itself wherever it is created.
#include "core/button.h"

namespace zv {

struct bt_left : bt_mother {
  ZV_OBJECT(bt_left, bt_mother)
  void create() override;
  void action() override;
};

}  // namespace zv
