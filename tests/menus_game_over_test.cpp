// The game-over screen: the record check and the score post, the celebration, the
// gift box and its three-hour wait, the coins-doubling offer and the touch sparks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/language.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/fireworks.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "menus/coins_offer.h"
#include "menus/game_over_screen.h"
#include "menus/gift_box.h"
#include "menus/results_panel.h"
#include "platform/ini_file.h"
#include "player/plane.h"

using namespace zv;

namespace {

// Keeps the board and value of each post in the order they came, so a test can tell a missing post
// from a doubled one and see which board was used.
struct PostedScores : UnavailableGameServices {
  std::vector<std::pair<std::string, double>> posts;
  void post_score(const std::string& board, double value) override { posts.emplace_back(board, value); }
};

struct RatingStore : UnavailableAppStore {
  int dialogs = 0;
  std::string url;
  bool show_rating_dialog(const std::string&, const std::string&, const std::string&, const std::string& u) override {
    ++dialogs;
    url = u;
    return true;
  }
};

// An advert service that has a video ready and counts the requests to show one.
struct ShownAdverts : AdvertService {
  int shows = 0;
  void start(const std::string&) override {}
  void load() override {}
  void show() override { ++shows; }
  bool loaded() const override { return true; }
  // No advert outcome arrives by itself. A test that wants one calls shown, reward_result and
  // hidden on the controller, as the doubling test does.
  std::vector<AdvertEvent> take_events() override { return {}; }
};

// The screen's setup is kept apart from gtest, so the table tests can build a fresh one for each
// row; GameOver joins it to ::testing::Test for the rest. The services in f own the three objects
// made in the constructor, and games, store and adverts are plain pointers to them, good for as
// long as those services stay in place.
struct OverScreen {
  GameFixture f;
  PostedScores* games = nullptr;
  RatingStore* store = nullptr;
  ShownAdverts* adverts = nullptr;
  InputTracker in;

  OverScreen() {
    zv::SoundSamples blip;
    blip.stereo.assign(2000, 0);
    for (const char* r : {snd::new_record, snd::gift_box}) f.sounds.add(r, blip);
    f.sounds.load_into(f.audio);
    f.world->set_sprites(game_sprites());
    choose_game_language(f.game);
    auto g = std::make_unique<PostedScores>();
    games = g.get();
    f.services.games = std::move(g);
    auto s = std::make_unique<RatingStore>();
    store = s.get();
    f.services.store = std::move(s);
    auto a = std::make_unique<ShownAdverts>();
    adverts = a.get();
    f.services.adverts = std::move(a);
    GameState& gs = f.game.gs;
    gs.leaderboard_score = "board_score";
    gs.leaderboard_bsmd = "board_bsmd";
    gs.store_address = "store://zorvane";
  }
  GameState& gs() { return f.game.gs; }
  double now() const { return f.device.now(); }
  // The screen takes the run's figures from gs() while it opens, so they must be set before this
  // is called. One frame has passed on return, and the tests count their delays with that frame
  // included.
  void open() {
    f.world->start_room(room_over);
    f.frames(1);
  }
  // Gives -1 when the file cannot be loaded or lacks the key, so -1 in a check means that the key
  // was not written.
  double saved(const char* key) {
    IniFile ini;
    return ini.load_file(f.save_path()) && ini.has("game", key) ? ini.read_real("game", key, -1) : -1;
  }
  void tap(double x, double y) { f.tap(in, x, y); }
  bool drew_text(const std::string& s) const {
    // Guards both kinds of check: a text missing from the language file would otherwise make an
    // expected absence pass for the wrong reason.
    EXPECT_FALSE(s.empty()) << "a text the language file lacks";
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name == s) return true;
    return false;
  }
  ui_board_blue_text* gift_row() { return f.world->first<ui_board_blue_text>(); }
  // Not part of open(): the screen shows no advert unless a controller exists to pay the reward,
  // and one test depends on its absence.
  void give_advert_controller() { f.world->create<trg_ads>(kRoomCentre, 700); }
  trg_ads* ads() { return advert_controller(*f.world); }
};

