// The death hand-off, the revive offer and its two buttons, the hit-point display.
#include <gtest/gtest.h>

#include <string>

#include "assets/sprite_loader.h"
#include "core/floating_words.h"
#include "core/language.h"
#include "core/spawn.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "enemies/enemy_base.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "platform/ini_file.h"
#include "player/plane.h"
#include "player/shield_bubble.h"
#include "run/life_display.h"
#include "run/revive_buttons.h"
#include "run/revive_offer.h"
#include "run/run_director.h"

using namespace zv;

namespace {

// A run with the shipped pictures (buttons need their outlines to be touched) and texts.
struct ReviveRun {
  GameFixture f;
  InputTracker in;

  // Pictures and language are set before a room starts; the run itself waits for start, so a test
  // can set fields first.
  ReviveRun() {
    f.world->set_sprites(game_sprites());
    choose_game_language(f.game);
  }
  GameState& gs() { return f.game.gs; }
  void start() {
    f.world->start_room(room_game);
    f.frames(2);
  }
  // The plane goes down; the offer (or the game-over screen) comes 59 frames later.
  void kill_plane() {
    // The assertion ends this helper, not the test that called it. Destroying the plane starts the
    // countdown to the offer or to the game over.
    cha_pl* p = f.world->first<cha_pl>();
    ASSERT_NE(p, nullptr);
    p->destroy();
  }
  int planes() { return f.world->count<cha_pl>(); }
  // Runs up to the frame in which the offer appears. The result is null when no offer came, for
  // instance because the revive was already used.
  ui_big_heart* open_offer() {
    start();
    kill_plane();
    f.frames(59);
    return f.world->first<ui_big_heart>();
  }
  // A tap: down in one frame, up on the same spot in the next.
  void tap(double x, double y) {
    in.touch(TouchAction::down, 0, x, y);
    f.frame(in);
    // The pressed button has sunk by kButtonSink, so the finger comes up that much lower to stay
    // on the same spot of it.
    in.touch(TouchAction::up, 0, x, y + kButtonSink);
    f.frame(in);
  }
  template <class T>
  bool tap_on() {
    T* b = f.world->first<T>();
    if (!b) return false;
    // The position is copied into the call before the tap runs, because a successful revive
    // removes the button.
    tap(b->x, b->y);
    return true;
  }
  // Gives -1 for a missing file as well as a missing entry, so neither can be mistaken for a saved
  // balance of 0.
  double saved_gold() const {
    IniFile saved;
    if (!saved.load_file(f.save_path())) return -1;
    return saved.read_real("game", "gold", -1);
  }
  int words_saying(const std::string& text) {
    int n = 0;
    f.world->each<trg_words>([&](trg_words& w) { n += w.word == text; });
    return n;
  }
  // True while a single part of the offer is left, so a false result means the whole screen has
  // been cleared.
  bool offer_open() {
    return f.world->count<ui_big_heart>() + f.world->count<ui_logo_continue>() + f.world->count<bt_relive_coin>() +
               f.world->count<bt_relive_free>() > 0;
  }
};

// Lets the TEST_F cases use the run's members directly. The table tests create a ReviveRun for
// each row instead, as a revive can be used once in a run.
struct ReviveTest : ::testing::Test, ReviveRun {};

}  // namespace

TEST(RevivePrice, FiveHundredAndAHundredPer400Points) {
  struct Row {
    double score, price;
  } rows[] = {{0, 500}, {399, 500}, {400, 600}, {1999, 900}, {2000, 1000}};
  // Whole steps of 400 points count: 1999 holds four, so 500 + 4 * 100 = 900, and one more point
  // makes the fifth step and 1000.
  for (const Row& r : rows) EXPECT_EQ(revive_price(r.score), r.price) << "score " << r.score;
}

TEST(ReviveHeartbeat, SwellsThenBeatsTwice) {
  struct Row {
    double time, scale;
  } rows[] = {{1, 5 + 1.0 / 60}, {13, 5 + 13.0 / 60}, {26, 5 + 26.0 / 60}, {27, 5.25}, {28, 4.75}, {29, 5.25},
              {30, 4.75}};
  // Up to time 26 the scale grows by a sixtieth a frame, to about 5.43. The last four frames
  // alternate between 5.25 and 4.75, which makes the two beats.
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(heartbeat_scale(r.time), r.scale) << "time " << r.time;
}

