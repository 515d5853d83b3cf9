#pragma once
// The coins row of the game-over screen: after a run that earned coins, and while a
// rewarded advert is ready, touching the band offers to pay the run's coins once more.
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "menus/offer_rows.h"

namespace zv {

struct ui_board_green : board_band {
  ZV_OBJECT(ui_board_green, board_band)
  void create() override;
  void pressed() override;
};

struct ui_board_green_text : ui_mother {
  ZV_OBJECT(ui_board_green_text, ui_mother)
  double ttt = 0;  // the icon's wiggle
  std::string txt0, txt1;

  void create() override;
  void draw() override;
  void reload_texts() override;
};

// The doubling can be offered: an advert is ready, no overlay is open, the run earned coins.
bool coins_offer_open(const GameState& s);

}  // namespace zv
