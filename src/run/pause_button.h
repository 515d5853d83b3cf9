#pragma once
// The pause button at the top right of a run: acts the moment it is touched, in any
// layer, and opens the pause menu by itself when the app comes back from the background.
#include "core/button.h"

namespace zv {

constexpr double kPauseButtonY = 85;

struct bt_pause : bt_mother {
  ZV_OBJECT(bt_pause, bt_mother)
  void create() override;
  void pressed() override;
  void released() override {}
  void step() override;
};

}  // namespace zv
