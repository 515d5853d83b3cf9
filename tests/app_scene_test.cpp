// Whole frames drawn by the real renderer: the plane firing in every weapon mode and
// the score display at each tier. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "scene_fixture.h"
#include "player/bullets.h"
#include "player/plane.h"

using namespace zv;

using SceneTest = SceneFixture;

TEST_F(SceneTest, ThePlaneFiresInEveryWeaponMode) {
  f.world->start_room(room_game);
  run(12);
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  for (int mode = 10; mode <= 18; ++mode) {
    plane->mode = mode;
    plane->mode_t = 300;
    run(24);
    EXPECT_GT(f.world->count<blt_mother>(), 0) << "mode " << mode;
    EXPECT_GT(keep("mode_" + std::to_string(mode)), 1000) << "mode " << mode;
    plane->mode = 0;
    plane->mode_t = 0;
    run(30);
  }
}

TEST_F(SceneTest, TheScoreDisplayAtEachTier) {
  f.world->start_room(room_game);
  run(12);
  struct Tier {
    double combo, dbl;
    const char* name;
  } tiers[] = {{20, 0, "tier1"}, {70, 300, "tier2"}, {130, 0, "tier3"}};
  for (const Tier& t : tiers) {
    f.game.gs.combo = t.combo;
    f.game.gs.double_ = t.dbl;
    f.game.gs.score = 48250;
    run(2);
    EXPECT_GT(keep(t.name), 1000) << t.name;
  }
}
