/*
 * Draws a panel text as a shadow and then the ink over it, both at one scale so that they match.
 */
#include "menus/panel_text.h"

#include "engine/draw.h"
#include "engine/world.h"

namespace zv {

double shadow_drop(const GameState& gs, double latin, double cjk) { return gs.language == 1 ? cjk : latin; }

void draw_panel_text(GameObject& o, double x, double y, const std::string& s, double scale, Color ink, Color shadow,
                     double drop, double max_width) {
  if (s.empty()) return;
  Draw& d = o.world().draw();
  if (max_width > 0) {
    const double w = d.text_width(s, o.font()) * scale;
    // The width already includes `scale`: 200 units at 1.5 make 300, so a limit of 250 brings the
    // scale to 1.25.
    if (w > max_width) scale *= max_width / w;
  }
  TextStyle st;
  st.font = o.font();
  st.xscale = st.yscale = scale;
  st.color = shadow;
  d.text(x, y + drop, s, st);
  st.color = ink;
  d.text(x, y, s, st);
}

}  // namespace zv
