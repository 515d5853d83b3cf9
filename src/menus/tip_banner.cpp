/*
 * The banner lives by its draws: draw() counts `ttt` down, plays the combo sound, lays the red
 * wash under the boss-stage picture, blinks and finally destroys the object.
 */
#include "menus/tip_banner.h"

#include <cmath>

#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

void ui_tip_game::create() {
  depth = ui_depth(-45);
  sprite = world().sprites().id_of("s_ui_logo_fever");
  image_speed = 0;
}

void ui_tip_game::set_field(const std::string& name, double value) {
  if (name == "ttt") ttt = value;
}

void ui_tip_game::draw() {
  ttt -= 1;
  const SpriteBank& bank = world().sprites();
  const bool combo_logo = sprite >= 0 && (sprite == bank.id_of("s_ui_logo_fever") || sprite == bank.id_of("s_ui_logo_super"));
  if (approx_eq(ttt, 59) && combo_logo) sound().play(snd::combo_logo);
  if (sprite >= 0 && sprite == bank.id_of("s_ui_logo_boss_stage")) {
    const GameState& s = gs();
    // The wash's opacity is a sawtooth: 0.68 at a count of 34, falling to 0 and jumping back up
    // every 35 draws.
    world().draw().rect(s.edge_l - 10, -10, s.edge_r + 10, 1146, Color{255, 0, 0}, std::fmod(ttt, 35) / 50, false);
  }
  double alpha = image_alpha;
  // Odd counts show and even ones hide; the real alpha is put back after drawing.
  if (ttt < 15 && !approx_eq(ttt, 0)) image_alpha = std::fmod(ttt, 2);
  draw_self();
  image_alpha = alpha;
  if (approx_eq(ttt, 0) || ttt < 0) destroy();
}

}  // namespace zv
