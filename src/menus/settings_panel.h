#pragma once
// The settings panel of the home and game-over screens, in layer 1: music and effects
// volumes, sensitivity slider, bomb-side switch, language and sound buttons, the restore button and the
// back button, under the title board. The screen's widgets are hidden meanwhile.
#include "core/button.h"

namespace zv {

void open_settings_panel(Game& g);
void close_settings_panel(Game& g);

// Opens the panel; layer 0.
struct bt_setting : bt_mother {
  ZV_OBJECT(bt_setting, bt_mother)
  void create() override;
  void action() override { open_settings_panel(game()); }
};

// Closes the panel, also on Escape; layer 1.
struct bt_back2 : bt_mother {
  ZV_OBJECT(bt_back2, bt_mother)
  void create() override;
  void step() override;
  void action() override { close_settings_panel(game()); }
};

}  // namespace zv
