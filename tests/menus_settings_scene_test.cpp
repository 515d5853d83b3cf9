// The store-rating panel over a game-over screen and the keys' focus on the settings
// panel's sliders, drawn by the real renderer.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "core/volume_sliders.h"
#include "menus/rating_panel.h"
#include "menus/settings_panel.h"
#include "scene_fixture.h"

using namespace zv;

// Both tests draw a scene, make one change, draw again and compare the two numbers from `keep()`.
// Everything else has to stay the same between the pictures, or the comparison would not speak for
// the panel or the focus.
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

TEST_F(SceneFixture, TheKeysFocusFramesItsSliderOnTheSettingsPanel) {
  add_background();
  f.world->start_room(room_home);
  run(50);
  open_settings_panel(f.game);
  run(2);
  const long unfocused = keep("settings_no_focus");
  ui_volume_bt* effects = nullptr;
  f.world->each<ui_volume_bt>([&](ui_volume_bt& k) {
    if (k.kind == 1) effects = &k;
  });
  ASSERT_NE(effects, nullptr);
  // Set directly instead of by key presses, so the focus is the one thing the test changes. The
  // slider is picked by `kind`, since the panel has more than one ui_volume_bt.
  effects->focused = true;
  run(1);
  EXPECT_GT(keep("settings_effects_focus"), unfocused) << "the focus shows";
}
