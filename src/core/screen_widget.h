#pragma once
// Screen widgets: everything a screen shows the player over the playfield (buttons,
// boards, the title, counters, the heads-up widgets). The photo gallery and the
// settings panel hide them all while they are open; the freeze panel of a boss
// fight deactivates them. An overlay creates its own widgets after hiding the
// screen's, so it never hides itself.
#include "core/game.h"
#include "core/widget_depth.h"

namespace zv {

struct ui_mother : GameObject {
  ZV_OBJECT(ui_mother, GameObject)
  // Above the playfield unless the widget places itself.
  ui_mother() { depth = ui_depth(0); }
  bool opaque() const;
};

// Every live screen widget gets opacity 0 (hide) or 1 (show).
void hide_screen_widgets(World& w);
void show_screen_widgets(World& w);

}  // namespace zv
