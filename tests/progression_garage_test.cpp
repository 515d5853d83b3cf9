// The garage: buying, selecting and the skills each selection saves; the ring and the
// select button's four states; the way to win a boss's plane; the pointer to a newly won
// plane; the entry button.
#include <gtest/gtest.h>

#include <string>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "platform/ini_file.h"
#include "player/plane.h"
#include "progression/carousel.h"
#include "progression/garage.h"
#include "progression/garage_button.h"
#include "progression/plane_table.h"
#include "ring_shop_fixture.h"

using namespace zv;

namespace {

// Drives the garage with simulated touches and frames, then checks where a choice shows up: in the
// objects on screen, in the game state g and in the save file. The state comes first: the room
// opens centred on g.avt, so a test sets that, the locks and, where it matters, the gold before
// calling open(). Taps and swipes then act on the ring, and button() and tag() look up the live
// objects again on each call. Rules that need no screen are tested by calling plane_select,
// win_message or pointer_side directly.
struct GarageTest : RingShopFixture {
  void open() {
    f.world->start_room(room_shop_garage);
    f.frames(1);
  }
  bt_plane_slt* button() { return f.world->first<bt_plane_slt>(); }
  ui_cost* tag() { return f.world->first<ui_cost>(); }
  // Aims at the button's current position, so the tests don't depend on the layout. The button
  // must exist already, so open() has to run first.
  void tap_button() {
    bt_plane_slt* b = button();
    tap(b->x, b->y);
  }
  // To the left, from x 600: the next planes come to the centre.
  void swipe_items(int n) { swipe_ring(n, 600 - kRoomCentre, 25); }
};

}  // namespace

TEST_F(GarageTest, OpensOnTheSelectedPlaneWithItsTextsAndTheSelectedMark) {
  g.avt = 15;
  g.avt_lock[15] = 1;
  open();
  f.frames(1);
  bt_plane_slt* b = button();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->y, kGarageButtonY);
  EXPECT_EQ(b->avt, 15);
  EXPECT_EQ(b->image_index, pic_selected);
  EXPECT_EQ(b->name, "BULWARK");
  EXPECT_EQ(b->word1, "STARTS WITH ONE MORE LIFE");
  EXPECT_EQ(b->c3, (Color{255, 49, 123}));
  EXPECT_EQ(tag()->image_index, tag_selected);
  EXPECT_EQ(tag()->slt, 1);
  EXPECT_EQ(tag()->y, kPriceTagY);
  // The ring fills in on both sides, five items at most.
  std::vector<int> ring;
  f.world->each<mother_avt>([&](mother_avt& m) { ring.push_back(m.avt); });
  EXPECT_EQ(ring.size(), 5u);
  // With 15 in the centre, 14 and 16 must sit exactly one spacing away, and no item may lie beyond
  // two.
  f.world->each<mother_avt>([&](mother_avt& m) {
    EXPECT_EQ(std::fabs(m.x - kRoomCentre) <= 2 * kCarouselSpacing, true);
    if (m.avt == 14 || m.avt == 16) { EXPECT_EQ(std::fabs(m.x - kRoomCentre), kCarouselSpacing); }
  });
  EXPECT_EQ(f.world->count<trg_shop_garage>(), 1);
  EXPECT_EQ(f.world->count<ui_logo_shop_garage>(), 1);
}

