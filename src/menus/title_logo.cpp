/*
 * The title runs as a chain: ui_logo3 creates ui_logo2 at once, and when its own count reaches 0
 * it creates ui_logo1, the start button and the board. Each part then keeps its own `ttt`.
 */
#include "menus/title_logo.h"

#include <algorithm>

#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

void ui_logo3::create() {
  sprite = world().sprites().id_of("s_ui_logo_3");
  image_speed = 0;
  depth = ui_depth(-11);
  visible = false;
  ttt = 45;
  world().create<ui_logo2>(x, y - 50);
}

void ui_logo3::step() {
  // Counting on past 0 makes the creation below happen in one step only; resting at 0 would repeat
  // it every step.
  if (ttt > -31) ttt -= 1;
  for (double on : {29.0, 27.0, 25.0})
    if (approx_eq(ttt, on)) visible = true;
  for (double off : {28.0, 26.0, 24.0})
    if (approx_eq(ttt, off)) visible = false;
  if (approx_eq(ttt, 0)) {
    visible = true;
    world().create<ui_logo1>(x, y - 120);
    spawn(game(), "bt_start", kRoomCentre + 40, 950);
    spawn(game(), "ui_board_blue", kRoomCentre - 320, 670);
  }
}

void ui_logo2::create() {
  sprite = world().sprites().id_of("s_ui_logo_2");
  image_speed = 0;
  depth = kTitleDepth;
  image_alpha = 0;
  ttt = -45;
  sound().play(snd::logo);
}

void ui_logo2::draw() {
  if (ttt < 15) {
    ttt += 1;
    // Fades in until 0; after that the alpha is the settings panel's to hide and show.
    if (ttt <= 0) image_alpha = std::min(1.0, 1 + ttt / 45);
  }
  // The white starts at full opacity on count 0 and is down to 1/15 on count 14; at 15 the counter
  // stops and the flash is over.
  if (ttt >= 0 && ttt <= 14 && opaque()) {
    const GameState& s = gs();
    world().draw().rect(s.edge_l, 0, s.edge_r, kRoomHeight, kWhite, 1 - ttt / 15, false);
  }
  draw_self();
}

void ui_logo1::create() {
  sprite = world().sprites().id_of("s_ui_logo_1");
  image_speed = 0.8;
  depth = ui_depth(-12);
  ttt = 0;
}

void ui_logo1::step() {
  // The restart value is 0 to 30 and the next line adds 1, so even a draw of 30 lands on 31 and
  // still starts the glint.
  if (ttt >= 180) ttt = static_cast<double>(world().rng().irandom(30));
  ttt += 1;
  if (approx_eq(ttt, 31)) {
    sprite = world().sprites().id_of("s_ui_logo_1_ani");
    image_index = 0;
  } else if (approx_eq(ttt, 38)) {
    sprite = world().sprites().id_of("s_ui_logo_1");
    image_index = 0;
  }
}

}  // namespace zv
