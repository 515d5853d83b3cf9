#pragma once
// The two ways back used across screens: home (from the pause panel and the first
// run's tips) and back (from the shops and the revive offer), which returns to
// wherever the player came from: home when game-state `goto` is 0, else game over.
#include "core/button.h"

namespace zv {

// Answers in layer 1, the layer of the panels that carry it. Keeps the coins of an
// abandoned run by writing `gold` before it leaves.
struct bt_home : bt_mother {
  ZV_OBJECT(bt_home, bt_mother)
  void create() override;
  void action() override;
  void set_field(const std::string& name, double value) override;
};

// Inside a run it shows the run's variant of its picture.
// Escape or a controller's B presses it.
struct bt_back : bt_mother {
  ZV_OBJECT(bt_back, bt_mother)
  void create() override;
  void step() override;
  void action() override;
  void set_field(const std::string& name, double value) override;
};

}  // namespace zv