// One tap both buys and selects. The price limit is inclusive: 29999 coins against 30000 is
// refused with nothing spent, and exactly 30000 leaves 0.
TEST_F(GarageTest, BuyingPlane16WithExactlyItsPriceSelectsItAndSavesEverything) {
  g.avt = 16;  // opens on it, still locked
  g.gold = 29999;
  open();
  ASSERT_EQ(button()->image_index, pic_for_coins);
  EXPECT_EQ(tag()->image_index, tag_price);
  EXPECT_EQ(tag()->cost, "30000");
  tap_button();
  EXPECT_EQ(g.gold, 29999) << "one coin short";
  EXPECT_EQ(g.avt_lock[16], 0);
  EXPECT_GT(button()->shake, 0);
  EXPECT_EQ(f.plays(snd::alert), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"NOT ENOUGH COINS!"});

  f.frames(15);
  g.gold = 30000;
  tap_button();
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(g.avt, 16);
  EXPECT_EQ(g.skill[6], 22);
  EXPECT_EQ(g.avt_lock[16], 1);
  EXPECT_EQ(button()->image_index, pic_selected);
  EXPECT_EQ(tag()->image_index, tag_selected);
  EXPECT_EQ(tag()->slt, 1);
  EXPECT_EQ(saved("gold"), 0);
  EXPECT_EQ(saved("avt"), 16);
  EXPECT_EQ(saved("skill_6"), 22);
  EXPECT_EQ(saved("avt_lock16"), 1);
  // The next run's plane.
  f.world->start_room(room_game);
  // The run builds its plane from the selection just made, so the purchase has to reach the size
  // and the sprite with no further step.
  cha_pl* p = f.world->first<cha_pl>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->size, 1.5);
  EXPECT_EQ(f.world->sprites().get(p->sprite)->name(), "s_plane16");
}

TEST_F(GarageTest, SelectingResetsEveryOtherSkillInTheSaveFile) {
  plane_select(f.game, 14);
  EXPECT_EQ(saved("skill_2"), 1.2);
  EXPECT_EQ(saved("skill_5"), 240);
  plane_select(f.game, 0);
  EXPECT_EQ(saved("avt"), 0);
  EXPECT_EQ(saved("skill_2"), 1);
  EXPECT_EQ(saved("skill_5"), 0);
  // Skill 2 multiplies the score, so its neutral value is 1, while the others rest at 0.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(g.skill[static_cast<size_t>(i)], i == 2 ? 1 : 0) << "skill " << i;
  // Coin rate follows the plane's coin skill.
  plane_select(f.game, 7);
  // The base rate is 2 and each level of skill 7 adds 0.2: plane 7 has level 2, hence 2.4.
  EXPECT_DOUBLE_EQ(g.coin_rate, 2.4);
  plane_select(f.game, 0);
  EXPECT_DOUBLE_EQ(g.coin_rate, 2);
  // Planes are numbered 0 to 24, so 25 is the first number past the end. g.avt must still hold the
  // 0 from the selection before.
  plane_select(f.game, 25);
  EXPECT_EQ(g.avt, 0) << "no such plane";
}

TEST_F(GarageTest, EachPlaneSetsTheSkillsOfItsRow) {
  struct Case {
    int avt;
    std::vector<std::pair<int, double>> skills;
  } cases[] = {
      {1, {{8, 2}}},  {2, {{6, 5}}},   {3, {{7, 1}}},    {4, {{10, 120}}},          {5, {{3, 60}}},
      {6, {{1, 120}, {3, 90}}},        {7, {{10, 120}, {7, 2}}},   {8, {{5, 120}, {9, 1}}},
      {9, {{8, 4}, {9, 1}}},           {10, {{6, 12}, {2, 1.1}}},  {11, {{12, 1}, {3, 120}}},
      {12, {{4, 1}, {9, 1}}},          {13, {{11, 180}, {3, 180}}}, {14, {{5, 240}, {2, 1.2}}},
      {15, {{12, 1}}}, {16, {{6, 22}}}, {17, {{8, 2}}},  {18, {}}, {22, {}}, {23, {{3, 150}}},
  };
  // The planes are selected one after another on the same game, so each row also proves that the
  // previous plane's skills were cleared. Plane 5 sets skill 3 to 60, plane 6 replaces it with 90,
  // and plane 7 must find it back at its default.
  for (const Case& c : cases) {
    plane_select(f.game, c.avt);
    for (int s = 1; s <= 12; ++s) {
      // Starting from the default and checking all twelve skills means that a skill the row
      // doesn't list fails as surely as a wrong value. Planes 18 and 22, with empty rows, must
      // have nothing but defaults.
      double want = skill_default(s);
      for (auto [k, v] : c.skills)
        if (k == s) want = v;
      EXPECT_EQ(g.skill[static_cast<size_t>(s)], want) << "plane " << c.avt << " skill " << s;
    }
  }
  struct Price {
    int avt;
    double price;
  } prices[] = {{1, 800}, {9, 10000}, {10, 13000}, {11, 12000}, {15, 3000}, {16, 30000}};
  // Prices don't simply rise with the plane number: 11 costs less than 10, and 15 less than 9.
  for (const Price& p : prices) EXPECT_EQ(plane_info(p.avt).price, p.price) << p.avt;
}

