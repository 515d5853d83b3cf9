// Level choose and skip: the eight starting levels and the run each one opens, the
// level-choose button's unlock and flash, buying levels in order, paying per start,
// the advert start, the drag that scrolls the list and the press limit near the bottom.
#include <gtest/gtest.h>

#include "bosses/boss_encounter.h"
#include "core/rooms.h"
#include "engine/named_type.h"
#include "menu_fixture.h"
#include "menus/advert_flow.h"
#include "menus/level_choose.h"
#include "menus/level_start_panel.h"
#include "run/run_director.h"

using namespace zv;

namespace {

// Stands for the guided tips, which hold the unlock flash back while they run, until
// the game has its own.
struct tips_stand_in : GameObject {
  ZV_OBJECT(trg_tips, GameObject)
};

struct LevelChooseTest : MenuFixture {
  void SetUp() override {
    if (!TypeRegistry::get().find("trg_tips")) TypeRegistry::get().install_entries({type_entry<tips_stand_in>()});
    MenuFixture::SetUp();
  }
  void open_levels() {
    f.world->start_room(room_level_choose);
    f.frames(1);
  }
  mother_lv_choose* level(int L) {
    mother_lv_choose* found = nullptr;
    f.world->each<mother_lv_choose>([&](mother_lv_choose& b) {
      if (b.level == L) found = &b;
    });
    return found;
  }
};

}  // namespace

TEST_F(LevelChooseTest, EachStartingLevelSetsItsStageLevelAndBossAndMeetsBossLPlusOneFirst) {
  struct {
    int L;
    double up, level;
  } const cases[] = {{0, 3, 3},   {1, 8, 6},   {2, 13, 8},  {3, 18, 9},
                     {4, 23, 10}, {5, 28, 11}, {6, 33, 12}, {7, 38, 13}};
  for (const auto& c : cases) {
    set_up_level_start(gs(), c.L);
    EXPECT_EQ(gs().up, c.up) << c.L;
    EXPECT_EQ(gs().level, c.level) << c.L;
    EXPECT_EQ(gs().boss, c.L) << c.L;
    EXPECT_EQ(level_start_price(c.L), 500 * (c.L + 1));
    EXPECT_EQ(level_unlock_price(c.L), 2000 * c.L);

    f.world->start_room(room_game);
    trg_game* run = f.world->first<trg_game>();
    ASSERT_NE(run, nullptr);
    // Two stage ends: the first is the thief's stage, the second brings the boss.
    for (int end = 0; end < 2; ++end) {
      EXPECT_EQ(f.world->first<trg_boss>(), nullptr) << c.L;
      run->ttt = 0;
      f.frames(1);
    }
    EXPECT_NE(f.world->first<trg_boss>(), nullptr) << c.L;
    EXPECT_EQ(gs().boss, c.L + 1) << c.L;
  }
}

TEST_F(LevelChooseTest, TheButtonStaysLockedAfterARunWithoutScoreAndUnlocksAfterOneThatScored) {
  gs().score = 0;  // as the tutorial leaves it
  auto* b = f.world->create<bt_lv_skip>(636, 950);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(gs().level_lock, 0);
  const int room = f.world->room();
  tap(*b);
  EXPECT_EQ(f.world->room(), room);
  EXPECT_GT(b->shake, 0);

  gs().score = 1;
  auto* unlocked = f.world->create<bt_lv_skip>(636, 950);
  EXPECT_EQ(gs().level_lock, 1);
  EXPECT_EQ(saved().level_lock, 1);
  EXPECT_EQ(unlocked->image_index, 0);  // until its flash is over
  EXPECT_EQ(unlocked->ttt, 90);
  f.frames(18);
  EXPECT_EQ(unlocked->image_index, 1);
  tap(*unlocked);
  EXPECT_EQ(f.world->room(), room_level_choose);
}

