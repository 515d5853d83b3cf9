#pragma once
// The board the menus' own panels are drawn on: deep navy, a cyan edge and a
// magenta glow just inside it, like the buttons' frames.
#include "engine/color.h"

namespace zv {

class Draw;

constexpr Color kPanelInk{16, 20, 58}, kPanelEdge{32, 196, 240}, kPanelGlow{224, 48, 176};

void draw_panel_frame(Draw& d, double left, double top, double right, double bottom, double alpha);

}  // namespace zv