TEST_F(ReviveTest, TheFirstDeathOpensTheOfferAndFreezesTheFight59FramesLater) {
  start();
  gs().gold = 123;
  gs().score = 1999;
  auto* fly = spawn(f.game, "pl_fly", 300, 300);
  ASSERT_NE(fly, nullptr);
  const InstanceId fly_id = fly->id();
  kill_plane();
  // The counter starts at 60 on the death, so 58 frames leave 2. The offer opens on the next
  // frame, and the counter is then cleared.
  f.frames(58);
  EXPECT_EQ(f.world->count<ui_big_heart>(), 0);
  EXPECT_EQ(gs().re_time, 2);
  f.frames(1);
  ui_big_heart* heart = f.world->first<ui_big_heart>();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->x, kRoomCentre);
  EXPECT_EQ(heart->y, kOfferY);
  EXPECT_EQ(gs().re_time, 0);
  EXPECT_EQ(saved_gold(), 123) << "the offer opening is a checkpoint";
  // The score of 1999 set above gives 900; the price is fixed on the button when the offer opens.
  EXPECT_EQ(f.world->first<bt_relive_coin>()->cost, 900);

  f.frames(30);
  EXPECT_EQ(f.world->room(), room_game);
  EXPECT_EQ(f.world->first<trg_game>(), nullptr) << "the director is frozen";
  EXPECT_FALSE(f.world->exists(fly_id)) << "monsters are frozen";
  bool fly_kept = false;
  // This walk also visits frozen instances, which exists does not report, so it can tell a frozen
  // fly from a removed one.
  f.world->each_instance([&](const Instance& i) { fly_kept = fly_kept || i.id() == fly_id; });
  EXPECT_TRUE(fly_kept) << "frozen, not removed";
  EXPECT_EQ(heart->ttt, kOfferFrames - 30);
  EXPECT_EQ(heart->time, 0) << "a full heartbeat is 30 frames";
}

TEST(ReviveCoins, TheWholePriceRevivesAndIsPaidLessRefuses) {
  struct Row {
    double gold;
    bool revived;
    double gold_after;
  } rows[] = {{900, true, 0}, {899, false, 899}, {899.5, false, 899.5}, {1500, true, 600}};
  // The row with 899.5 makes sure a fraction is not rounded up to the price, and the one with 1500
  // that just the price is taken.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.gold);
    ReviveRun run;
    run.start();
    run.gs().score = 1999;  // a price of 900
    run.gs().gold = r.gold;
    run.kill_plane();
    run.f.frames(59);
    ASSERT_TRUE(run.tap_on<bt_relive_coin>());
    EXPECT_EQ(run.gs().gold, r.gold_after);
    // Holds for a refusal too: the opening of the offer had already written the unchanged balance.
    EXPECT_EQ(run.saved_gold(), r.gold_after);
    EXPECT_EQ(run.gs().re, r.revived ? 1 : 0);
    EXPECT_EQ(run.planes(), r.revived ? 1 : 0);
    EXPECT_EQ(run.offer_open(), !r.revived);
    EXPECT_EQ(run.words_saying("NOT ENOUGH COINS"), r.revived ? 0 : 1);
    EXPECT_EQ(run.f.plays(snd::alert), r.revived ? 0 : 1);
    if (!r.revived) {
      EXPECT_GT(run.f.world->first<bt_relive_coin>()->shake, 0);
    }
  }
}

