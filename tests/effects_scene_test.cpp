// Effects drawn by the real renderer: a firework show on the game-over screen and a
// large monster's death with its chunks, smoke and bursts. Set ZV_SCENE_DIR to keep
// the pictures for review.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/fireworks.h"
#include "effects/star_burst.h"
#include "enemies/enemy_base.h"
#include "scene_fixture.h"

using namespace zv;

using EffectsScene = SceneFixture;

TEST_F(EffectsScene, AFireworkShowOnTheGameOverScreen) {
  f.world->start_room(room_over);
  run(12);
  // Taken before the first firework, so the show is measured against the room's own light and not
  // against black.
  long dark = keep("fireworks_before");
  Random& r = f.world->rng();
  for (int i = 0; i < 9; ++i)
    ASSERT_NE(spawn(f.game, "ptc_firework", f.game.gs.edge_l + 100 + r.random(390), 1008 - r.random(300)), nullptr);
  long brightest = 0;
  // The pictures are taken 20, 40, 60 and 80 frames after the spawns. Launch delays are random, so
  // the brightest of the four is kept rather than one chosen beforehand.
  for (const char* name : {"fireworks_rising", "fireworks_bursting", "fireworks_showers", "fireworks_fading"}) {
    run(20);
    brightest = std::max(brightest, keep(name));
  }
  EXPECT_GT(brightest, dark + 2000) << "the show lights up the screen";
  // 80 frames have passed already, so this reaches 200, beyond the 180 a firework can last.
  run(120);
  EXPECT_EQ(f.world->count<ptc_firework>(), 0) << "every firework is gone 180 frames later";
}

TEST_F(EffectsScene, ALargeMonstersDeathThrowsDebris) {
  f.world->start_room(room_game);
  run(12);
  Instance* m = spawn(f.game, "pl_dragon", 426, 300);
  ASSERT_NE(m, nullptr);
  run(20);
  auto* monster = static_cast<enemy_cha_mother*>(m);
  ASSERT_TRUE(f.world->exists(monster->id()));
  long before = keep("kill_before");
  monster->hp = 0;
  // The smoke and the burst take their place from the monster, so they are released before
  // destroy(), after which it is not read again.
  boss_smoke(f.game, monster->x + 40, monster->y - 20, 1);
  boss_smoke(f.game, monster->x - 30, monster->y + 10, 1);
  sp_ptc_debris_exp(*monster, 6, s_flash_kill, 0.3);
  f.world->destroy(monster);
  run(3);
  long burst = keep("kill_burst");
  // The later two pictures are kept for viewing; their brightness is not checked.
  run(6);
  keep("kill_debris");
  run(12);
  keep("kill_settling");
  EXPECT_GT(burst, before) << "the burst adds light";
}

TEST_F(EffectsScene, TheStarBurstFallsOntoItsStarAndSparks) {
  f.world->start_room(room_over);
  run(12);
  auto* star = f.world->create<ptc_star>(426, 268);
  star->image_index = 2;
  // Four frames are still within the seven-frame fall; the five after them pass its end, so the
  // second picture shows sparks.
  run(4);
  EXPECT_GT(keep("star_falling"), 1000);
  run(5);
  EXPECT_GT(keep("star_sparks"), 200);
}
