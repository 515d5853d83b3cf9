// The upgrade shop: the price rule, buying and its refusals, the completed track, the ring's
// swipe and coast, the star bursts, the gain lines in both layouts; the shop's entry button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "effects/debris_bursts.h"
#include "effects/star_burst.h"
#include "engine/numbers.h"
#include "menus/free_coins.h"
#include "platform/ini_file.h"
#include "progression/shop_button.h"
#include "progression/upgrade_panel.h"
#include "progression/upgrade_shop.h"
#include "progression/upgrade_tracks.h"
#include "ring_shop_fixture.h"

using namespace zv;

namespace {

// Each test sets wallet and levels in the shared game state, opens the shop room, and then acts
// through simulated touches. Results are read back from the same state, from the room's objects,
// the recorded draw calls, the sound counts and the save file. The shop offers one track at a
// time, the one the button's bf names, and a tap on the button buys for that track. Pictures and
// texts follow a change only when another frame runs, so checks on them come after a further
// frame.
struct ShopTest : RingShopFixture {
  void SetUp() override {
    RingShopFixture::SetUp();
    for (const char* n : {snd::confirm, snd::reward_fanfare}) {
      SoundSamples smp;
      // A tenth of a second of silence with two values per sample, left and right. The sounds have
      // to be added before load_into hands the collection to the audio, or their plays could not
      // be counted.
      smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
      f.sounds.add(n, smp);
    }
    f.sounds.load_into(f.audio);
  }
  // Levels set before this call are the ones the ring shows; the tests that need a certain
  // starting level set it first.
  void open() {
    f.world->start_room(room_shop_up);
    f.frames(2);
  }
  bt_upgrade* button() { return f.world->first<bt_upgrade>(); }
  ui_cost_up* tag() { return f.world->first<ui_cost_up>(); }
  // The tap goes to wherever the button stands at that moment. The shop must be open, since the
  // button is used without a null check.
  void buy() {
    bt_upgrade* b = button();
    tap(b->x, b->y);
  }
  // A positive n brings the next tracks and a negative n the previous ones. With n = -1 the finger
  // lands 125 units left of the centre and travels 251 to the right, exactly one item.
  void swipe_items(int n) { swipe_ring(n, 125, 2); }
  // Gives null when the track is not on the ring: only five of the eight tracks have an item at a
  // time.
  mother_ui_buff* item(int bf) {
    mother_ui_buff* out = nullptr;
    f.world->each<mother_ui_buff>([&](mother_ui_buff& i) {
      if (i.bf == bf) out = &i;
    });
    return out;
  }
  // Texts drawn in the last frame.
  std::vector<RecordingDraw::Call> texts() {
    std::vector<RecordingDraw::Call> out;
    for (const auto& c : f.draw.calls)
      if (c.what == "text") out.push_back(c);
    return out;
  }
  // Compares the whole string, so a price is found only when it was drawn as a text of its own.
  bool drew_text(const std::string& s) {
    for (const auto& c : texts())
      if (c.name == s) return true;
    return false;
  }
};

}  // namespace

// A price is the track's base times 1 + the level's step. Track 0 has base 500: level 0 costs 500,
// level 1 costs 500 * 1.4 = 700 and level 3 costs 500 * 2.9 = 1450.
TEST(UpgradePrice, StepsAndPricesOfEveryLevel) {
  const double steps[10] = {0.0, 0.4, 1.0, 1.9, 2.9, 4.0, 5.2, 6.6, 8.0, 9.6};
  for (int l = 0; l < 10; ++l) EXPECT_DOUBLE_EQ(upgrade_step(l), steps[l]) << "level " << l;
  EXPECT_EQ(upgrade_price(6, 9), 10.6 * 1500);
  EXPECT_EQ(upgrade_price(0, 0), 500);
  EXPECT_EQ(upgrade_price(3, 3), 700 * 2.9);
  // Prices are doubles taken off a double wallet, so each must come out whole, without a stray
  // fraction from the multiplication.
  for (int t = 0; t < kUpgradeTracks; ++t)
    for (int l = 0; l < 10; ++l) EXPECT_EQ(upgrade_price(t, l), std::round(upgrade_price(t, l))) << t << " " << l;
}

