/*
 * Names rooms through a switch without a default, so a compiler can warn when a new enumerator has
 * no case.
 */
#include "core/rooms.h"

namespace zv {

const char* room_name(Room r) {
  switch (r) {
    case room_begin: return "room_begin";
    case room_new: return "room_new";
    case room_home: return "room_home";
    case room_game: return "room_game";
    case room_bsmd: return "room_bsmd";
    case room_over: return "room_over";
    case room_shop_up: return "room_shop_up";
    case room_shop_garage: return "room_shop_garage";
    case room_level_choose: return "room_level_choose";
    case room_count: break;
  }
  // Reached by room_count and values outside the enum.
  return "";
}

}  // namespace zv
