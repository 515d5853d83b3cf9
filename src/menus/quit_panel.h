#pragma once
// Quitting from the home screen, a desktop convention: a key at the top right (and
// Escape) opens a confirmation in layer 1 over the hidden widgets. Confirming (or
// Enter) asks the app to end the session after the frame; the other answer (or
// Escape) closes the panel.
#include <string>

#include "core/button.h"
#include "core/screen_layout.h"
#include "core/screen_widget.h"
#include "menus/card_strip.h"

namespace zv {

void open_quit_panel(Game& g);
void close_quit_panel(Game& g);

// The key's place on the home screen: under the card strip, so a running card's
// band never runs beneath it.
constexpr double kQuitKeyX = kRoomCentre + 280;
constexpr double kQuitKeyY = kCardStripBottom + 55;

// The key on the home screen; layer 0.
struct bt_quit : bt_mother {
  ZV_OBJECT(bt_quit, bt_mother)
  void create() override;
  void step() override;
  void action() override { open_quit_panel(game()); }
};

// The panel: the question and what is kept.
struct ui_quit_panel : ui_mother {
  ZV_OBJECT(ui_quit_panel, ui_mother)
  std::string txt0, txt1;
  void create() override;
  void draw() override;
};

// Its two answers; `yes` 1 quits.
struct bt_quit_answer : bt_mother {
  ZV_OBJECT(bt_quit_answer, bt_mother)
  double yes = 0;
  std::string word;
  void create() override;
  void step() override;
  void action() override;
  void draw() override;
};

}  // namespace zv
