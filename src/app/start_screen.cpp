/*
 * Opens the screen named on the command line, or the boot screen when none is named. Named screens
 * run the set-up calls first and start their room last; a boss start goes through the game screen
 * and then overrides its progress.
 */
#include "app/start_screen.h"

#include <cmath>
#include <cstdlib>

#include "core/boot.h"
#include "core/spawn.h"
#include "core/language.h"
#include "core/lasting_objects.h"
#include "core/rooms.h"
#include "engine/world.h"

namespace zv {

namespace {

// "boss:B:L": boss 1..8 and level 0..30, whole numbers.
bool parse_boss_start(const std::string& name, int& boss, int& level) {
  // Both outputs are written only on success. A number too large for long comes back at its limit
  // and fails the range test; end == p catches missing digits.
  if (name.rfind("boss:", 0) != 0) return false;
  const char* p = name.c_str() + 5;
  char* end = nullptr;
  const long b = std::strtol(p, &end, 10);
  if (end == p || *end != ':') return false;
  p = end + 1;
  const long l = std::strtol(p, &end, 10);
  if (end == p || *end != '\0' || b < 1 || b > 8 || l < 0 || l > 30) return false;
  boss = static_cast<int>(b);
  level = static_cast<int>(l);
  return true;
}

}  // namespace

bool start_screen(Game& game, const std::string& name, std::string& error) {
  World& w = *game.world;
  if (name.rfind("boss:", 0) == 0) {
    int boss = 0, level = 0;
    if (!parse_boss_start(name, boss, level)) {
      error = "--start boss:B:L wants a boss B from 1 to 8 and a level L from 0 to 30, not " + name;
      return false;
    }
    // Opening the game screen sets level, up and boss to a fresh run's values, so the ones below
    // must follow it.
    if (!start_screen(game, "game", error)) return false;
    // The stage count of the encounter that reaches this level, so the run goes on from here.
    game.gs.level = level;
    // The 25.0 keeps the division from truncating before it is rounded up: level 15 gives 225 / 25
    // = 9, so 45; level 1 gives 0.04, rounded to 1, so 5.
    game.gs.up = 5 * std::ceil(level * level / 25.0);
    // Counted from 0 here, from 1 on the command line.
    game.gs.boss = boss - 1;
    spawn(game, "trg_boss", 0, 0);
    return true;
  }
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
    if (e.room == room_bsmd) {
      // As the boss-mode button opens a rush.
      game.gs.level = 15;
      game.gs.boss = 1;
    }
    w.start_room(e.room);
    return true;
  }
  error = "--start wants home, game, bsmd, over, shop, garage, levels or tutorial, not " + name;
  return false;
}

}  // namespace zv