TEST_F(LevelChooseTest, TheUnlockFlashWaitsWhileTheGuidedTipsRun) {
  gs().score = 10;
  ASSERT_NE(f.world->create_by_name("trg_tips", 0, 0), nullptr);
  auto* b = f.world->create<bt_lv_skip>(636, 950);
  f.frames(30);
  EXPECT_EQ(b->ttt, 90);
  destroy_all(*f.world, NamedType("trg_tips"));
  f.frames(18);
  EXPECT_LE(b->ttt, 0);
  EXPECT_EQ(b->image_index, 1);
}

TEST_F(LevelChooseTest, LevelOneIsOpenFromTheFirstLaunchYetEachStartCosts500) {
  gs().gold = 499;
  open_levels();
  mother_lv_choose* one = level(0);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->lock, 1);
  EXPECT_EQ(level(1)->lock, 0);
  tap(*one);
  EXPECT_EQ(gs().ui, 2);
  bt_lv_skip_coin* coin = f.world->first<bt_lv_skip_coin>();
  ASSERT_NE(coin, nullptr);
  tap(*coin);
  EXPECT_EQ(gs().gold, 499);
  EXPECT_EQ(f.world->room(), room_level_choose);
  EXPECT_TRUE(said(f.game.text("bt_relive_coin", "text0")));

  gs().gold = 500;
  f.frames(12);  // the refusal's shake is over
  tap(*coin);
  EXPECT_EQ(f.world->room(), room_game);
  EXPECT_EQ(gs().gold, 0);
  EXPECT_EQ(saved().gold, 0);
  EXPECT_EQ(gs().ui, 0);
  EXPECT_EQ(gs().up, 3);
  EXPECT_EQ(gs().boss, 0);
  EXPECT_TRUE(said(starting_level_name(f.game, 0)));  // carried onto the run screen
}

TEST_F(LevelChooseTest, BuyingLevelThreeShowsLevelFoursPriceAtOnceAndLevelsAreBoughtInOrder) {
  gs().level_choose_lock[1] = 1;
  gs().gold = 5000;
  open_levels();
  f.frames(1);
  mother_lv_choose *three = level(2), *four = level(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->lock2, 1);
  EXPECT_EQ(four->lock2, 0);

  // Out of order: refused, nothing spent.
  four->y = 300;  // pulled into reach
  four->yyy = 290;
  tap(*four);
  EXPECT_EQ(gs().gold, 5000);
  EXPECT_EQ(four->lock, 0);
  EXPECT_TRUE(said(f.game.text("mother_lv_choose", "text_unlock")));

  three->y = 600;
  three->yyy = 590;
  tap(*three);
  EXPECT_EQ(three->lock, 1);
  EXPECT_EQ(four->lock2, 1);
  EXPECT_EQ(gs().gold, 1000);
  EXPECT_EQ(gs().ui, 0);  // bought, not started
  const GameState s = saved();
  EXPECT_EQ(s.gold, 1000);
  EXPECT_EQ(s.level_choose_lock[2], 1);
  EXPECT_EQ(s.level_choose_lock[3], 0);
}

TEST_F(LevelChooseTest, NotEnoughCoinsToBuyRefusesWithTheCoinsMessage) {
  gs().gold = 1999;
  open_levels();
  mother_lv_choose* two = level(1);
  tap(*two);
  EXPECT_EQ(two->lock, 0);
  EXPECT_EQ(gs().gold, 1999);
  EXPECT_GT(two->shake, 0);
  EXPECT_TRUE(said(f.game.text("bt_relive_coin", "text0")));
}

