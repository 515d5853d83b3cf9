/*
 * Takes the player out of the current screen: one button leads home and stores the coins, the
 * other picks its target from game-state `goto` at the moment it is pressed. Both let `mode` be
 * set by field name and ignore other names.
 */
#include "menus/nav_buttons.h"

#include "core/rooms.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

void bt_home::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_home");
  image_speed = 0;
}

void bt_home::action() {
  GameState& s = gs();
  world().goto_room(room_home);
  save_fields({&s.gold});
  s.ui = 0;
}

void bt_home::set_field(const std::string& name, double value) {
  if (name == "mode") mode = value;
}

void bt_back::create() {
  bt_mother::create();
  int r = world().room();
  sprite = world().sprites().id_of(r == room_game || r == room_bsmd ? "s_bt_back_2" : "s_bt_back");
  image_speed = 0;
}

// The base step runs first, then the key is checked, so touch and Escape are both handled in one
// frame.
void bt_back::step() {
  bt_mother::step();
  act_on_key(Key::escape);
}

void bt_back::action() { world().goto_room(approx_eq(gs().goto_, 0) ? room_home : room_over); }

void bt_back::set_field(const std::string& name, double value) {
  if (name == "mode") mode = value;
}

}  // namespace zv
