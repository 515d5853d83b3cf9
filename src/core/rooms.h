#pragma once
// The screens of the game, in the order of the room table.
namespace zv {

enum Room : int {
  room_begin,  // boot
  room_new,    // first-launch tutorial
  room_home,
  room_game,
  room_bsmd,
  room_over,
  room_shop_up,
  room_shop_garage,
  room_level_choose,
  room_count
};

const char* room_name(Room r);

}  // namespace zv
