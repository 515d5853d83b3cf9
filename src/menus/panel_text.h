#pragma once
// Texts of the menu panels: centred on their anchor over a shadow copy that lies
// lower by a drop that depends on the text layout, shrunk to fit a width.
#include <string>

#include "core/game.h"
#include "engine/color.h"

namespace zv {

// The drop of the shadow: `latin` in layout 0, `cjk` in layout 1.
double shadow_drop(const GameState& gs, double latin, double cjk);

// `s` centred at (x, y) at `scale` in `ink`, over `shadow` `drop` units lower, made
// smaller when it would be wider than `max_width` (0: no limit).
void draw_panel_text(GameObject& o, double x, double y, const std::string& s, double scale, Color ink, Color shadow,
                     double drop, double max_width = 0);

}  // namespace zv
