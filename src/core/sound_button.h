#pragma once
// The sound switch of the pause menu and the settings panel: acts at once when
// pressed, only while layer 1 is open.
#include "core/button.h"

namespace zv {

struct bt_sound : bt_mother {
  ZV_OBJECT(bt_sound, bt_mother)
  void create() override;
  void pressed() override;
  void released() override {}
  void step() override {}
};

}  // namespace zv