TEST_F(ShopTest, OpensOnTrackZeroWithItsRingOfFive) {
  // Two different levels show that the stars follow the offered track while each item keeps its
  // own.
  g.upgrade_level[0] = 3;
  g.upgrade_level[1] = 7;
  open();
  EXPECT_EQ(g.star_lv, 3);
  ASSERT_NE(button(), nullptr);
  EXPECT_EQ(button()->y, kShopButtonY);
  EXPECT_EQ(button()->bf, 0);
  EXPECT_EQ(tag()->cost, 1450);
  EXPECT_EQ(f.world->first<ui_lit_icon>()->image_index, gain_main_gun);
  EXPECT_EQ(f.world->count<mother_ui_buff>(), 5);
  EXPECT_EQ(f.world->count<ui_star>(), 5);
  EXPECT_EQ(f.world->count<bt_coin_free>(), 1);
  EXPECT_EQ(f.world->count<ui_logo_shop_up>(), 1);
  // Neighbours 251 apart, half size, wrapping from track 0 to track 7.
  ASSERT_NE(item(7), nullptr);
  EXPECT_EQ(item(7)->x, kRoomCentre - 251);
  EXPECT_EQ(item(7)->image_xscale, 0.5);
  EXPECT_EQ(item(1)->level, 7);
  EXPECT_EQ(item(0)->image_alpha, 1);
}

TEST_F(ShopTest, BuyingNeedsTheWholePrice) {
  // One coin short of the 500 that track 0 costs at level 0; later exactly 500 must be enough and
  // leave 0.
  g.gold = 499;
  open();
  buy();
  EXPECT_EQ(g.gold, 499);
  EXPECT_EQ(g.upgrade_level[0], 0);
  EXPECT_GT(button()->shake, 0);
  EXPECT_EQ(f.plays(snd::alert), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"NOT ENOUGH COINS"});
  EXPECT_EQ(f.world->first<trg_words>()->y, 150 - 1);

  f.frames(15);
  g.gold = 500;
  buy();
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(g.upgrade_level[0], 1);
  EXPECT_EQ(g.star_lv, 1);
  EXPECT_EQ(item(0)->level, 1);
  EXPECT_EQ(tag()->cost, 700) << "the next level's price";
  EXPECT_EQ(saved("gold"), 0);
  EXPECT_EQ(saved("level_0"), 1);
  EXPECT_EQ(f.world->count<ptc_star>(), 1);
  EXPECT_EQ(f.plays(snd::confirm), 1);
  EXPECT_EQ(f.world->count<ptc_debris>(), 1) << "the bought item's burst";
  EXPECT_EQ(f.world->first<ui_star>()->image_index, 0) << "star 3 is not lit at level 1";
}

TEST_F(ShopTest, TheLastLevelOfTheHitPointsTrack) {
  g.upgrade_level[6] = 9;
  // The price is 15900, so 3 coins must be left over, which shows that the price was taken off and
  // not the wallet emptied.
  g.gold = 10.6 * 1500 + 3;
  open();
  swipe_items(-2);  // 0 -> 7 -> 6
  ASSERT_EQ(button()->bf, 6);
  EXPECT_EQ(g.star_lv, 9);
  EXPECT_EQ(tag()->cost, 15900);
  buy();
  EXPECT_EQ(g.gold, 3);
  EXPECT_EQ(g.upgrade_level[6], 10);
  EXPECT_EQ(saved("level_6"), 10);
  EXPECT_EQ(f.plays(snd::reward_fanfare), 1);
  // The button takes its completed look and the price text goes only when the next frame runs.
  f.frames(1);
  EXPECT_EQ(button()->image_index, 2);
  EXPECT_TRUE(drew_text("MAXED OUT"));
  EXPECT_FALSE(drew_text("15900"));

  // Nothing more to buy: the track-complete message, and the wallet stays.
  f.frames(15);
  // With this much gold a refusal can only come from the completed track, not from the wallet.
  g.gold = 100000;
  buy();
  EXPECT_EQ(g.gold, 100000);
  EXPECT_EQ(g.upgrade_level[6], 10);
  EXPECT_EQ(f.plays(snd::reward_fanfare), 2);
  EXPECT_EQ(messages().back(), "TRACK COMPLETE!");
}

