#pragma once
// The way into the garage from the home, game-over and upgrade screens. While a plane
// newly won from a boss waits in the garage it flashes once when it appears and says so
// under itself.
#include "core/button.h"

namespace zv {

struct bt_shop_garage : bt_mother {
  ZV_OBJECT(bt_shop_garage, bt_mother)
  double ttt = 0;   // flash frames left, counted in threes from 42
  double ccc = 0;   // label colour: 0 orange, 1 yellow
  double ttt1 = 0;  // label blink clock
  std::string txt0;

  void create() override;
  void step() override;
  void draw() override;
  void action() override;
  void reload_texts() override { txt0 = text("text0"); }
};

constexpr double kEntryFlashStart = 42;

// The one-time flash of an entry button: an orange square of half side 4t under a
// yellow one of half side 3t, at opacity 1 - t/60.
void draw_entry_flash(Draw& d, double x, double y, double t);

}  // namespace zv
