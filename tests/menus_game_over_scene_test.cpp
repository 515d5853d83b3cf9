// The game-over screen drawn whole by the real renderer: after a record, with both offers
// up, and with the gift box opening. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "effects/fireworks.h"
#include "engine/named_type.h"
#include "menus/gift_box.h"
#include "menus/results_panel.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct GameOverScene : SceneFixture {
  void open_after_a_record(double gift_waited_seconds) {
    add_background();
    GameState& s = f.game.gs;
    s.score = 12840;
    s.best = 9000;
    s.earn = 356.7;
    s.gold = 48210;
    s.reward = 1;  // a video is ready: both rows offer it
    s.rate = 1;
    s.prize = f.device.now() - gift_waited_seconds / 86400;
    f.world->start_room(room_over);
  }
};

}  // namespace

TEST_F(GameOverScene, AfterARecordWithBothOffers) {
  open_after_a_record(2 * 3600 + 10);
  run(45);  // the fade is over, the fireworks are up
  EXPECT_GT(f.world->count<ptc_firework>(), 0);
  EXPECT_EQ(f.world->first<ui_logo_gameover>()->best, 12840);
  EXPECT_GT(keep("game_over_record"), 20000);
}

TEST_F(GameOverScene, TheGiftBoxOpening) {
  open_after_a_record(4 * 3600);
  f.game.gs.reward = 0;
  run(12);
  auto* row = f.world->first<ui_board_blue_text>();
  ASSERT_NE(row, nullptr);
  EXPECT_GT(keep("game_over_gift_ready"), 20000);
  row->pressed();  // as a touch on it would
  ASSERT_EQ(f.world->count<ui_box>(), 1);
  run(9);
  EXPECT_GT(keep("game_over_gift_opening"), 10000);
}

TEST_F(GameOverScene, InAWideScriptAndInTheCjkLayout) {
  struct Case {
    const char* lang;
    const char* name;
  } cases[] = {{"de", "game_over_de"}, {"ja", "game_over_jp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    destroy_all(*f.world, NamedType("ui_logo_gameover"));  // a fresh run's results
    f.game.gs.language = -1;
    f.device.language = c.lang;
    choose_game_language(f.game);
    open_after_a_record(3600);
    run(45);
    EXPECT_GT(keep(c.name), 20000);
  }
}
