// The gun boss and the queen in a run, drawn whole by the real renderer in each damage
// stage with their parts about. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_clear_panel.h"
#include "bosses/gun_boss.h"
#include "bosses/queen_boss.h"
#include "core/rooms.h"
#include "core/spawn.h"
#include "engine/named_type.h"
#include "player/plane.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct BossScene : SceneFixture {
  cha_pl* plane = nullptr;

  // A run without its director, so only the boss is on the stage.
  boss_mother* start(const char* boss) {
    if (!any_exists(*f.world, NamedType("ptc_bg"))) add_background();
    f.world->start_room(room_game);
    run(2);
    destroy_all(*f.world, NamedType("trg_game"));
    plane = f.world->first<cha_pl>();
    EXPECT_NE(plane, nullptr);
    if (plane) plane->hp = 1e9;  // the scene must not end in the death hand-off
    f.game.gs.level = 20;
    auto* b = static_cast<boss_mother*>(spawn(f.game, boss, kBossX, -50));
    run(40);  // through the entry
    return b;
  }
  // Takes the boss to a damage stage the way the plane's bullets would.
  void wound(boss_mother& b, int stage) {
    b.hp = b.hp_max * (stage == 0 ? 1.0 : stage == 1 ? 0.6 : 0.25);
    b.image_index = stage;
  }
  static constexpr double kBossX = 426;
};

}  // namespace

TEST_F(BossScene, TheGunBossInEachStage) {
  auto* b = static_cast<boss_1*>(start("boss_1"));
  ASSERT_NE(b, nullptr);
  const InstanceId id = b->id();
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(id));
    wound(*b, stage);
    if (stage == 1) b->ttt2 = b->cd2 - 5;  // a bomb on its way down
    if (stage == 2) b->ttt2 = b->cd2 - 50;  // the gun firing, the bomb at rest
    run(stage == 1 ? 20 : 30);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("gun_boss_stage" + std::to_string(stage)), 5000) << stage;
  }
  EXPECT_GT(f.world->count<boss_1_bomb>() + f.world->count<boss_1_blt>(), 0);
}

TEST_F(BossScene, TheQueenInEachStage) {
  auto* q = static_cast<boss_2*>(start("boss_2"));
  ASSERT_NE(q, nullptr);
  const InstanceId id = q->id();
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(id));
    wound(*q, stage);
    q->ttt2 = q->cd2 + 10;  // spraying
    if (stage > 0) q->ttt1 = q->cd1 - 12;  // a saw on its way
    run(25);
    EXPECT_EQ(q->image_index, stage);
    EXPECT_GT(keep("queen_stage" + std::to_string(stage)), 5000) << stage;
  }
  EXPECT_GT(f.world->count<boss_2_ball>(), 0);
  EXPECT_GT(f.world->count<boss_2_saw>(), 0);
}

TEST_F(BossScene, AGunBossDeath) {
  auto* b = start("boss_1");
  ASSERT_NE(b, nullptr);
  b->destroy();
  run(3);
  EXPECT_GT(keep("gun_boss_death"), 5000);
}

TEST_F(BossScene, TheClearPanelWithThreeStarsAndANewPlane) {
  if (!any_exists(*f.world, NamedType("ptc_bg"))) add_background();
  f.world->start_room(room_game);
  run(2);
  destroy_all(*f.world, NamedType("trg_game"));
  auto* panel = f.world->create<ui_rating>(kBossX, 300);
  panel->sprite = f.world->sprites().id_of("s_ui_rating3");
  panel->time = 512.4;
  panel->best = 512.4;
  panel->bonus = "x 50%";
  panel->unlock = 1;
  run(40);  // past the opening bursts, with the new-plane line showing
  EXPECT_GT(keep("clear_panel_three_stars"), 5000);
}
