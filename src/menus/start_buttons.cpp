#include "menus/start_buttons.h"

#include "core/rooms.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "engine/world.h"

namespace zv {

namespace {

struct CompanionPlace {
  const char* type;
  double dx, dy;  // from the start button
};

// The start button stands 40 units right of the row's centre; the boss-rush and
// level buttons share its line, the other five sit 160 units higher.
const CompanionPlace kStartCompanions[] = {
    {"bt_start_boss", -200, 0},  {"bt_lv_skip", 170, 0},  {"bt_shop_up", -240, -160},
    {"bt_setting", -140, -160},  {"bt_rate", -40, -160},  {"bt_rank", 60, -160},
    {"bt_shop_garage", 160, -160},
};

void picture(bt_mother& b, const char* name) {
  b.bt_mother::create();
  b.sprite = b.world().sprites().id_of(name);
  b.image_speed = 0;
}
}  // namespace

void bt_start::create() {
  picture(*this, "s_bt_start");
  for (const CompanionPlace& c : kStartCompanions) spawn(game(), c.type, x + c.dx, y + c.dy);
}

void bt_start::step() {
  bt_mother::step();
  act_on_key(Key::enter);
}

void bt_start::action() {
  GameState& s = gs();
  world().goto_room(room_game);
  sound().play(snd::run_start);
  s.level = 0;
  s.up = 2;
  s.boss = 0;
}

}  // namespace zv
