// Each wave mode of a run at level 10 and a bat swarm, drawn whole by the real renderer
// with an undying plane firing. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/rooms.h"
#include "core/spawn.h"
#include "engine/named_type.h"
#include "player/plane.h"
#include "run/run_director.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct WaveScene : SceneFixture {
  cha_pl* plane = nullptr;
  std::set<std::string> released;  // every type released by name
  void start_run() {
    released.clear();
    f.game.on_spawn = [this](const std::string& type, double, double) { released.insert(type); };
    if (!any_exists(*f.world, NamedType("ptc_bg"))) add_background();
    f.world->start_room(room_game);
    run(2);
    f.game.gs.level = 10;
    f.game.gs.up = 21;
    plane = f.world->first<cha_pl>();
    ASSERT_NE(plane, nullptr);
    plane->hp = 1e9;  // the scene must not end in the death hand-off
  }
};

}  // namespace

TEST_F(WaveScene, EachWaveModeAtLevelTen) {
  // What each mode releases, by type name.
  const char* const wave_type[9] = {"pl_devil", "pl_skull", "trg_rocket", "pl_crossbow", "pl_demon",
                                   "pl_dragon", "pl_bee", "pl_worm", "pl_laser"};
  for (int m = 0; m <= 8; ++m) {
    start_run();
    auto* director = f.world->first<trg_game>();
    ASSERT_NE(director, nullptr);
    director->mode = m;
    director->ttt = 499;  // the wave comes on the next count
    run(100);
    const bool skull = released.count("pl_skull") || released.count("pl_skull2") || released.count("pl_skull3");
    EXPECT_TRUE(m == 1 ? skull : released.count(wave_type[m]) > 0) << "mode " << m;
    EXPECT_GT(keep("wave_mode_" + std::to_string(m)), 3000) << "mode " << m;
  }
}

TEST_F(WaveScene, BatSwarmAtLevelTen) {
  start_run();
  spawn(f.game, "trg_bat", f.game.gs.edge_l + 300, 0);
  run(75);
  EXPECT_TRUE(released.count("pl_bat") || released.count("pl_bat_2"));
  EXPECT_GT(keep("bat_swarm"), 3000);
}
