#pragma once
// The pause menu of a run: opening it freezes the fight (monsters, the plane's bullets,
// power-ups, the plane, the run controllers, boss encounters and bosses) and lays out
// resume, home, sound, the bomb-side switch, the volumes and the sensitivity slider in
// layer 1.
// Resuming thaws everything and starts the 20-frame lead-in at 15 frames a second,
// which the run controller counts down and draws.
#include "core/button.h"
#include "core/screen_widget.h"

namespace zv {

constexpr double kLeadInFrames = 20;
constexpr int kLeadInSpeed = 15;

// Freezes the run and opens the menu in `layer` (1; the guided tips keep their own 4).
void open_pause_menu(Game& g, double layer = 1);
// Thaws the run, closes the menu and gives the pause button back.
void resume_from_pause(Game& g);

// Closes the menu and starts the lead-in, when a press is released on it or on
// Escape, P, Enter or a controller's start or A; layer 1.
struct bt_resume : bt_mother {
  ZV_OBJECT(bt_resume, bt_mother)
  long opened_at = -1;
  void create() override;
  void step() override;
  void action() override;
};

// The board above the controls of the pause menu and the settings panel.
struct ui_staff : ui_mother {
  ZV_OBJECT(ui_staff, ui_mother)
  void create() override;
};

}  // namespace zv