TEST(ReviveAdvert, AReadyAdvertRevivesAndLeavesTheAdvertOwedOtherwiseRefuses) {
  for (double reward : {1.0, 0.0}) {
    SCOPED_TRACE(reward);
    ReviveRun run;
    run.start();
    // Enough for the coin price, so a charge made by mistake would show in the balance.
    run.gs().gold = 5000;
    run.kill_plane();
    run.f.frames(59);
    // Set after the offer has opened, so the button has to check for a ready advert when it is
    // tapped.
    run.gs().reward = reward;
    ASSERT_TRUE(run.tap_on<bt_relive_free>());
    const bool revived = reward == 1;
    EXPECT_EQ(run.gs().free_re, revived ? 1 : 0) << "what the advert flow reads to settle the revive";
    EXPECT_EQ(run.gs().reward, reward) << "the advert is shown later, by the game-over or home screen";
    EXPECT_EQ(run.gs().re, revived ? 1 : 0);
    EXPECT_EQ(run.gs().gold, 5000) << "an advert revive costs no coins";
    EXPECT_EQ(run.planes(), revived ? 1 : 0);
    EXPECT_EQ(run.words_saying("FREE REVIVE!"), revived ? 1 : 0);
    EXPECT_EQ(run.words_saying("NO VIDEO READY"), revived ? 0 : 1);
    EXPECT_EQ(run.f.plays(snd::refuse), revived ? 0 : 1);
  }
}

TEST_F(ReviveTest, TheReviveBringsAShieldedPlaneAndTheHalfSpeedLeadIn) {
  gs().skill[4] = 1;
  gs().reward = 1;
  open_offer();
  // Raised while the offer is open, so the 0 expected below must come from the revive itself.
  gs().combo = 40;
  ASSERT_TRUE(tap_on<bt_relive_free>());
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->x, kRoomCentre);
  EXPECT_EQ(plane->hp, 3);
  EXPECT_GT(plane->shield, 80);
  EXPECT_NE(plane->mode, 0) << "a revived plane starts with a weapon";
  // The plane keeps its bubble's id rather than a pointer, so the bubble is looked up in the
  // world.
  auto* bubble = f.world->find<buff_shield>(plane->ins_s);
  ASSERT_NE(bubble, nullptr) << "the plane carries its bubble along";
  EXPECT_GT(bubble->ttt, 80);
  EXPECT_EQ(gs().combo, 0);
  EXPECT_FALSE(offer_open());
  EXPECT_NE(f.world->first<trg_game>(), nullptr) << "the director runs again";

  // The director counted the first lead-in frame in the revive's own frame.
  EXPECT_EQ(gs().pause, 19);
  EXPECT_EQ(f.world->room_speed, 15);
  // From 19, eighteen frames leave 1 and the half speed must still hold; the next frame brings 0
  // and full speed.
  f.frames(18);
  EXPECT_EQ(f.world->room_speed, 15);
  f.frames(1);
  EXPECT_EQ(gs().pause, 0);
  EXPECT_EQ(f.world->room_speed, 30);
}

TEST_F(ReviveTest, TheFightMusicDucksUnderTheOfferAndComesBackWithTheRevive) {
  start();
  f.frames(60);  // the music controller starts the track and fades it in
  const SoundId fight = f.sounds.id_of("sd_bgm_fight");
  ASSERT_TRUE(f.playing("sd_bgm_fight"));
  gs().gold = 1000;
  kill_plane();
  // The 59 frames reach the offer, and 15 frames at 30 a second are the half second the fade
  // takes.
  f.frames(59 + 15);  // the offer, then the 500 ms fade
  EXPECT_NEAR(f.audio.gain(fight), 0.3, 0.01);
  ASSERT_TRUE(tap_on<bt_relive_coin>());
  f.frames(15);
  EXPECT_NEAR(f.audio.gain(fight), 1, 0.01);
}

TEST_F(ReviveTest, TheSecondDeathGoesStraightToGameOver59FramesLaterAndKeepsTheCoins) {
  gs().gold = 2000;
  open_offer();
  ASSERT_TRUE(tap_on<bt_relive_coin>());
  ASSERT_EQ(gs().re, 1);
  gs().gold += 45;  // coins picked up after the revive
  kill_plane();
  f.frames(58);
  EXPECT_EQ(f.world->room(), room_game);
  f.frames(1);
  EXPECT_EQ(f.world->count<ui_big_heart>(), 0) << "one revive a run";
  EXPECT_EQ(f.world->room(), room_over);
  // The first revive took 500 of the 2000, and the 45 picked up later must be saved even though no
  // second offer opened to write them.
  EXPECT_EQ(saved_gold(), 1500 + 45);
}

