#pragma once
// The board the menus' own panels are drawn on: deep navy, a cyan edge and a
// magenta glow just inside it, like the buttons' frames.
#include "engine/color.h"

namespace zv {

class Draw;
struct GameState;

constexpr Color kPanelInk{16, 20, 58}, kPanelEdge{32, 196, 240}, kPanelGlow{224, 48, 176};

void draw_panel_frame(Draw& d, double left, double top, double right, double bottom, double alpha);

// A modal panel: the shown screen dimmed behind it, then its board.
void draw_modal_panel(Draw& d, const GameState& s, double left, double top, double right, double bottom);

}  // namespace zv
