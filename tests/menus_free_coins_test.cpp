// Free coins: the amount by the upgrade levels, the three-minute wait and its countdown,
// the ready wiggle that throws coins only while no panel is open, the advert that pays,
// and a purchase raising the offer at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "menus/free_coins.h"
#include "platform/ini_file.h"
#include "progression/garage.h"
#include "progression/shop_button.h"
#include "progression/upgrade_panel.h"

using namespace zv;

namespace {

// g refers into f, so f has to stay declared above it: members are initialised in that order. ads
// is set by open_shop or by the test itself and points to an instance the world holds.
struct FreeCoinsTest : ::testing::Test {
  GameFixture f;
  GameState& g = f.game.gs;
  InputTracker in;
  trg_ads* ads = nullptr;

  void SetUp() override {
    f.world->set_sprites(game_sprites());
    ASSERT_TRUE(f.game.lang.open(f.game.lang_path("en.ini")));
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::coin_get, snd::confirm}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }
  // Opens the shop; `advert` is whether a rewarded advert is loaded by then.
  bt_coin_free* open_shop(bool advert) {
    f.world->start_room(room_shop_up);
    ads = f.world->create<trg_ads>(kRoomCentre, 700);
    f.frames(1);  // the unavailable service has answered the screen's load request
    // Set after the service's answer, which would otherwise have the last word; the second frame
    // lets the button take the new value in before a test reads it.
    g.reward = advert ? 1 : 0;
    f.frames(1);
    return f.world->first<bt_coin_free>();
  }
  void tap(double x, double y) { f.tap(in, x, y); }
  bool drew_text(const std::string& s) const {
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name == s) return true;
    return false;
  }
  // The clock counts in days, hence 86400: 10 seconds ago is now less about 0.000116.
  double seconds_ago(double s) const { return f.device.now() - s / 86400; }
};

}  // namespace

// The figures fit 30 coins on top of 300 for each whole 1.5 in S, a weighted sum of the levels: S
// = 5 holds three steps, 300 + 90 = 390, and S = 20 thirteen, 300 + 390 = 690. The weights differ
// by upgrade: level 5 adds 3 at index 0 but 2 at index 2.
TEST(FreeCoinsAmount, GrowsWithTheUpgradeLevels) {
  struct Case {
    std::array<double, 8> levels;
    double amount;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 300},
      {{10, 10, 10, 10, 10, 10, 10, 10}, 1260},
      {{0, 0, 0, 1, 0, 0, 0, 0}, 300},   // S = 1: not yet a whole step
      {{0, 0, 0, 2, 0, 0, 0, 0}, 330},   // S = 2
      {{5, 0, 5, 0, 0, 0, 0, 0}, 390},   // S = 3 + 2
      {{0, 0, 0, 10, 0, 0, 10, 0}, 690},  // S = 20
  };
  for (const Case& c : cases) {
    GameState s;
    s.upgrade_level = c.levels;
    EXPECT_EQ(free_coins_amount(s), c.amount);
  }
}

TEST_F(FreeCoinsTest, ItStandsOnTheShopBesideTheBuyButton) {
  bt_coin_free* b = open_shop(false);
  ASSERT_NE(b, nullptr);
  bt_upgrade* up = f.world->first<bt_upgrade>();
  EXPECT_EQ(b->x, up->x + 60);
  EXPECT_EQ(b->y, up->y - 150);
  EXPECT_EQ(b->gold, 300);
}

TEST_F(FreeCoinsTest, DuringTheWaitItCountsDownAndRefusesAPress) {
  g.free_coin_timer = seconds_ago(10);
  // An advert is loaded, so it is the wait alone that refuses the press; of its 180 seconds 170
  // are left, read as 0:02:50.
  bt_coin_free* b = open_shop(true);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_TRUE(drew_text("0:02:50"));
  tap(b->x, b->y);
  EXPECT_GT(b->shake, 0);
  EXPECT_EQ(f.plays(snd::refuse), 1);
  std::vector<std::string> words;
  f.world->each<trg_words>([&](trg_words& m) { words.push_back(m.word); });
  EXPECT_EQ(words, std::vector<std::string>{"NO VIDEO READY"});
  EXPECT_EQ(ads->show, 0) << "no advert was asked for";
  EXPECT_EQ(g.reward, 1);
}

TEST_F(FreeCoinsTest, OnceTheWaitIsOverItWaitsForAnAdvertWithoutACountdown) {
  // One second past the 180, so the missing advert is all that keeps the button unlit; from here
  // image_index follows g.reward within a frame.
  g.free_coin_timer = seconds_ago(181);
  bt_coin_free* b = open_shop(false);
  f.frames(3);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_FALSE(drew_text("0:00:00"));
  g.reward = 1;
  f.frames(1);
  EXPECT_EQ(b->image_index, 1);
  // The advert goes again: back to waiting.
  g.reward = 0;
  f.frames(1);
  EXPECT_EQ(b->image_index, 0);
}

