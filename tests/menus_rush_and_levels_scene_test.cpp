// The boss-mode offer, the padlock opening, a boss rush's intro, the level list at both
// ends and the start panel, drawn whole by the real renderer in a Latin and a CJK
// language. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <string>

#include "core/rooms.h"
#include "menus/boss_mode_menu.h"
#include "menus/level_choose.h"
#include "menus/level_start_panel.h"
#include "menus/tip_banner.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct RushAndLevelsScene : SceneFixture {
  void speak(const char* lang) {
    f.game.gs.language = -1;
    f.device.language = lang;
    choose_game_language(f.game);
  }
};

const char* const kLanguages[] = {"en", "ja"};

}  // namespace

TEST_F(RushAndLevelsScene, TheBossModeOfferAndThePadlockOpening) {
  add_background();
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    speak(lang);
    f.game.gs.gold = 20000;
    f.game.gs.bsmd_lock = 0;
    f.world->start_room(room_home);
    run(50);  // the title has settled and the buttons are out
    bt_start_boss* b = f.world->first<bt_start_boss>();
    ASSERT_NE(b, nullptr);
    b->action();  // as a tap on it would
    run(5);
    bt_bsmd_buy* buy = f.world->first<bt_bsmd_buy>();
    ASSERT_NE(buy, nullptr);
    EXPECT_GT(keep(std::string("boss_mode_offer_") + lang), 5000);
    buy->action();
    run(20);
    const ui_bsmd_lock* lock = f.world->first<ui_bsmd_lock>();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->image_index, 1);  // sprung open, about to burst
    EXPECT_GT(keep(std::string("boss_mode_unlocking_") + lang), 20000);
  }
}

TEST_F(RushAndLevelsScene, ABossRushIntroShowsBothLogos) {
  add_background();
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    speak(lang);
    f.game.gs.level = 15;
    f.game.gs.boss = 1;
    f.world->start_room(room_bsmd);
    run(40);
    EXPECT_EQ(f.world->count<ui_tip_game>(), 2);
    EXPECT_GT(keep(std::string("boss_rush_intro_") + lang), 10000);
  }
}

TEST_F(RushAndLevelsScene, TheLevelListAtTheTopAndAtTheBottomAndTheStartPanel) {
  add_background();
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    speak(lang);
    f.game.gs.level_choose_lock = {1, 1, 0, 0, 0, 0, 0, 0};
    f.game.gs.gold = 5000;
    f.world->start_room(room_level_choose);
    run(15);
    EXPECT_GT(keep(std::string("levels_top_") + lang), 20000);
    // Pulled all the way down: the later levels come into view.
    mother_lv_choose* first = nullptr;
    f.world->each<mother_lv_choose>([&](mother_lv_choose& b) {
      b.y = b.yyy + kListRange - 20;
      if (b.level == 0) first = &b;
    });
    run(2);
    EXPECT_GT(keep(std::string("levels_bottom_") + lang), 20000);
    f.world->each<mother_lv_choose>([](mother_lv_choose& b) { b.y = b.yyy + 10; });
    ASSERT_NE(first, nullptr);
    first->action();
    run(3);
    EXPECT_EQ(f.world->count<bt_lv_skip_coin>(), 1);
    EXPECT_GT(keep(std::string("level_start_panel_") + lang), 5000);
  }
}
