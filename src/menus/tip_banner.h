#pragma once
// The banner of runs: FEVER and SUPER at combos of 50 and 100, the boss's name and the
// boss-stage warning. Shows its picture for `ttt` frames, blinking during the last 15.
#include "core/game.h"
#include "core/screen_widget.h"

namespace zv {

struct ui_tip_game : ui_mother {
  ZV_OBJECT(ui_tip_game, ui_mother)
  double ttt = 60;
  void create() override;
  void draw() override;
  void set_field(const std::string& name, double value) override;
};

}  // namespace zv
