#include "menus/side_switch.h"

#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {

// Only the sign shows: a damaged `left` of 0 would leave a switch too thin to press.
double facing(double left) { return left > 0 ? 1 : -1; }

}  // namespace

void bt_left::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_left");
  image_speed = 0;
  image_xscale = facing(gs().left);
  x = kRoomCentre;
}

void bt_left::action() {
  GameState& s = gs();
  s.left = approx_eq(s.left, 1) ? -1 : 1;
  image_xscale = s.left;
  save_fields({&s.left});
}

}  // namespace zv