TEST_F(ShopTest, TheButtonBlinksWhileALevelCanBeBought) {
  open();
  std::vector<int> changes;
  double last = button()->image_index;
  for (int i = 0; i < 45; ++i) {
    f.frames(1);
    const double p = button()->image_index;
    EXPECT_TRUE(p == 0 || p == 1);
    if (p != last) changes.push_back(i);
    last = p;
  }
  // The picture changes every 10 frames, so 45 frames hold at least four changes wherever the
  // blink starts: at the latest 9, 19, 29 and 39.
  ASSERT_GE(changes.size(), 4u);
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 10);
}

TEST_F(ShopTest, ASwipeMovesAtMostAHundredAFrameAndCoastsOnFor1050) {
  open();
  mother_ui_buff* centre = item(0);
  ASSERT_NE(centre, nullptr);
  in.touch(TouchAction::down, 0, 700, 400);
  f.frame(in);
  in.touch(TouchAction::move, 0, 300, 400);
  f.frame(in);
  EXPECT_EQ(g.msx, -100);
  EXPECT_EQ(centre->x, kRoomCentre - 100) << "400 units of finger, 100 of ring";
  // Released at full speed, the ring coasts on, 5 units slower each frame, and stops.
  in.touch(TouchAction::up, 0, 300, 400);
  // The dragged frame already moved 100. The coast adds 95 + 90 + ... + 5 = 950, which makes 1050.
  // The sum is taken from the scroll itself because the item that began at the centre is carried
  // far off. The coast needs 20 frames, so 40 are plenty.
  double travelled = 100;
  for (int i = 0; i < 40; ++i) {
    f.frame(in);
    travelled -= g.msx;
  }
  EXPECT_EQ(travelled, 1050);
  EXPECT_EQ(g.msx, 0);
  EXPECT_LE(f.world->count<mother_ui_buff>(), 5);
  // It stopped where the inertia ended: no snapping to an item.
  double nearest = 1e9;
  f.world->each<mother_ui_buff>([&](mother_ui_buff& i) { nearest = std::min(nearest, std::fabs(i.x - kRoomCentre)); });
  // Four whole items pass, 1004 units, and the remaining 46 are how far the nearest item stands
  // from the centre.
  EXPECT_EQ(nearest, 1050 - 4 * 251);
}

TEST_F(ShopTest, ASwipeThatStartsAboveOrBelowTheRingMovesNothing) {
  // 149 and 701 lie just outside the band that accepts a swipe. Where the finger goes down
  // decides, not where it moves later.
  for (double y : {100.0, 149.0, 701.0, 900.0}) {
    f.world->start_room(room_shop_up);
    f.frames(2);
    const double x0 = item(0)->x;
    in.touch(TouchAction::down, 0, 700, y);
    f.frame(in);
    for (double x : {650.0, 600.0, 400.0}) {
      in.touch(TouchAction::move, 0, x, std::clamp(y, 300.0, 500.0));  // even sliding into the band
      f.frame(in);
    }
    in.touch(TouchAction::up, 0, 400, 400);
    f.frames(10);
    EXPECT_EQ(item(0)->x, x0) << "start at y " << y;
    EXPECT_EQ(g.msx, 0) << "start at y " << y;
  }
}

