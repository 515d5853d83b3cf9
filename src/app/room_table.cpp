/*
 * Builds the table that ties each room to the controller created when it starts. Every entry comes
 * from room(), whose start function runs later, when the world opens that room: it applies the
 * screen layout, then creates the controller by name.
 */
#include "app/room_table.h"

#include "core/game.h"
#include "core/rooms.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "effects/shine.h"

namespace zv {

namespace {

bool has_music(Room r) {
  return r == room_home || r == room_game || r == room_bsmd || r == room_over || r == room_shop_up ||
         r == room_shop_garage;
}

RoomDef room(Room r, const char* controller) {
  RoomDef def;
  def.name = room_name(r);
  def.width = kRoomWidth;
  def.height = kRoomHeight;
  std::string type = controller;
  // Captures type and r by value because the function outlives this call. The world's context must
  // be the Game.
  def.start = [type, r](World& w) {
    Game& g = *static_cast<Game*>(w.context());
    apply_screen_layout(g.gs, w, g.device_display_width(), g.device_display_height());
    // Creation is tried first even for room_begin; that room only skips the fallback below.
    if (w.create_by_name(type, kRoomCentre, kRoomHeight / 2) || r == room_begin) return;
    // A screen whose controller is not in the game yet still opens like the others.
    screen_fade_in(w);
    if (has_music(r)) w.create<trg_bgm>(0, 0);
  };
  return def;
}

}  // namespace

std::vector<RoomDef> room_table() {
  // Indexed by Room value, so the assignments may stand in any order.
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
