#pragma once
// What the two shop entry buttons share: when one appears while there is news behind it
// (an affordable upgrade, a newly won plane) it flashes once, and while the news lasts it
// says so under itself, blinking orange and yellow.
#include <string>

#include "core/button.h"

namespace zv {

constexpr double kEntryFlashStart = 42;

struct shop_entry_button : bt_mother {
  ZV_OBJECT(shop_entry_button, bt_mother)
  double ttt = -1;  // flash frames left, counted in threes from 42
  double ccc = 0;   // label colour: 0 orange, 1 yellow
  double ttt1 = 0;  // label blink clock
  std::string txt0;

  void step() override;
  void draw() override;
  void reload_texts() override { txt0 = text("text0"); }

  // There is news behind the button.
  virtual bool news() const { return false; }

 protected:
  // Picture, texts and the flash, for a kind's create().
  void set_up(const char* picture);
};

// The one-time flash of an entry button: an orange square of half side 4t under a
// yellow one of half side 3t, at opacity 1 - t/60.
void draw_entry_flash(Draw& d, double x, double y, double t);

}  // namespace zv
