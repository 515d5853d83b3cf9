#pragma once
// The rate button of the home and game-over screens: it sends the player to the
// game's store page, and thanks them once when they come back from it after long
// enough to have rated. Until then, after a run worth more than a few points, it
// flickers for a while to be noticed.
#include <string>

#include "core/button.h"

namespace zv {

constexpr double kRateFlickerFrames = 615;
constexpr double kRateFlickerMinScore = 300;
constexpr double kRateThanksAfterMs = 20000;

struct bt_rate : bt_mother {
  ZV_OBJECT(bt_rate, bt_mother)
  double rate = kRateFlickerFrames;  // flicker frames left
  double earn = 0;                   // 1 once pressed
  double time = 0;                   // milliseconds at the press
  double yyy = 0;
  std::string txt3;

  void create() override;
  void action() override;
  void draw() override;
};

}  // namespace zv
