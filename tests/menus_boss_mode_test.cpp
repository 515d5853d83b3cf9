// The boss-mode button and its unlock: the padlock, the offer in layer 7, paying
// exactly the price, refusals, the opening padlock and the button's flash, and a rush
// started by the same button right after.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "menu_fixture.h"
#include "menus/boss_mode_menu.h"
#include "run/boss_rush.h"

using namespace zv;

namespace {

// What the button reads has to be in gs() before button() is called: the frame run inside it
// leaves image_index and the padlock settled, so a test can check them at once. The world holds
// the instance; the pointer is good until it is destroyed.
struct BossModeTest : MenuFixture {
  bt_start_boss* button() {
    auto* b = f.world->create<bt_start_boss>(266, 950);
    f.frames(1);
    return b;
  }
};

}  // namespace

TEST_F(BossModeTest, LockedTheButtonIsGreyWithAPadlockBelowUnlockedItIsLitWithout) {
  bt_start_boss* locked = button();
  EXPECT_EQ(locked->image_index, 0);
  const ui_bsmd_lock* lock = f.world->first<ui_bsmd_lock>();
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->y, 950 + 95);
  // At -1 the padlock is at rest. Buying the mode starts a count there instead, so the refusal and
  // back-button tests check for -1 to show that nothing was opened.
  EXPECT_EQ(lock->ttt, -1);

  f.world->start_room(room_home);  // a new screen
  gs().bsmd_lock = 1;
  bt_start_boss* open = button();
  EXPECT_EQ(open->image_index, 1);
  EXPECT_EQ(f.world->count<ui_bsmd_lock>(), 0);
}

TEST_F(BossModeTest, ALockedPressOpensTheOfferInLayerSevenAndShakesThePadlock) {
  bt_start_boss* b = button();
  const int room = f.world->room();
  tap(*b);
  EXPECT_EQ(gs().ui, 7);
  const bt_bsmd_buy* buy = f.world->first<bt_bsmd_buy>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->x, 426);
  EXPECT_EQ(buy->yyy, 568 - 85);
  EXPECT_EQ(buy->mode, 7);
  const ui_bsmd_kuang* frame = f.world->first<ui_bsmd_kuang>();
  const bt_bsmd_back* back = f.world->first<bt_bsmd_back>();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(frame->y, 568 - 100);
  EXPECT_EQ(back->x, 426 + 167);
  EXPECT_EQ(back->y, 568 - 253);
  EXPECT_GT(f.world->first<ui_bsmd_lock>()->shake, 0);
  EXPECT_EQ(f.world->room(), room);  // nothing started
}

TEST_F(BossModeTest, ASecondPressWhileThePadlockStillShakesMakesNoSecondOffer) {
  bt_start_boss* b = button();
  tap(*b);
  tap(*f.world->first<bt_bsmd_back>());  // closed again at once
  ASSERT_EQ(gs().ui, 0);
  ASSERT_EQ(f.world->count<bt_bsmd_buy>(), 0);
  // Without a shake still running, the next press would open a second offer and the test would
  // prove nothing about the wait. The twelve frames further down are enough for it to end.
  ASSERT_GT(f.world->first<ui_bsmd_lock>()->shake, 0);
  tap(*b);
  EXPECT_EQ(f.world->count<bt_bsmd_buy>(), 0);
  EXPECT_EQ(gs().ui, 0);
  f.frames(12);
  tap(*b);
  EXPECT_EQ(f.world->count<bt_bsmd_buy>(), 1);
}

TEST_F(BossModeTest, ExactlyThePriceUnlocksLeavesNothingAndSavesBoth) {
  // The exact price, so 20000 - 20000 leaves 0; the next test takes the other side of the limit
  // with 19999.
  gs().gold = 20000;
  bt_start_boss* b = button();
  tap(*b);
  tap(*f.world->first<bt_bsmd_buy>());
  EXPECT_EQ(gs().gold, 0);
  EXPECT_EQ(gs().bsmd_lock, 1);
  EXPECT_EQ(gs().ui, 0);
  for (int n : {f.world->count<bt_bsmd_buy>(), f.world->count<ui_bsmd_kuang>(), f.world->count<bt_bsmd_back>()})
    EXPECT_EQ(n, 0);
  const GameState reread = saved();
  EXPECT_EQ(reread.gold, 0);
  EXPECT_EQ(reread.bsmd_lock, 1);
  const ui_bsmd_lock* lock = f.world->first<ui_bsmd_lock>();
  ASSERT_NE(lock, nullptr);
  // The count starts at 40 and the wobble lasts while it is above 25, so the purchase has set it
  // going and the padlock has not yet opened.
  EXPECT_GT(lock->ttt, 25);
}