// Five stars serve ten levels. Buying from level 0 lights star 1 and from level 2 star 3; from
// level 5 the new level 6 returns to star 1 with the second look, and level 10 ends on star 5.
TEST_F(ShopTest, StarBurstsFallOnTheStarOfTheNewLevel) {
  struct Case {
    double from;
    double dx, y, look;
  } cases[] = {{0, -128, 268, 1}, {2, 0, 220, 1}, {5, -128, 268, 2}, {9, 128, 268, 2}};
  for (const Case& c : cases) {
    g.upgrade_level[0] = c.from;
    g.gold = 1e6;
    f.world->start_room(room_shop_up);
    f.frames(2);
    buy();
    ptc_star* s = f.world->first<ptc_star>();
    ASSERT_NE(s, nullptr) << c.from;
    EXPECT_EQ(s->x, kRoomCentre + c.dx) << c.from;
    EXPECT_EQ(s->y, c.y) << c.from;
    EXPECT_EQ(s->image_index, c.look) << c.from;
    // The stars show the level: at level 6 the first star takes its second look.
    f.frames(1);
    f.world->each<ui_star>([&](ui_star& st) {
      // At level 6 star 1 is in its second look (6 >= 1 + 5), star 2 in its first (6 >= 2 but not
      // 7). At level 3 star 4 is still dark.
      const double want = c.from + 1 >= st.lv + 5 ? 2 : c.from + 1 >= st.lv ? 1 : 0;
      EXPECT_EQ(st.image_index, want) << "level " << c.from + 1 << " star " << st.lv;
    });
    f.frames(10);
  }
}

TEST_F(ShopTest, ABoughtLevelGoesToTheTrackOnOfferEvenInTheGapBetweenItems) {
  g.gold = 1e6;
  open();
  // Park the ring with track 0 just outside the selection distance and track 1 just short
  // of it: the offer is still track 0, though track 1 lies nearer the centre.
  in.touch(TouchAction::down, 0, 600, 400);
  f.frame(in);
  // The drag takes two moves because a frame carries the ring at most 100 units. The repeated
  // position that follows is a still frame, which brings the scroll to 0 so that the release does
  // not coast.
  in.touch(TouchAction::move, 0, 600 - 100, 400);
  f.frame(in);
  in.touch(TouchAction::move, 0, 600 - 125.5, 400);
  f.frame(in);
  in.touch(TouchAction::move, 0, 600 - 125.5, 400);
  f.frame(in);
  in.touch(TouchAction::up, 0, 600 - 125.5, 400);
  f.frame(in);
  // Track 0 now stands at -125.5 and track 1 at 251 - 125.5 = 125.5. Both are beyond 125, so
  // neither is selected and the button keeps its last track.
  ASSERT_EQ(button()->bf, 0);
  ASSERT_GT(std::fabs(item(0)->x - kRoomCentre), 125);
  ASSERT_GT(std::fabs(item(1)->x - kRoomCentre), 125);
  buy();
  EXPECT_EQ(g.upgrade_level[0], 1);
  EXPECT_EQ(g.upgrade_level[1], 0);
  EXPECT_EQ(item(0)->level, 1);
  EXPECT_EQ(item(1)->level, 0);
}

// A line promises what the next level brings, so level 0 reads +1'' and level 9 reads +10''; coins
// at level 3 give (3 + 1) * 5 = 20%. At level 10 there is no next level and a closing text takes
// its place.
TEST_F(ShopTest, GainLinesOfEveryKind) {
  auto en = [this](const char* key) { return f.game.text("ui_lit_icon", key); };
  struct Case {
    GainKind kind;
    double level;
    const char* line;
  } cases[] = {
      {gain_time, 0, "TIME +1''"},
      {gain_weapon, 9, "TIME +10''"},
      {gain_time, 10, "LONGEST TIME REACHED"},
      {gain_coins, 3, "COINS +20%"},
      {gain_coins, 10, "BEST COIN VALUE REACHED"},
      {gain_life, 0, "HP LV1  HEARTS +20%"},
      {gain_life, 4, "HP LV3  HEARTS +60%"},
      {gain_life, 9, "HEARTS +100%"},
      {gain_life, 10, "MOST HIT POINTS REACHED"},
      {gain_main_gun, 0, "GUN LV1  MACHINE GUN +1''"},
      {gain_main_gun, 9, "MACHINE GUN +5''"},
      {gain_main_gun, 10, "STRONGEST GUN REACHED"},
      {gain_bomb, 3, "BOMBS LV3  BLAST LV2"},
      {gain_bomb, 9, "BLAST LV5"},
      {gain_bomb, 10, "BIGGEST BOMB REACHED"},
  };
  for (const Case& c : cases) EXPECT_EQ(upgrade_gain_line(c.kind, c.level, en), c.line) << c.kind << " " << c.level;
}

