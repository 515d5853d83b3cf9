#pragma once
// A headless game in English for the shops whose items stand on a ring (upgrades, planes):
// taps, whole-item swipes, the floating messages shown and what the save file holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/screen_layout.h"
#include "game_fixture.h"
#include "platform/ini_file.h"

struct RingShopFixture : ::testing::Test {
  GameFixture f;
  zv::GameState& g = f.game.gs;
  zv::InputTracker in;

  void SetUp() override {
    f.world->set_sprites(game_sprites());
    ASSERT_TRUE(f.game.lang.open(f.game.lang_path("en.ini")));
  }
  void tap(double x, double y) { f.tap(in, x, y); }
  // Swipes the ring by whole items: n > 0 brings the next items to the centre, n < 0 the
  // previous ones. Each starts `off_centre` units from the centre on the side it comes
  // from, and `settle` frames follow it.
  void swipe_ring(int n, double off_centre, int settle) {
    const double dir = n > 0 ? -1 : 1;
    for (int i = 0; i < std::abs(n); ++i) {
      const double x0 = zv::kRoomCentre - dir * off_centre;
      in.touch(zv::TouchAction::down, 0, x0, 400);
      f.frame(in);
      // 251 units in three moves of at most 100, then a still frame so nothing coasts.
      for (double d : {100.0, 200.0, 251.0, 251.0}) {
        in.touch(zv::TouchAction::move, 0, x0 + dir * d, 400);
        f.frame(in);
      }
      in.touch(zv::TouchAction::up, 0, x0 + dir * 251, 400);
      f.frame(in);
      f.frames(settle);
    }
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    f.world->each<zv::trg_words>([&](zv::trg_words& m) { out.push_back(m.word); });
    return out;
  }
  double saved(const char* key) {
    zv::IniFile ini;
    EXPECT_TRUE(ini.load_file(f.save_path()));
    return ini.read_real("game", key, -1);
  }
};