TEST_F(BossModeTest, OneCoinShortTheOfferRefusesAndStaysOpen) {
  gs().gold = 19999;
  tap(*button());
  bt_bsmd_buy* buy = f.world->first<bt_bsmd_buy>();
  tap(*buy);
  EXPECT_EQ(gs().gold, 19999);
  EXPECT_EQ(gs().bsmd_lock, 0);
  EXPECT_EQ(gs().ui, 7);
  EXPECT_EQ(f.world->first<bt_bsmd_buy>(), buy);
  EXPECT_GT(buy->shake, 0);
  EXPECT_TRUE(said(f.game.text("bt_relive_coin", "text0")));
  EXPECT_EQ(f.world->first<ui_bsmd_lock>()->ttt, -1);
}

TEST_F(BossModeTest, AfterThePurchaseThePadlockWobblesOpensBurstsAndTheButtonFlashes) {
  gs().gold = 30000;
  bt_start_boss* b = button();
  tap(*b);
  tap(*f.world->first<bt_bsmd_buy>());
  ui_bsmd_lock* lock = f.world->first<ui_bsmd_lock>();
  ASSERT_NE(lock, nullptr);
  // Counted from the purchase's 40: wobbling above 25, shown open from 25.
  int wobbling = 0, open = 0;
  // The condition looks the padlock up again before each pass, so lock is not read after the burst
  // has removed it.
  while (f.world->first<ui_bsmd_lock>()) {
    if (lock->image_angle != 0) ++wobbling;
    if (lock->image_index == 1) ++open;
    EXPECT_EQ(b->image_index, 0);
    f.frames(1);
  }
  // From 40 down to 26 there are fifteen counts and from 25 down to 1 twenty-five; the lower
  // limits allow for frames that passed during the tap.
  EXPECT_GE(wobbling, 13);
  EXPECT_GE(open, 23);
  EXPECT_EQ(b->image_index, 1);
  // The flash falls by 5 a drawn frame from 45, so 40 is left here and eight frames more, 8 x 5 =
  // 40, bring it to zero.
  EXPECT_EQ(b->ttt, 45 - 5);  // drawn once since the burst
  EXPECT_TRUE(said(f.game.text("ui_bsmd_lock", "text0")));
  f.frames(8);
  EXPECT_LE(b->ttt, 0);
}

TEST_F(BossModeTest, UnlockedOnTheGameOverScreenTheSameButtonStartsARushAtOnce) {
  gs().gold = 20000;
  // Leftovers of the finished run, unlike the 15 and 1 expected below, so the rush must have set
  // both itself.
  gs().level = 4;
  gs().boss = 3;
  f.world->start_room(room_over);
  bt_start_boss* b = f.world->first<bt_start_boss>();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->image_index, 0);
  tap(*b);
  tap(*f.world->first<bt_bsmd_buy>());
  f.frames(40);
  ASSERT_EQ(f.world->first<bt_start_boss>(), b);
  ASSERT_EQ(b->image_index, 1);
  tap(*b);
  EXPECT_EQ(f.world->room(), room_bsmd);
  EXPECT_EQ(gs().level, 15);
  EXPECT_EQ(gs().boss, 1);
  EXPECT_EQ(f.world->count<trg_bsmd>(), 1);
}

TEST_F(BossModeTest, TheBackButtonClosesTheOfferAndNothingIsSpent) {
  gs().gold = 50000;
  tap(*button());
  tap(*f.world->first<bt_bsmd_back>());
  EXPECT_EQ(gs().ui, 0);
  EXPECT_EQ(gs().gold, 50000);
  EXPECT_EQ(f.world->count<bt_bsmd_buy>() + f.world->count<ui_bsmd_kuang>() + f.world->count<bt_bsmd_back>(), 0);
  EXPECT_EQ(f.world->first<ui_bsmd_lock>()->ttt, -1);
}