TEST_F(ShopTest, GainLinesStandWhereTheirLayoutPutsThem) {
  // (track, level, language layout) -> where the text starts, from the line's place.
  struct Case {
    int track;
    double level, language, dx;
  } cases[] = {
      {2, 0, 0, 35},   {6, 0, 0, -95},  {6, 0, 1, -95}, {0, 0, 0, -45},  {0, 0, 1, -25},
      {0, 10, 1, -60}, {5, 0, 0, -45},  {5, 10, 0, -35}, {5, 10, 1, -15},
  };
  // The layout number is changed without opening another language file, so the words stay English
  // and only the offset varies. Layout 1 adds 20 to the bomb line at both levels, to the gun line
  // only below level 10, and nothing to the life line.
  for (const Case& c : cases) {
    g.upgrade_level[0] = c.level;
    f.world->start_room(room_shop_up);
    f.frames(2);
    g.language = c.language;
    ui_lit_icon* line = f.world->first<ui_lit_icon>();
    // Level and gain kind are written straight into the state and the line, which shows any
    // track's text without swiping to it. The next frame draws it.
    g.star_lv = c.level;
    line->image_index = upgrade_track(c.track).gain;
    f.frames(1);
    const std::string want = upgrade_gain_line(upgrade_track(c.track).gain, c.level,
                                               [this](const char* k) { return f.game.text("ui_lit_icon", k); });
    bool found = false;
    for (const auto& t : texts())
      if (t.name == want && t.color == kWhite) {
        EXPECT_EQ(t.x, line->x + c.dx) << c.track << " " << c.level << " " << c.language;
        found = true;
      }
    EXPECT_TRUE(found) << want;
  }
}

TEST_F(ShopTest, TheEntryButtonFlashesAndSaysSoWhileAnUpgradeIsAffordable) {
  struct Case {
    double gold;
    double levels;
    bool news;
  } cases[] = {{299, 0, false}, {300, 0, true}, {1e9, 10, false}};
  // 300 is the lowest price among the tracks at level 0, so 299 gives no news. With every track at
  // 10 nothing is for sale, whatever the wallet holds.
  for (const Case& c : cases) {
    g.gold = c.gold;
    g.upgrade_level.fill(c.levels);
    f.world->start_room(room_home);
    bt_shop_up* b = f.world->create<bt_shop_up>(300, 800);
    EXPECT_EQ(b->news(), c.news) << c.gold;
    EXPECT_EQ(b->ttt, c.news ? kEntryFlashStart : -1) << c.gold;
    f.frames(1);
    EXPECT_EQ(drew_text("UPGRADE!"), c.news) << c.gold;
  }
  // A purchase elsewhere or free coins change the wallet: the button looks again.
  g.upgrade_level.fill(0);
  g.gold = 0;
  f.world->start_room(room_home);
  bt_shop_up* b = f.world->create<bt_shop_up>(300, 800);
  EXPECT_FALSE(b->news());
  g.gold = 300;
  // The button made with an empty wallet found no news; this call makes it compare the wallet with
  // the prices again.
  recheck_shop_entries(*f.world);
  EXPECT_TRUE(b->news());
  tap(b->x, b->y);
  f.frames(1);
  EXPECT_EQ(f.world->room(), room_shop_up);
}
