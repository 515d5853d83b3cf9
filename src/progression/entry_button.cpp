/*
 * Draws and times the news signs of a shop entry button: `set_up` arms the flash once, `step` runs
 * the blink and `draw` counts the flash down.
 */
#include "progression/entry_button.h"

#include <cmath>

#include "core/game_colors.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace zv {

// At t = 42 the squares reach 168 and 126 units at opacity 0.3; as t falls they shrink and grow
// denser.
void draw_entry_flash(Draw& d, double x, double y, double t) {
  const double alpha = 1 - t / 60;
  d.rect(x - 4 * t, y - 4 * t, x + 4 * t, y + 4 * t, kOrange, alpha, false);
  d.rect(x - 3 * t, y - 3 * t, x + 3 * t, y + 3 * t, kYellow, alpha, false);
}

void shop_entry_button::set_up(const char* picture) {
  bt_mother::create();
  sprite = world().sprites().id_of(picture);
  image_speed = 0;
  reload_texts();
  ttt = news() ? kEntryFlashStart : -1;
}

void shop_entry_button::step() {
  bt_mother::step();
  ttt1 += 1;
  if (std::fmod(ttt1, 10) < 1) ccc = ccc == 0 ? 1 : 0;
}

void shop_entry_button::draw() {
  // Leaving here also holds the flash, since its count drops only when drawn.
  if (!opaque()) return;
  draw_self();
  Draw& d = world().draw();
  if (ttt >= 0) {
    draw_entry_flash(d, x, y, ttt);
    ttt -= 3;
  }
  if (!news() || txt0.empty()) return;
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 0.5;
  st.color = kEmber;
  d.text(x, y + 57, txt0, st);
  st.color = ccc == 0 ? kOrange : kYellow;
  d.text(x, y + 55, txt0, st);
}

}  // namespace zv
