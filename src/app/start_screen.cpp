#include "app/start_screen.h"

#include "core/boot.h"
#include "core/language.h"
#include "core/lasting_objects.h"
#include "core/rooms.h"
#include "engine/world.h"

namespace zv {

bool start_screen(Game& game, const std::string& name, std::string& error) {
  World& w = *game.world;
  if (name.empty() || name == "boot") {
    w.start_room(room_begin);
    return true;
  }
  struct Entry {
    const char* name;
    Room room;
  } const screens[] = {{"home", room_home},         {"game", room_game},       {"bsmd", room_bsmd},
                       {"over", room_over},         {"shop", room_shop_up},    {"garage", room_shop_garage},
                       {"levels", room_level_choose}, {"tutorial", room_new}};
  for (const Entry& e : screens) {
    if (name != e.name) continue;
    boot_game(game);
    choose_game_language(game);
    create_lasting_objects(game);
    create_first_planets(game);
    if (e.room == room_game) {
      // As the home screen's start button opens a run.
      game.gs.level = 0;
      game.gs.up = 2;
      game.gs.boss = 0;
    }
    w.start_room(e.room);
    return true;
  }
  error = "--start wants home, game, bsmd, over, shop, garage, levels or tutorial, not " + name;
  return false;
}

}  // namespace zv
