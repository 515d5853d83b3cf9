#include "app/room_table.h"

#include "core/game.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

RoomDef room(Room r, const char* controller) {
  RoomDef def;
  def.name = room_name(r);
  def.width = kRoomWidth;
  def.height = kRoomHeight;
  std::string type = controller;
  def.start = [type](World& w) {
    Game& g = *static_cast<Game*>(w.context());
    apply_screen_layout(g.gs, w, g.device->display_width, g.device->display_height);
    w.create_by_name(type, kRoomCentre, kRoomHeight / 2);
  };
  return def;
}

}  // namespace

std::vector<RoomDef> room_table() {
  std::vector<RoomDef> rooms(room_count);
  rooms[room_begin] = room(room_begin, "trg_begin");
  rooms[room_new] = room(room_new, "trg_new");
  rooms[room_home] = room(room_home, "trg_ui");
  rooms[room_game] = room(room_game, "trg_game");
  rooms[room_bsmd] = room(room_bsmd, "trg_bsmd");
  rooms[room_over] = room(room_over, "trg_over");
  rooms[room_shop_up] = room(room_shop_up, "trg_shop_up");
  rooms[room_shop_garage] = room(room_shop_garage, "trg_shop_garage");
  rooms[room_level_choose] = room(room_level_choose, "trg_lv_choose");
  return rooms;
}

}  // namespace zv
