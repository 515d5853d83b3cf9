/*
 * Paints panels from plain filled rectangles, back to front: the dimming if the panel is modal,
 * the ink, then three borders. It keeps no state, so a panel has to be drawn again each frame.
 */
#include "menus/panel_frame.h"

#include "core/game_colors.h"
#include "core/game_state.h"
#include "core/screen_layout.h"
#include "engine/draw.h"

namespace zv {

namespace {

// A border of filled bars, chunky like the pixel art around it.
void border(Draw& d, double l, double t, double r, double b, double w, Color c, double alpha) {
  // The side bars stop where the top and bottom bars begin; overlapping corners would show darker
  // or brighter when `alpha` is below 1.
  d.rect(l, t, r, t + w, c, alpha, false);
  d.rect(l, b - w, r, b, c, alpha, false);
  d.rect(l, t + w, l + w, b - w, c, alpha, false);
  d.rect(r - w, t + w, r, b - w, c, alpha, false);
}

}  // namespace

void draw_panel_frame(Draw& d, double left, double top, double right, double bottom, double alpha) {
  d.rect(left, top, right, bottom, kPanelInk, alpha, false);
  // The outer border reaches 4 units beyond the given rectangle. `alpha` fades the ink alone; the
  // borders have their own.
  border(d, left - 4, top - 4, right + 4, bottom + 4, 4, Color{7, 7, 26}, 1);
  border(d, left, top, right, bottom, 4, kPanelEdge, 1);
  border(d, left + 8, top + 8, right - 8, bottom - 8, 4, kPanelGlow, 0.7);
}

void draw_modal_panel(Draw& d, const GameState& s, double left, double top, double right, double bottom) {
  d.rect(s.edge_l, 0, s.edge_r, kRoomHeight, kBlack, 0.6, false);
  draw_panel_frame(d, left, top, right, bottom, 0.95);
}

}  // namespace zv
