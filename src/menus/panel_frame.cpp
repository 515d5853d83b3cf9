#include "menus/panel_frame.h"

#include "engine/draw.h"

namespace zv {

void draw_panel_frame(Draw& d, double left, double top, double right, double bottom, double alpha) {
  d.rect(left, top, right, bottom, kPanelInk, alpha, false);
  d.rect(left, top, right, bottom, kPanelEdge, 1, true);
  d.rect(left + 6, top + 6, right - 6, bottom - 6, kPanelGlow, 0.6, true);
}

}  // namespace zv
