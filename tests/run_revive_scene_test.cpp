// The revive offer in a run, drawn whole by the real renderer. Set ZV_SCENE_DIR to keep
// the picture for review.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "player/plane.h"
#include "run/revive_buttons.h"
#include "run/revive_offer.h"
#include "scene_fixture.h"

using namespace zv;

TEST_F(SceneFixture, TheReviveOfferInARun) {
  add_background();
  f.world->start_room(room_game);
  run(40);
  f.game.gs.score = 1999;
  f.game.gs.best = 5230;
  f.game.gs.reward = 1;
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  keep("revive_before");  // the hit-point display at the top left
  plane->destroy();
  run(59 + 20);  // the offer opens, its fade-in is over
  ASSERT_NE(f.world->first<ui_big_heart>(), nullptr);
  ASSERT_NE(f.world->first<bt_relive_coin>(), nullptr);
  EXPECT_GT(keep("revive_offer"), 20000);
}