TEST_F(LevelChooseTest, ADragMovesTheListAtMost100AFrameAndItSpringsBack10AFrame) {
  open_levels();
  mother_lv_choose* one = level(0);
  const double settled = one->y - one->yyy;
  EXPECT_EQ(settled, 10);  // the first frame settles the list 10 down
  in.touch(TouchAction::down, 0, 426, 200);
  f.frame(in);
  in.touch(TouchAction::move, 0, 426, 450);  // 250 in one frame
  f.frame(in);
  EXPECT_EQ(gs().msx, 100);
  f.frames(0);
  in.touch(TouchAction::move, 0, 426, 450);
  f.frame(in);
  const double dragged = one->y - one->yyy;
  EXPECT_EQ(dragged, settled + 100);
  EXPECT_EQ(level(7)->y - level(7)->yyy, dragged);  // the whole list moves as one

  in.touch(TouchAction::up, 0, 426, 450);
  f.frame(in);
  for (int i = 0; i < 40; ++i) f.frames(1);
  EXPECT_EQ(gs().msx, 0);  // it runs down by 5 a frame once let go

  // Let go beyond the range: back 10 a frame, up from 1500 on, down below 0.
  for (mother_lv_choose* b : {level(0), level(5)}) b->y = b->yyy + 1650;
  level(6)->y = level(6)->yyy - 30;
  f.frames(1);
  EXPECT_EQ(level(0)->y - level(0)->yyy, 1640);
  EXPECT_EQ(level(6)->y - level(6)->yyy, -20);
}

TEST_F(LevelChooseTest, AButtonScrolledDownTo900OrLowerCannotBePressed) {
  open_levels();
  mother_lv_choose* one = level(0);
  one->y = 900;
  tap(*one);
  EXPECT_EQ(gs().ui, 0);
  EXPECT_EQ(f.world->count<ui_kuang_lv_choose>(), 0);
  one->y = 899;
  tap(*one);
  EXPECT_EQ(gs().ui, 2);
}

TEST_F(LevelChooseTest, TheAdvertStartNeedsAReadyAdvertAndThenAwaitsItInRewardStateSix) {
  auto* ads = f.world->create<trg_ads>(426, 700);
  ads->persistent = true;
  gs().level_choose_lock[4] = 1;
  open_levels();
  auto* panel = f.world->create<ui_kuang_lv_choose>(426, 568);
  panel->level = 4;
  gs().ui = 2;
  f.frames(2);
  bt_lv_skip_ads* advert = f.world->first<bt_lv_skip_ads>();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->image_index, 0);
  tap(*advert);
  EXPECT_TRUE(said(f.game.text("bt_relive_free", "text1")));
  EXPECT_EQ(ads->show, 0);

  gs().reward = 1;
  f.frames(13);
  EXPECT_EQ(advert->image_index, 1);
  tap(*advert);
  EXPECT_EQ(ads->sta, ad_reward_level_start);
  EXPECT_EQ(ads->show, 1);
  EXPECT_EQ(ads->ttt, 300 - 1);
  EXPECT_EQ(gs().reward, 0);
  EXPECT_EQ(advert->image_index, 0);
  EXPECT_EQ(gs().up, 23);
  EXPECT_EQ(gs().level, 10);
  EXPECT_EQ(gs().boss, 4);
  EXPECT_EQ(f.world->room(), room_level_choose);  // the run starts when the advert pays
}

TEST_F(LevelChooseTest, ThePanelsBackButtonClosesItAndTheScreensBackButtonReturnsToWhereThePlayerCameFrom) {
  open_levels();
  tap(*level(0));
  ASSERT_EQ(gs().ui, 2);
  tap(*f.world->first<bt_lv_skip_back>());
  EXPECT_EQ(gs().ui, 0);
  EXPECT_EQ(f.world->count<ui_kuang_lv_choose>() + f.world->count<bt_lv_skip_coin>() +
                f.world->count<bt_lv_skip_ads>() + f.world->count<bt_lv_skip_back>(),
            0);
  for (double from : {0.0, 1.0}) {
    open_levels();
    gs().goto_ = from;
    tap(*f.world->first<bt_back_lv_skip>());
    EXPECT_EQ(f.world->room(), from == 0 ? room_home : room_over);
  }
}
