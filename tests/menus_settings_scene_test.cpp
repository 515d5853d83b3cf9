// The store-rating panel over a game-over screen, drawn by the real renderer.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "menus/rating_panel.h"
#include "scene_fixture.h"

using namespace zv;

TEST_F(SceneFixture, RatingPanelOverTheGameOverScreen) {
  add_background();
  f.game.gs.score = 1200;
  f.world->start_room(room_over);
  run(20);
  const long before = keep("rating_panel_before");
  open_rating_panel(f.game, {f.game.text("ui_logo_gameover", "text0"), f.game.text("ui_logo_gameover", "text1"),
                             f.game.text("ui_logo_gameover", "text2"), "https://example.invalid/zorvane"});
  run(3);
  EXPECT_EQ(f.game.gs.ui, 1);
  EXPECT_NE(keep("rating_panel"), before);
}