struct GameOver : OverScreen, ::testing::Test {};

}  // namespace

// An equal score is no record, and the two modes keep separate bests: in the third row 1500 beats
// the boss rush's 1200 although the normal best is 9000, so best_bsmd becomes 1500 and best stays
// as it was.
TEST(GameOverRecord, TheRecordIsCheckedAgainstTheBestOfTheRunsModeAndTheScoreAlwaysPosted) {
  struct Case {
    const char* what;
    double bsmd, score, best, best_bsmd;
    bool record;
    double want_best, want_best_bsmd;
    const char* board;
  } cases[] = {
      {"equal score, normal", 0, 1200, 1200, 0, false, 1200, 0, "board_score"},
      {"higher score, normal", 0, 1500, 1200, 9000, true, 1500, 9000, "board_score"},
      {"boss rush above its own best only", 1, 1500, 9000, 1200, true, 9000, 1500, "board_bsmd"},
      {"boss rush above the normal best only", 1, 1500, 1200, 9000, false, 1200, 9000, "board_bsmd"},
      {"boss rush equal", 1, 900, 0, 900, false, 0, 900, "board_bsmd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen for each row, since the results panel outlives its room and makes its check
    // once; a shared one would also carry posts and sound counts over.
    OverScreen o;
    o.gs().bsmd = c.bsmd;
    o.gs().score = c.score;
    o.gs().best = c.best;
    o.gs().best_bsmd = c.best_bsmd;
    o.open();
    auto* panel = o.f.world->first<ui_logo_gameover>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(o.gs().best, c.want_best);
    EXPECT_EQ(o.gs().best_bsmd, c.want_best_bsmd);
    EXPECT_EQ(panel->best, c.bsmd ? c.want_best_bsmd : c.want_best);
    ASSERT_EQ(o.games->posts.size(), 1u);
    EXPECT_EQ(o.games->posts[0].first, c.board);
    EXPECT_EQ(o.games->posts[0].second, c.score);
    // Only a record is written, and only to its own mode's key.
    EXPECT_EQ(o.saved("best"), c.record && !c.bsmd ? c.score : -1);
    EXPECT_EQ(o.saved("best_bsmd"), c.record && c.bsmd ? c.score : -1);
    EXPECT_EQ(panel->best_t, c.record ? kRecordDelay - 1 : 0) << "after its first frame";
    o.f.frames(15);
    EXPECT_EQ(o.f.world->count<ptc_firework>() > 0, c.record);
    EXPECT_EQ(o.f.plays(snd::new_record), c.record ? 1 : 0);
    EXPECT_EQ(panel->image_index >= 1, c.record) << "the record frames";
  }
}

// Three sides of the rule, with a record set in all of them: 501 is above 500 and asks, 500 is
// not, and 9000 is but rate is already 1.
TEST(GameOverRecord, ANewRecordIsCelebratedTenFramesLaterAndOnlyAboveFiveHundredAsksForARating) {
  struct Case {
    double score, rate;
    int dialogs;
  } cases[] = {{501, 0, 1}, {500, 0, 0}, {9000, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    OverScreen o;
    o.gs().score = c.score;
    o.gs().rate = c.rate;
    o.open();  // the panel's first frame
    // With the frame in open() these make nine; the single frame after them is the tenth, when the
    // fireworks go up. Their number is not fixed, so it is checked as a range.
    o.f.frames(8);
    EXPECT_EQ(o.f.world->count<ptc_firework>(), 0);
    o.f.frames(1);
    const int n = o.f.world->count<ptc_firework>();
    EXPECT_GE(n, 6);
    EXPECT_LE(n, 10);
    EXPECT_EQ(o.store->dialogs, c.dialogs);
    if (c.dialogs) {
      EXPECT_EQ(o.store->url, "store://zorvane");
    }
    o.f.frames(30);
    EXPECT_EQ(o.store->dialogs, c.dialogs) << "once";
  }
}

TEST_F(GameOver, SetUpPreparesTheCardStripAndPlacesTheRowsAndResults) {
  // The strip's 900 further down is 3 x 300, card_bonus being 3.
  gs().card_bonus = 3;
  gs().card = 5;
  open();
  auto* c = f.world->first<trg_over>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x, kRoomCentre - 100);
  EXPECT_EQ(c->y, 35);
  EXPECT_EQ(c->ttt, 900) << "the strip lasts three times as long after the advert";
  EXPECT_EQ(c->image_index, 7) << "the icon frame of card kind 5";
  EXPECT_EQ(gs().font_t, 1);
  auto* blue = f.world->first<ui_board_blue>();
  auto* green = f.world->first<ui_board_green>();
  auto* coins = f.world->first<ui_board_green_text>();
  auto* panel = f.world->first<ui_logo_gameover>();
  ASSERT_TRUE(blue && green && coins && panel && gift_row());
  EXPECT_EQ(blue->x, kRoomCentre - 320);
  EXPECT_EQ(blue->y, 530);
  EXPECT_EQ(green->x, kRoomCentre - 320);
  EXPECT_EQ(green->y, 630);
  EXPECT_EQ(gift_row()->x, kRoomCentre);
  EXPECT_EQ(gift_row()->y, 530);
  EXPECT_EQ(coins->x, kRoomCentre);
  EXPECT_EQ(coins->y, 630);
  EXPECT_EQ(panel->x, kRoomCentre);
  EXPECT_EQ(panel->y, 130);
}

TEST_F(GameOver, TheResultsOutliveATripToTheShopAndGoWhenTheNextRunsPlaneExists) {
  gs().score = 700;
  gs().earn = 41.8;
  open();
  auto* panel = f.world->first<ui_logo_gameover>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->earn, 41);
  EXPECT_EQ(gs().earn, 41) << "the run's coins are rounded down too";
  // The id is kept beside the pointer because panel must not be read once the plane has ended it,
  // while exists(id) can still be asked.
  const InstanceId id = panel->id();
  f.world->goto_room(room_shop_up);
  f.frames(2);
  panel->image_alpha = 0.5;  // as the photo viewer leaves it
  f.world->goto_room(room_over);
  f.frames(2);
  ASSERT_TRUE(f.world->exists(id));
  EXPECT_EQ(f.world->count<ui_logo_gameover>(), 1);
  EXPECT_EQ(panel->image_alpha, 1);
  EXPECT_EQ(games->posts.size(), 1u) << "no second check";
  f.world->create<cha_pl>(kRoomCentre, 900);
  f.frames(1);
  EXPECT_FALSE(f.world->exists(id));
}

