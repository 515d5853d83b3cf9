#pragma once
// The drag-sensitivity slider of the pause menu and the settings panel: a track
// 266 units long from the panel's x, and a knob that follows the finger along it.
// Letting go sets `ctrl` from 1 (left end) to 3 (right end), not rounded, and saves it.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "core/slider_track.h"

namespace zv {

constexpr double kSliderStep = kSliderLength / 2;  // track units per unit of `ctrl`

// The knob's x on a track starting at `left_end` for a sensitivity, kept on the track.
double knob_x_for(double left_end, double ctrl);

// The track and its caption; creates its knob.
struct ui_ctrl_pannel : ui_mother {
  ZV_OBJECT(ui_ctrl_pannel, ui_mother)
  std::string word;
  void create() override;
  void draw() override;
};

// The knob: takes a press only in layer 1, follows that finger along the track.
struct ui_ctrl_bt : ui_mother {
  ZV_OBJECT(ui_ctrl_bt, ui_mother)
  double press = 0;
  double xxx = 0;  // the track's left end

  void create() override;
  void pressed() override;
  void step() override;

 private:
  int touch = -1;
};

}  // namespace zv
