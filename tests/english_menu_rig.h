#pragma once
// A headless game in English with the shipped pictures, as one system ("linux", "web",
// ...) sees it: menu screens driven by touch and by key.
#include <string>

#include "core/rooms.h"
#include "game_fixture.h"

struct EnglishMenuRig {
  GameFixture f;
  zv::InputTracker in;
  zv::GameState& g = f.game.gs;

  explicit EnglishMenuRig(const std::string& os = "linux") {
    f.device.os_type = os;
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
  }
  void home() {
    f.world->start_room(zv::room_home);
    f.frames(50);  // the title has settled and the buttons are there
  }
  // Down in one frame, up in the next.
  void key(zv::Key k) {
    in.key(k, true);
    f.frame(in);
    in.key(k, false);
    f.frame(in);
  }
  void tap(double x, double y) { f.tap(in, x, y); }
};