TEST_F(GameOver, TheGiftBoxIsReadyAtThreeHoursAndNotOneSecondBefore) {
  struct Case {
    long elapsed;
    bool ready;
  } cases[] = {{kGiftWaitSeconds - 1, false}, {kGiftWaitSeconds, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    // The clock is in days, so seconds are divided by 86400; three hours are 10800 seconds, or
    // 0.125 of a day.
    gs().prize = now() - c.elapsed / 86400.0;
    f.world->start_room(room_over);
    ASSERT_NE(gift_row(), nullptr);
    EXPECT_EQ(gift_row()->ready(), c.ready);
    f.frames(1);
    EXPECT_EQ(drew_text(gift_row()->txt1), c.ready);
  }
  // The waiting row turns ready by itself when the time is up.
  gs().prize = now() - (kGiftWaitSeconds - 1) / 86400.0;
  f.world->start_room(room_over);
  f.frames(1);
  EXPECT_FALSE(gift_row()->ready());
  EXPECT_TRUE(drew_text("0:00:01"));
  // One second was left, and 31 frames are enough for it to pass. No room is started and nothing
  // is tapped, so the row must look at the clock by itself.
  f.frames(31);
  EXPECT_TRUE(gift_row()->ready());
}

TEST_F(GameOver, TheWaitReadsAsHoursMinutesAndSeconds) {
  // 3725 is 3600 + 2 x 60 + 5, hence 1:02:05, with minutes and seconds padded to two digits. A
  // wait below zero reads as zero.
  struct Case {
    long seconds;
    const char* text;
  } cases[] = {{10800, "3:00:00"}, {3725, "1:02:05"}, {59, "0:00:59"}, {0, "0:00:00"}, {-4, "0:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(gift_wait_text(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(gift_wait_left(0, now()), 0) << "never opened";
}

TEST_F(GameOver, OpeningTheBoxStartsTheWaitSavesItAndOpensTheOverlay) {
  gs().prize = 0;
  open();
  auto* row = gift_row();
  ASSERT_TRUE(row->ready());
  const double opened = now();
  tap(row->x, row->y);
  EXPECT_FALSE(row->ready());
  EXPECT_NEAR(gs().prize, opened, 1.0 / 86400);
  EXPECT_NEAR(saved("prize"), gs().prize, 1e-9);
  EXPECT_EQ(gs().ui, 1);
  EXPECT_EQ(f.world->count<ui_box>(), 1);
  EXPECT_EQ(f.world->count<ui_box_cap>(), 1);
  EXPECT_GE(gs().card, 1);
  EXPECT_LE(gs().card, 5);
  // While the box is open the row does not answer.
  const double prize = gs().prize;
  tap(row->x, row->y);
  EXPECT_EQ(gs().prize, prize);
  EXPECT_EQ(f.world->count<ui_box>(), 1);
}

TEST_F(GameOver, TheLidHopsBackToItsPlaceThenFliesOff) {
  open();
  auto* box = f.world->create<ui_box>(kRoomCentre, 480);
  auto* lid = f.world->first<ui_box_cap>();
  ASSERT_NE(lid, nullptr);
  const InstanceId id = lid->id();
  double highest = lid->y;
  for (int i = 0; i < 19; ++i) {
    f.frames(1);
    highest = std::min(highest, lid->y);
  }
  EXPECT_LT(highest, 482 - 10) << "it hopped";
  int bursts = 0;
  // Ten bursts in 19 frames make one on every other frame: 1, 3 and so on to 19. num 6 picks them
  // out. They are counted at the end, which relies on the first of them still being there.
  f.world->each<ptc_debris>([&](ptc_debris& p) { bursts += p.num == 6; });
  EXPECT_EQ(bursts, 10) << "one on every hop up, the last one at 19 included";
  EXPECT_EQ(lid->x, kRoomCentre);
  EXPECT_EQ(lid->y, 482);
  EXPECT_EQ(lid->image_angle, 0);
  // 19 + 25 = 44, still within the rest; twelve more make 56, by which the lid has flown off and
  // is gone while the box remains.
  f.frames(25);
  EXPECT_EQ(lid->y, 482) << "resting until 45";
  f.frames(12);
  EXPECT_FALSE(f.world->exists(id));
  EXPECT_TRUE(f.world->exists(box->id()));
}

TEST_F(GameOver, AWaitingBoxOffersTheAdvertOnlyWithAnAdvertReadyAndNoCard) {
  struct Case {
    double reward, card;
    int shows;
  } cases[] = {{1, 0, 1}, {0, 0, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward * 10 + c.card);
    // A box opened this moment has its whole wait ahead, so a tap on the row can at best ask for
    // an advert.
    gs().prize = now();
    f.world->start_room(room_over);
    give_advert_controller();
    gs().reward = c.reward;
    gs().card = c.card;
    gs().card_t = now();  // taken just now, so the strip keeps it
    adverts->shows = 0;
    f.frames(1);
    tap(gift_row()->x, gift_row()->y);
    EXPECT_EQ(adverts->shows, c.shows);
    EXPECT_EQ(gs().reward, c.shows ? 0 : c.reward);
    EXPECT_FALSE(gift_row()->ready());
    if (c.shows) {
      ASSERT_NE(ads(), nullptr);
      EXPECT_EQ(ads()->sta, ad_reward_gift_box);
      EXPECT_EQ(ads()->show, 1);
    }
  }
}

TEST_F(GameOver, ABoxOpenedInTheFutureWaitsNoMoreThanThreeHours) {
  gs().prize = now() + 30;  // the clock was turned back a month
  open();
  EXPECT_FALSE(gift_row()->ready());
  EXPECT_LE(gift_wait_left(gs().prize, now()), kGiftWaitSeconds);
  // saved() gives -1 for a missing key, so a match shows that the corrected time was written and
  // not just held in memory.
  EXPECT_NEAR(saved("prize"), gs().prize, 1e-9);
}

TEST_F(GameOver, NoCoinsOfferAfterARunThatEarnedNothing) {
  gs().earn = 0.6;  // rounds down to nothing
  // An advert is ready, so the empty earnings are the one thing that can hold the offer back.
  gs().reward = 1;
  open();
  give_advert_controller();
  auto* band = f.world->first<ui_board_green>();
  ASSERT_NE(band, nullptr);
  f.frames(1);
  auto* row = f.world->first<ui_board_green_text>();
  EXPECT_TRUE(drew_text(row->txt0));
  EXPECT_FALSE(drew_text(row->txt1));
  tap(kRoomCentre, band->y);
  EXPECT_EQ(adverts->shows, 0);
  EXPECT_EQ(gs().reward, 1) << "the advert is kept for another offer";
}

// The coins row reads its box from the text-box table: a short wording keeps the row's
// size, a long one shrinks to end inside the playfield, never below the box's least scale.
TEST_F(GameOver, TheCoinsRowShrinksItsWordsIntoTheirBoxWithinItsLimit) {
  open();
  auto* row = f.world->first<ui_board_green_text>();
  ASSERT_NE(row, nullptr);
  const TextBox& box = text_box("ui_board_green_text", "text0");
  // Letters count as 16 wide, so thirty of them take 480 and are scaled by box.width / 480; two
  // hundred take 3200, would need a smaller scale than the box allows, and stop at min_scale. The
  // short wording keeps the full scale.
  const struct {
    std::string words;
    double scale;
  } cases[] = {{"NOT NOW", box.scale},
               {std::string(30, 'W'), box.width / (16.0 * 30)},
               {std::string(200, 'W'), box.min_scale}};
  for (const auto& c : cases) {
    row->txt0 = c.words;
    f.frames(1);
    int drawn = 0;
    for (const auto& call : f.draw.calls)
      if (call.what == "text" && call.name == c.words) {
        ++drawn;
        EXPECT_NEAR(call.how.xscale, c.scale, 1e-9) << c.words.size();
      }
    EXPECT_GT(drawn, 0) << c.words.size();
  }
}

// The gift row's waiting words stand left-aligned from their place and have the row up
// to the playfield's edge, so a long wording stays readable instead of shrinking to fit
// the gap beside the time.
TEST_F(GameOver, TheGiftRowsWaitingWordsUseTheRowUpToThePlayfieldsEdge) {
  gs().prize = now();
  open();
  ASSERT_FALSE(gift_row()->ready());
  const TextBox& box = text_box("ui_board_blue_text", "text4");
  for (const std::string& words : {std::string("NEXT"), std::string(20, 'W')}) {
    gift_row()->txt4 = words;
    f.frames(1);
    int drawn = 0;
    for (const auto& call : f.draw.calls)
      if (call.what == "text" && call.name == words) {
        ++drawn;
        EXPECT_DOUBLE_EQ(call.x, kRoomCentre + 100);
        // text_width gives the unscaled width, so the right end is x plus width times xscale. It
        // has to stay 12 short of edge_r, the 1e-9 covering rounding.
        const double right = call.x + f.draw.text_width(words, 0) * call.how.xscale;
        EXPECT_LE(right, gs().edge_r - 12 + 1e-9) << words;
        EXPECT_NEAR(call.how.xscale, std::min(box.scale, box.width / f.draw.text_width(words, 0)), 1e-9) << words;
      }
    EXPECT_GT(drawn, 0) << words;
  }
}

TEST_F(GameOver, TheDoublingPaysTheRunsCoinsOnce) {
  gs().earn = 350;
  gs().gold = 1000;
  gs().reward = 1;
  open();
  give_advert_controller();
  f.frames(1);
  auto* row = f.world->first<ui_board_green_text>();
  EXPECT_TRUE(drew_text(row->txt1));
  auto* band = f.world->first<ui_board_green>();
  tap(kRoomCentre - 250, band->y);  // anywhere on the band
  EXPECT_EQ(adverts->shows, 1);
  EXPECT_EQ(gs().reward, 0);
  ASSERT_NE(ads(), nullptr);
  EXPECT_EQ(ads()->sta, ad_reward_run_coins);
  EXPECT_EQ(ads()->show, 1);
  tap(kRoomCentre, band->y);
  EXPECT_EQ(adverts->shows, 1) << "the loaded advert was spent";
  // The advert plays to its end and pays.
  ads()->shown(1);
  ads()->reward_result(1);
  ads()->hidden();
  EXPECT_EQ(gs().gold, 1350);
  EXPECT_EQ(gs().earn, 0);
  // The next loaded advert offers nothing more for this run.
  gs().reward = 1;
  tap(kRoomCentre, band->y);
  EXPECT_EQ(adverts->shows, 1);
  EXPECT_EQ(gs().gold, 1350);
  f.frames(1);
  EXPECT_TRUE(drew_text(row->txt0));
}

TEST_F(GameOver, WithoutAnAdvertControllerNoAdvertIsShown) {
  gs().earn = 350;
  gs().reward = 1;
  open();
  // Earnings and advert are as in the doubling test, where a tap does show an advert; what differs
  // is the missing controller. 630 is the height of the coins row.
  tap(kRoomCentre, 630);
  EXPECT_EQ(adverts->shows, 0) << "nobody would pay its reward";
}

TEST_F(GameOver, TheOwedReviveAdvertIsShownWhenTheResultsOpen) {
  struct Case {
    double free_re, reward;
    int shows;
  } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free_re * 10 + c.reward);
    destroy_all(*f.world, NamedType("ui_logo_gameover"));
    f.world->start_room(room_over);
    give_advert_controller();
    // Starting the room has made a panel before the controller existed. It is removed so that the
    // one created below opens with free_re, reward and the controller in place; the first destroy
    // clears a panel left by the row before, as it outlives the room.
    destroy_all(*f.world, NamedType("ui_logo_gameover"));
    adverts->shows = 0;
    gs().free_re = c.free_re;
    gs().reward = c.reward;
    // No frame follows: the owed advert is asked for while the panel is being created.
    f.world->create<ui_logo_gameover>(kRoomCentre, 130);
    EXPECT_EQ(adverts->shows, c.shows);
    if (c.shows) {
      EXPECT_EQ(ads()->sta, ad_reward_free_revive);
    }
  }
}

TEST_F(GameOver, ATouchThrowsFiveSparksAndHoldingTwoAFrame) {
  open();
  // Picks the bursts born in this frame at exactly this spot: their ttt is still 0. An entry is a
  // burst's num, so a result of {5} means one burst of five, not five bursts.
  auto sparks = [&](double x, double y) {
    std::vector<double> nums;
    f.world->each<ptc_debris_lt>([&](ptc_debris_lt& e) {
      if (e.x == x && e.y == y && e.ttt == 0) nums.push_back(e.num);
    });
    return nums;
  };
  in.touch(TouchAction::down, 0, 300, 800);
  f.frame(in);
  EXPECT_EQ(sparks(300, 800), std::vector<double>{5});
  in.touch(TouchAction::move, 0, 310, 820);
  f.frame(in);
  EXPECT_EQ(sparks(310, 820), std::vector<double>{2});
  in.touch(TouchAction::up, 0, 310, 820);
  f.frame(in);
  in.touch(TouchAction::move, 0, 320, 840);
  f.frame(in);
  EXPECT_TRUE(sparks(320, 840).empty()) << "no touch, no sparks";
}
