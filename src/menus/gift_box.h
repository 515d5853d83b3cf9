#pragma once
// The gift-box row of the game-over screen and the box it opens. The box can be opened
// once every three hours of wall-clock time (or at once after a rewarded advert); the
// box opens the overlay layer, shakes its lid off and reveals a bonus card.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "menus/offer_rows.h"

namespace zv {

constexpr long kGiftWaitSeconds = 10800;

// Seconds left before the box is ready, 0 when it is; `prize` is when it was last opened.
long gift_wait_left(double prize, double now);
// The wait as hours, minutes and seconds: "2:05:09".
std::string gift_wait_text(long seconds);

// The band under the row.
struct ui_board_blue : board_band {
  ZV_OBJECT(ui_board_blue, board_band)
  void create() override;
};

struct ui_board_blue_text : ui_mother {
  ZV_OBJECT(ui_board_blue_text, ui_mother)
  double ttt = 0;  // the icon's wiggle
  std::string txt0, txt1, txt3, txt4;

  void create() override;
  void pressed() override;
  void draw() override;
  void reload_texts() override;
  bool ready() const { return image_index < 0.5; }
};

struct ui_box : ui_mother {
  ZV_OBJECT(ui_box, ui_mother)
  double ttt = 0;
  void create() override;
  void step() override;
  void destroyed() override;

 private:
  bool card_shown = false;
  double card_before = 0;  // kept when no card widget could be shown
};

// The lid: hops on the box, then flies off.
struct ui_box_cap : ui_mother {
  ZV_OBJECT(ui_box_cap, ui_mother)
  double ttt = 0;
  double rise = 30;
  void create() override;
  void step() override;
};

}  // namespace zv