TEST_F(FreeCoinsTest, TheReadyButtonWigglesAndThrowsCoinsOnlyWhileNoPanelIsOpen) {
  g.free_coin_timer = 0;  // never used: ready as soon as an advert is loaded
  bt_coin_free* b = open_shop(true);
  f.frames(1);
  ASSERT_EQ(b->image_index, 1);
  int tags = 0, tosses = 0;
  // 122 frames are two cycles of 61. A tag is counted at the one moment its ttt is 44 and a coin
  // when its ttt is 0, so those living on for several frames are not counted twice.
  for (int i = 0; i < 122; ++i) {
    f.frames(1);
    tags += f.world->count<tip_words_gold>() > 0 && f.world->first<tip_words_gold>()->ttt == 44;
    f.world->each<ptc_coin_toss>([&](ptc_coin_toss& t) { tosses += t.ttt == 0; });
  }
  EXPECT_EQ(tags, 2) << "one tag a 61-frame cycle";
  EXPECT_EQ(tosses, 16) << "a coin on each of the 8 wiggling frames";
  ASSERT_NE(f.world->first<tip_words_gold>(), nullptr);
  EXPECT_EQ(f.world->first<tip_words_gold>()->gold, 300);

  g.ui = 1;
  f.frames(45);
  ASSERT_EQ(f.world->count<tip_words_gold>(), 0);
  for (int i = 0; i < 122; ++i) {
    f.frames(1);
    EXPECT_EQ(f.world->count<tip_words_gold>(), 0);
    EXPECT_EQ(f.world->count<ptc_coin_toss>(), 0);
  }
}

TEST_F(FreeCoinsTest, APressWhenReadyShowsTheAdvertThatPaysTheAmount) {
  g.free_coin_timer = 0;
  g.gold = 40;
  g.upgrade_level.fill(10);
  bt_coin_free* b = open_shop(true);
  f.frames(1);
  const double y0 = b->y;
  tap(b->x, b->y);
  EXPECT_EQ(ads->sta, ad_reward_free_coins);
  EXPECT_EQ(ads->gold, 1260);
  EXPECT_EQ(ads->show, 1);
  EXPECT_EQ(g.reward, 0);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(b->y, y0) << "it came up at once";
  // The advert is played by hand: first its result, then its closing. The gold is checked after
  // both.
  ads->reward_result(1);
  ads->hidden();
  EXPECT_EQ(g.gold, 1300);
  EXPECT_NEAR(g.free_coin_timer, f.device.now(), 1.0 / 86400);
  IniFile ini;
  ASSERT_TRUE(ini.load_file(f.save_path()));
  EXPECT_EQ(ini.read_real("game", "gold", -1), 1300);
  EXPECT_NEAR(ini.read_real("game", "free_coin_timer", -1), g.free_coin_timer, 1e-9);
  // And the wait starts again.
  f.frames(2);
  EXPECT_EQ(b->image_index, 0);
  // A new advert alone does not light the button now: the payment has restarted the timer, and the
  // full three minutes show.
  g.reward = 1;
  f.frames(1);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_TRUE(drew_text("0:03:00"));
}

TEST_F(FreeCoinsTest, AnUpgradeRaisesTheOfferAtOnce) {
  g.upgrade_level[0] = 2;  // S = 1.2: 300
  g.gold = 1e6;
  bt_coin_free* b = open_shop(false);
  ASSERT_EQ(b->gold, 300);
  bt_upgrade* up = f.world->first<bt_upgrade>();
  // Index 0 adds 0.6 a level, so the third level takes S from 1.2 to 1.8, past the step at 1.5,
  // and the offer from 300 to 330.
  tap(up->x, up->y);  // level 3: S = 1.8
  EXPECT_EQ(b->gold, 330);
}

TEST_F(FreeCoinsTest, TheGarageCarriesItTooAndItsPurchasesRecountTheOffer) {
  g.avt = 16;  // the garage opens on it, still for sale
  g.gold = 1e6;
  f.world->start_room(room_shop_garage);
  f.frames(2);
  bt_coin_free* b = f.world->first<bt_coin_free>();
  ASSERT_NE(b, nullptr);
  bt_mother* select = f.world->first<bt_plane_slt>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(b->x, select->x + 60);
  EXPECT_EQ(b->y, select->y - 150);
  // The -1 survives a frame, which shows that the amount is not worked out again as frames pass;
  // the 300 after the tap must then come from the purchase.
  b->gold = -1;  // stale, until something asks for a recount
  f.frames(1);
  ASSERT_EQ(b->gold, -1);
  tap(select->x, select->y);
  ASSERT_EQ(g.avt_lock[16], 1) << "the plane was bought";
  EXPECT_EQ(b->gold, 300);
}

TEST_F(FreeCoinsTest, CoinsPaidInTheGarageLightTheShopEntry) {
  g.gold = 0;
  f.world->start_room(room_shop_garage);
  ads = f.world->create<trg_ads>(kRoomCentre, 700);
  f.frames(2);
  bt_shop_up* entry = f.world->first<bt_shop_up>();
  ASSERT_NE(entry, nullptr);
  ASSERT_FALSE(entry->news());
  // Filled in by hand in place of a press and reward_result; hidden() then pays the coins, and
  // news() is asked with no frame run in between.
  ads->sta = ad_reward_free_coins;
  ads->gold = 300;
  ads->reward = 1;
  ads->hidden();
  EXPECT_EQ(g.gold, 300);
  EXPECT_TRUE(entry->news()) << "300 coins buy the first shield level";
}
