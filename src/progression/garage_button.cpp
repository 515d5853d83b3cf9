/*
 * Gives the garage entry its picture and opens the garage room when pressed.
 */
#include "progression/garage_button.h"

#include "core/rooms.h"
#include "engine/world.h"

namespace zv {

void bt_shop_garage::create() { set_up("s_bt_shop_garage"); }

void bt_shop_garage::action() { world().goto_room(room_shop_garage); }

}  // namespace zv