TEST_F(GarageTest, APlaneWonFromABossTellsHowToWinItUntilOwned) {
  g.avt = 20;
  // Far more than any price listed in these tests, so the refusal below can't come from a lack of
  // coins.
  g.gold = 1e6;
  open();
  ASSERT_EQ(button()->image_index, pic_boss);
  EXPECT_EQ(tag()->image_index, tag_condition);
  EXPECT_EQ(tag()->cost, "BOSS 4 IN 20''");
  tap_button();
  EXPECT_EQ(g.gold, 1e6) << "not for sale";
  EXPECT_EQ(g.avt_lock[20], 0);
  EXPECT_EQ(f.plays(snd::refuse), 1);
  ASSERT_EQ(messages().size(), 1u);
  // The floating message is broken into lines to fit its width. Turning the breaks into spaces
  // lets the test compare the words without depending on where they fall.
  std::string said = messages()[0];
  for (char& c : said)
    if (c == '\n') c = ' ';
  EXPECT_EQ(said, "DEFEAT ITS BOSS WITHIN 20'' TO UNLOCK");
  trg_words* m = f.world->first<trg_words>();
  EXPECT_EQ(m->spd, 1);
  EXPECT_EQ(m->ystart, 500);
}

TEST_F(GarageTest, AnOwnedBossPlaneBehavesAsAnyOwnedPlane) {
  g.avt_lock[20] = 1;
  // Opening on 19 keeps 20 owned but not selected. Opening on 20 itself would show the selected
  // picture at once and skip the state under test.
  g.avt = 19;
  g.avt_lock[19] = 1;
  open();
  swipe_items(1);
  ASSERT_EQ(button()->avt, 20);
  EXPECT_EQ(button()->image_index, pic_owned);
  EXPECT_EQ(tag()->slt, 0) << "no condition text";
  tap_button();
  EXPECT_EQ(g.avt, 20);
  EXPECT_EQ(saved("avt"), 20);
  EXPECT_EQ(button()->image_index, pic_selected);
  EXPECT_EQ(tag()->image_index, tag_selected);
  EXPECT_EQ(tag()->slt, 1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(GarageTest, WinMessagesFollowTheLanguageLayout) {
  struct Case {
    const char* file;
    double layout;
    int avt;
    const char* want;
  } cases[] = {
      {"en.ini", 0, 22, "DEFEAT ITS BOSS WITHIN 80'' TO UNLOCK"},
      {"en.ini", 0, 19, "DEFEAT ITS BOSS WITHIN 30'' TO UNLOCK"},
      {"en.ini", 0, 24, "DEFEAT ITS BOSS WITHIN 35'' TO UNLOCK"},
      {"jp.ini", 1, 17, "20秒以内にボスを倒すと解放"},
      {"fr.ini", 0, 18, "BATS SON BOSS EN MOINS DE 20'' POUR LE DÉBLOQUER"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(f.game.lang.open(f.game.lang_path(c.file)));
    // The word order comes from g.language and the words from the opened file, so both must be set
    // before win_message. Layout 1 puts the number of seconds first, as in the Japanese text.
    g.language = c.layout;
    EXPECT_EQ(win_message(f.game, c.avt), c.want) << c.file;
  }
}

TEST_F(GarageTest, SwipingBringsTheNextPlaneAndItsOffer) {
  // Less than the 800 asked for plane 1, yet the button still shows the coin offer: its picture
  // doesn't depend on whether the player can pay.
  g.gold = 500;
  open();
  swipe_items(1);
  bt_plane_slt* b = button();
  EXPECT_EQ(b->avt, 1);
  EXPECT_EQ(b->image_index, pic_for_coins);
  EXPECT_EQ(b->name, "HORNET");
  EXPECT_EQ(tag()->cost, "800");
  // The button keeps an id for the centred item, not a pointer, and the lookup can give null, so
  // it is checked before use.
  mother_avt* centred = f.world->find<mother_avt>(b->ins);
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(centred->avt, 1);
  EXPECT_EQ(centred->image_alpha, 1);
  f.world->each<mother_avt>([&](mother_avt& m) {
    if (m.avt == 0) { EXPECT_EQ(m.image_alpha, 0.7); }
  });
  swipe_items(1);
  EXPECT_EQ(button()->avt, 2);
  // Back past the start: the ring wraps from 0 to 24.
  for (int i = 0; i < 3; ++i) {
    // A drag to the right brings lower numbers to the centre, so three of them go from 2 to 1, to
    // 0 and then to 24. The last position is sent twice, so the finger is at rest when it lifts.
    in.touch(TouchAction::down, 0, 300, 400);
    f.frame(in);
    for (double x : {400.0, 500.0, 551.0, 551.0}) {
      in.touch(TouchAction::move, 0, x, 400);
      f.frame(in);
    }
    in.touch(TouchAction::up, 0, 551, 400);
    f.frame(in);
    f.frames(25);
  }
  EXPECT_EQ(button()->avt, 24);
  EXPECT_LE(f.world->count<mother_avt>(), 5);
}

// The point where the finger goes down decides: 120 lies above the ring's band and 760 below it.
TEST_F(GarageTest, ASwipeOutsideTheRingBandMovesNothing) {
  open();
  for (double y0 : {120.0, 760.0}) {
    in.touch(TouchAction::down, 0, 600, y0);
    f.frame(in);
    in.touch(TouchAction::move, 0, 500, 400);  // even when it then enters the band
    f.frame(in);
    EXPECT_EQ(g.msx, 0) << y0;
    in.touch(TouchAction::up, 0, 500, 400);
    f.frame(in);
  }
  EXPECT_EQ(button()->avt, 0);
}

// The result is 1 towards higher numbers, -1 towards lower ones and 0 when the target is centred.
// From 1 to 24 it is two steps down through 0 but 23 up, so -1; from 20 to 24 it is four steps up,
// so 1.
TEST_F(GarageTest, PointerSideTakesTheShorterWayRound) {
  struct Case {
    int target, centred, side;
  } cases[] = {{24, 1, -1}, {24, 20, 1}, {24, 24, 0}, {17, 0, -1}, {17, 16, 1}, {17, 24, -1}, {20, 9, 1}, {20, 8, -1}, {20, 5, -1}};
  for (const Case& c : cases) EXPECT_EQ(pointer_side(c.target, c.centred), c.side) << c.target << " from " << c.centred;
}

TEST_F(GarageTest, ThePointerGoesOnceTheNewPlaneIsCentred) {
  // The value 8 stands for plane 24 and 0 for no new plane. Opening on 23 puts the new plane right
  // beside the centre, which must not be enough to clear it.
  g.new_avt = 8;
  g.avt = 23;
  g.avt_lock[23] = 1;
  open();
  f.frames(3);
  EXPECT_EQ(g.new_avt, 8);
  swipe_items(1);
  EXPECT_EQ(button()->avt, 24);
  f.frames(1);
  EXPECT_EQ(g.new_avt, 0);
}

TEST_F(GarageTest, EntryButtonOpensTheGarageAndFlashesForANewPlane) {
  f.world->start_room(room_home);
  g.ui = 0;
  g.new_avt = 0;
  bt_shop_garage* quiet = f.world->create<bt_shop_garage>(kRoomCentre, 600);
  EXPECT_LT(quiet->ttt, 0);
  // The button takes its flash from g.new_avt when it is created, so the change needs a second
  // button.
  g.new_avt = 3;
  bt_shop_garage* b = f.world->create<bt_shop_garage>(kRoomCentre, 800);
  EXPECT_EQ(b->ttt, kEntryFlashStart);
  EXPECT_EQ(b->txt0, "NEW PLANE!");
  // At 3 a frame, 42 reaches 0 after 14 frames, and the fifteenth takes it below zero, the idle
  // state.
  f.frames(15);
  EXPECT_LT(b->ttt, 0) << "flashes once: 42, 39, ..., 0";
  tap(b->x, b->y);
  EXPECT_EQ(f.world->room(), room_shop_garage);
}