TEST_F(ReviveTest, TheCountdownStandsStillWhileALayerIsOpenThenEndsTheRun) {
  ui_big_heart* heart = open_offer();
  ASSERT_NE(heart, nullptr);
  gs().ui = 1;
  f.frames(100);
  // An open layer holds the countdown at its full length, however long it stays open.
  EXPECT_EQ(heart->ttt, kOfferFrames);
  EXPECT_EQ(f.world->room(), room_game);
  gs().ui = 0;
  // One short of the full 300 frames: the run must still be alive at 1 and end on the frame that
  // reaches 0.
  f.frames(299);
  EXPECT_EQ(heart->ttt, 1);
  EXPECT_EQ(f.world->room(), room_game);
  f.frames(1);
  EXPECT_EQ(f.world->room(), room_over);
}

TEST_F(ReviveTest, TheOfferShowsTenForOneFrameThenCountsDown) {
  gs().best = 4321;
  open_offer();
  auto shown = [&](const std::string& s) {
    int n = 0;
    for (const auto& c : f.draw.calls) n += c.what == "text" && c.name == s;
    return n;
  };
  f.frames(1);
  EXPECT_EQ(shown("10"), 3) << "the number over two shadow copies";
  EXPECT_EQ(shown("BEST 4321"), 2);
  // The 300 frames are ten seconds at 30 a second, so 10 stands just for the full count and 9
  // follows one frame later.
  f.frames(1);
  EXPECT_EQ(shown("10"), 0);
  EXPECT_EQ(shown("9"), 3);
}

TEST_F(ReviveTest, TwoFingersOnBothButtonsReviveOnce) {
  gs().gold = 5000;
  // With enough coins and a ready advert both buttons would accept, so the one-revive limit alone
  // decides.
  gs().reward = 1;
  open_offer();
  bt_relive_coin* coin = f.world->first<bt_relive_coin>();
  bt_relive_free* free = f.world->first<bt_relive_free>();
  ASSERT_TRUE(coin && free);
  in.touch(TouchAction::down, 0, coin->x, coin->y);
  in.touch(TouchAction::down, 1, free->x, free->y);
  f.frame(in);
  in.touch(TouchAction::up, 0, coin->x, coin->y + kButtonSink);
  // Both fingers lift in the same frame, so the button handled second must find the revive already
  // spent.
  in.touch(TouchAction::up, 1, free->x, free->y + kButtonSink);
  f.frame(in);
  EXPECT_EQ(gs().re, 1);
  EXPECT_EQ(planes(), 1);
  EXPECT_EQ(gs().gold + 500 * gs().free_re, 4500) << "one price paid, or one advert owed, not both";
}

TEST_F(ReviveTest, TheLifeDisplayShowsThePlanesHitPointsOnlyWhileThereIsAPlane) {
  start();
  ui_life* life = f.world->first<ui_life>();
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->x, kRoomCentre - 280);
  EXPECT_EQ(life->y, 85) << "in line with the pause button from its first frame";
  f.world->first<cha_pl>()->hp = 4;
  f.frames(30);
  EXPECT_EQ(life->y, 85);
  auto hp_texts = [&] {
    int n = 0;
    // Matched by its place beside the life icon, so a 4 drawn elsewhere on the screen does not
    // count.
    for (const auto& c : f.draw.calls) n += c.what == "text" && c.name == "4" && c.x == life->x + 40;
    return n;
  };
  EXPECT_EQ(hp_texts(), 2);
  // Frozen (as by the pause menu), the plane is still there.
  f.world->deactivate<cha_pl>();
  // The display has to tell a frozen plane from a destroyed one, so here it must keep drawing the
  // figure.
  f.frames(1);
  EXPECT_EQ(hp_texts(), 2);
  f.world->activate<cha_pl>();
  kill_plane();
  f.frames(1);
  EXPECT_EQ(hp_texts(), 0);
  int life_sprites = 0;
  // The icon has to vanish along with the figure once the plane is destroyed.
  for (const auto& c : f.draw.calls) life_sprites += c.what == "sprite" && c.name == "s_ui_life";
  EXPECT_EQ(life_sprites, 0);
}
