#pragma once
// The keys and buttons a desktop player has, on one panel in layer 1 over the hidden
// widgets: shown once on the home screen after the first launch's tutorial, and from
// the settings panel's keyboard key, which it replaces while open and gives back.
#include <string>

#include "core/button.h"
#include "core/screen_widget.h"

namespace zv {

constexpr int kControlRows = 6;

// `from_settings`: closing it opens the settings panel again.
void open_controls_panel(Game& g, bool from_settings);
void close_controls_panel(Game& g);

struct ui_controls : ui_mother {
  ZV_OBJECT(ui_controls, ui_mother)
  double back = 0;  // 1: back to the settings panel
  std::string heading;
  std::string keys[kControlRows], action[kControlRows];
  void create() override;
  void draw() override;
};

// Closes it, also on Escape or Enter; layer 1.
struct bt_controls_ok : bt_mother {
  ZV_OBJECT(bt_controls_ok, bt_mother)
  void create() override;
  void step() override;
  void action() override { close_controls_panel(game()); }
};

// On the settings panel; layer 1.
struct bt_controls : bt_mother {
  ZV_OBJECT(bt_controls, bt_mother)
  void create() override;
  void action() override;
};

}  // namespace zv
