// The advert controller: the service's events, what each reward state pays, the
// waiting overlay and its dismissal, and one loaded advert serving one offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "effects/debris_bursts.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "run/coin_counter.h"
#include "scene_fixture.h"
#include "scripted_adverts.h"

using namespace zv;

namespace {

constexpr double kNow = 46379.5;  // 2026-12-23 12:00, the fixture's clock

// Runs the controller against a scripted service in a whole game. The tests read the result from
// the controller's fields, the game state, the save file and the sounds played.
struct AdvertTest : ::testing::Test {
  GameFixture f;
  ScriptedAdverts* service = nullptr;
  trg_ads* ads = nullptr;
  InputTracker in;

  void SetUp() override {
    auto s = std::make_unique<ScriptedAdverts>();
    // Taken before the move; the services own the object from then on.
    service = s.get();
    f.services.adverts = std::move(s);
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    SoundSamples smp;
    // Silence lasting a tenth of a second. The samples are stereo, hence two values for each step
    // of the rate.
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::coin_get, snd::reward_fanfare, snd::buff_machine_gun, snd::run_start})
      f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
    ads = f.world->create<trg_ads>(kRoomCentre, 700);
    // Without this the controller would go with its room, and a level-start advert changes the
    // room.
    ads->persistent = true;
  }

  // Events reach the controller between frames, as the service gathers them.
  void deliver(std::initializer_list<AdvertEvent> events) {
    // All the events of one call are handled within the same frame, in the order given. That frame
    // also counts a running wait down by one.
    service->queued.insert(service->queued.end(), events.begin(), events.end());
    f.frames(1);
  }
  void tap(double x, double y) { f.tap(in, x, y); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    f.world->each<trg_words>([&](trg_words& w) { out.push_back(w.word); });
    return out;
  }
  GameState saved() {
    GameState s;
    SaveFile(f.save_path()).load(s);
    return s;
  }
};

// The number tells success from failure for loaded, shown and reward reports. The hidden report
// carries 0 here, and a close pays out all the same when a reward is owed.
const AdvertEvent kLoaded{AdvertEventKind::loaded, 1}, kNoneLoaded{AdvertEventKind::loaded, 0},
    kShown{AdvertEventKind::shown, 1}, kShowFailed{AdvertEventKind::shown, 0}, kEarned{AdvertEventKind::reward, 1},
    kNotEarned{AdvertEventKind::reward, 0}, kHidden{AdvertEventKind::hidden, 0};

}  // namespace

TEST_F(AdvertTest, EachRewardStatePaysItsRewardOnceWhenTheAdvertCloses) {
  // Each row starts from 1000 coins, card bonus 1, prize 45000 and one free revive, so a value
  // that differs from these is what the state paid or used up.
  struct Case {
    int sta;
    // The coins of the run. Only the run-coins state spends them: 1000 + 250 = 1250, and earn
    // drops to 0.
    double earn;
    double want_gold, want_card_bonus, want_prize, want_free_re, want_earn;
    bool want_timer_reset;
    const char* want_message;  // empty: none
    const char* want_sound;    // null: none
    int want_spray;            // coins the counter sprays; 0: it is not told
  } cases[] = {
      {ad_reward_none, 250, 1000, 1, 45000, 1, 250, false, "", nullptr, 0},
      {ad_reward_card, 250, 1000, 3, 45000, 1, 250, false, "CARD TIME x3!", snd::buff_machine_gun, 0},
      {ad_reward_free_revive, 250, 1000, 1, 45000, 0, 250, false, "", nullptr, 0},
      {ad_reward_free_coins, 250, 1300, 1, 45000, 1, 250, true, "COINS +300", snd::coin_get, 8},
      {ad_reward_run_coins, 250, 1250, 1, 45000, 1, 0, false, "COINS +250", snd::coin_get, 2},
      {ad_reward_run_coins, 60, 1060, 1, 45000, 1, 0, false, "COINS +60", snd::coin_get, 0},
      {ad_reward_gift_box, 250, 1000, 1, 0, 1, 250, false, "GIFT BOX READY!", snd::reward_fanfare, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.sta) + ", earn " + std::to_string(c.earn));
    // Messages and counters of the previous case would be found again by the checks below, so they
    // are removed and a frame is run before the new counter is made.
    f.world->each<trg_words>([](trg_words& w) { w.destroy(); });
    f.world->each<ui_coin>([](ui_coin& u) { u.destroy(); });
    f.frames(1);
    ui_coin* counter = f.world->create<ui_coin>(kRoomCentre - 280, 50);
    GameState& s = f.game.gs;
    s.gold = 1000;
    s.card_bonus = 1;
    s.prize = 45000;
    s.free_re = 1;
    s.earn = c.earn;
    s.free_coin_timer = 0;
    // Puts the starting values on disk too. Otherwise the file would still hold the last case's
    // results, and a field this case leaves alone would not compare equal.
    f.game.save->write(s, {&s.gold, &s.card_bonus, &s.prize, &s.free_coin_timer});
    // Play counts add up over all the cases, so each case compares with its own starting count.
    const int sound_before = c.want_sound ? f.plays(c.want_sound) : 0;
    const int sprays_before = f.plays(snd::coin_counter);

    s.reward = 1;
    // The first 300 is the wait in frames, the second the coins offered. Only the free-coins state
    // pays the offered coins, 1000 + 300 = 1300; the other rows ignore them.
    ASSERT_TRUE(start_rewarded_advert(f.game, c.sta, 300, 300));
    deliver({kShown, kEarned, kHidden, kHidden});  // a second close must not pay again

    EXPECT_EQ(s.gold, c.want_gold);
    EXPECT_EQ(s.card_bonus, c.want_card_bonus);
    EXPECT_EQ(s.prize, c.want_prize);
    EXPECT_EQ(s.free_re, c.want_free_re);
    EXPECT_EQ(s.earn, c.want_earn);
    if (c.want_timer_reset) {
      // The timer is a date counted in days, so this allows one second.
      EXPECT_NEAR(s.free_coin_timer, f.device.now(), 1.0 / 86400);
    } else {
      EXPECT_EQ(s.free_coin_timer, 0);
    }
    EXPECT_EQ(ads->show, 0);
    EXPECT_EQ(ads->reward, 0);
    GameState disk = saved();  // what changed is on disk at once
    EXPECT_EQ(disk.gold, s.gold);
    EXPECT_EQ(disk.card_bonus, s.card_bonus);
    EXPECT_EQ(disk.prize, s.prize);
    EXPECT_EQ(disk.free_coin_timer, s.free_coin_timer);

    std::vector<std::string> shown = messages();
    if (*c.want_message) {
      // Comparing the whole list also proves that the second close showed no second message.
      EXPECT_EQ(shown, std::vector<std::string>{c.want_message});
    } else {
      EXPECT_TRUE(shown.empty());
    }
    if (c.want_sound) {
      EXPECT_EQ(f.plays(c.want_sound), sound_before + 1);
    }
    // The counter's sound tells whether it was asked to spray. The 60-coin row pays its coins
    // without it.
    EXPECT_EQ(f.plays(snd::coin_counter), sprays_before + (c.want_spray > 0 ? 1 : 0));
    if (c.want_spray > 0) {
      EXPECT_EQ(counter->num, c.want_spray);
    }
  }
}

TEST_F(AdvertTest, SparksGoWithTheCardAndGiftBoxMessages) {
  for (int sta : {int(ad_reward_card), int(ad_reward_gift_box)}) {
    SCOPED_TRACE(sta);
    const int before = f.world->count<ptc_debris>();
    f.game.gs.reward = 1;
    ASSERT_TRUE(start_rewarded_advert(f.game, sta, 300));
    // The events go straight to the controller with no frame between, so the count is read before
    // a burst can run or end.
    ads->take(kShown);
    ads->take(kHidden);
    EXPECT_EQ(f.world->count<ptc_debris>(), before + 1);
  }
}

TEST_F(AdvertTest, ALevelStartAdvertGoesToTheRunAndNamesTheLevelThere) {
  f.game.gs.boss = 2;
  f.game.gs.ui = 2;
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_level_start, 300));
  // No reward report is sent: a shown advert that closes is enough to start the level.
  deliver({kShown, kHidden});
  EXPECT_EQ(f.world->room(), room_game);
  EXPECT_EQ(f.game.gs.ui, 0);
  EXPECT_EQ(f.plays(snd::run_start), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"STAGE 13"}) << "the message outlives the change of screen";
  EXPECT_TRUE(f.world->find<trg_ads>(ads->id())) << "the controller lives on every screen";
}

TEST_F(AdvertTest, LoadedReportsSetAndClearTheOfferAndTheCloseSettlesTheOwedReward) {
  // The steps share one controller and build on each other, so their order matters. The three
  // wanted numbers are the offer in the game state, the reward the controller owes, and whether an
  // advert is being waited for or shown.
  struct Step {
    const char* what;
    AdvertEvent event;
    bool offer_taken;  // instead of an event, an offer starts the advert
    double want_offer, want_owed, want_show;
  } steps[] = {
      {"an advert loads", kLoaded, false, 1, 0, 0},
      {"none is available", kNoneLoaded, false, 0, 0, 0},
      {"one loads again", kLoaded, false, 1, 0, 0},
      {"an offer starts it", {}, true, 0, 0, 1},
      {"the next one loads while this one shows", kLoaded, false, 1, 0, 1},
      {"it reaches the screen", kShown, false, 1, 1, 1},
      {"the player earns it", kEarned, false, 1, 1, 1},
      {"it closes", kHidden, false, 1, 0, 0},
  };
  for (const Step& st : steps) {
    if (st.offer_taken) {
      ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_free_revive, 90));
    } else {
      deliver({st.event});
    }
    // Two different fields are called reward: this one says an advert is ready to offer, the
    // controller's says a payment is due. The fifth step needs them apart, as a new offer arrives
    // before the current advert has closed.
    EXPECT_EQ(f.game.gs.reward, st.want_offer) << st.what;
    EXPECT_EQ(ads->reward, st.want_owed) << st.what;
    EXPECT_EQ(ads->show, st.want_show) << st.what;
  }
}

TEST_F(AdvertTest, TheRewardIsOwedFromTheShownReportAndTheVideoLeftEarlyStillPays) {
  f.game.gs.free_re = 1;
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_free_revive, 90));
  deliver({kShown});
  // The shown report replaces the 90 frames given at the start with the longer on-screen wait.
  EXPECT_EQ(ads->ttt, kAdvertOnScreenWait - 1) << "90 seconds, counted down once in this frame's drawing";
  // Not earning the reward ends the wait but leaves the debt, so the close below still uses up the
  // free revive.
  deliver({kNotEarned});
  EXPECT_EQ(ads->ttt, 0) << "the dismiss control comes at once";
  deliver({kHidden});
  EXPECT_EQ(f.game.gs.free_re, 0);
}

TEST_F(AdvertTest, ARewardReportWhileNoAdvertIsAwaitedChangesNothing) {
  // Set by hand to a state whose payment would show in both the coins and the timer, in case a
  // stray report were honoured.
  ads->sta = ad_reward_free_coins;
  ads->ttt = 42;
  deliver({kEarned});
  EXPECT_EQ(ads->reward, 0);
  deliver({kNotEarned});
  // A refused reward would set the wait to 0 if an advert were awaited. The value also survives
  // the frames run here, so the wait does not count down while nothing is showing.
  EXPECT_EQ(ads->ttt, 42);
  deliver({kHidden});
  EXPECT_EQ(f.game.gs.gold, 0);
  EXPECT_EQ(f.game.gs.free_coin_timer, 0);
}

TEST_F(AdvertTest, AShowThatFailsOwesNothingAndLetsThePlayerLeaveAtOnce) {
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_free_coins, 300, 500));
  // A failed show ends the wait as an unearned reward does, but leaves no debt, so the close
  // neither pays nor restarts the free-coins timer.
  deliver({kShowFailed});
  EXPECT_EQ(ads->ttt, 0);
  EXPECT_EQ(ads->reward, 0);
  deliver({kHidden});
  EXPECT_EQ(f.game.gs.gold, 0);
  EXPECT_EQ(f.game.gs.free_coin_timer, 0);
}

TEST_F(AdvertTest, OneLoadedAdvertStartsOneOffer) {
  f.game.gs.reward = 1;
  EXPECT_TRUE(start_rewarded_advert(f.game, ad_reward_run_coins, 300));
  // A refused offer must leave the running one untouched, which the state and the wait of 300
  // below confirm.
  EXPECT_FALSE(start_rewarded_advert(f.game, ad_reward_gift_box, 90)) << "the first offer used the advert up";
  EXPECT_EQ(ads->sta, ad_reward_run_coins);
  EXPECT_EQ(ads->ttt, 300);
  EXPECT_EQ(service->shows, 1);
  // Another advert loading before the first closes must not take over its reward.
  deliver({kLoaded});
  // An advert is loaded again here, so the refusal comes from the one still awaited and not from a
  // lack of adverts.
  EXPECT_FALSE(start_rewarded_advert(f.game, ad_reward_gift_box, 90));
  EXPECT_EQ(ads->sta, ad_reward_run_coins);
  EXPECT_EQ(f.game.gs.reward, 1) << "an offer refused keeps the advert for later";
}

TEST_F(AdvertTest, TheDismissControlAnswersOnlyOnceTheWaitIsOver) {
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_free_coins, 90, 400));
  // 90 - 88 leaves two frames, which the tap itself uses up. The wait is over by its end, yet the
  // press came too early and does not count.
  f.frames(88);
  tap(kRoomCentre, 700);  // pressed with two frames of the wait left
  EXPECT_EQ(ads->show, 1);
  EXPECT_EQ(ads->ttt, 0);
  tap(kRoomCentre - 200, 700);
  EXPECT_EQ(ads->show, 1) << "a press beside the control";
  tap(kRoomCentre, 700);
  EXPECT_EQ(ads->show, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"NO VIDEO, NO REWARD"});
  // A close that arrives after the dismissal must find no debt. No shown report ever came, so
  // there was none.
  deliver({kHidden});
  EXPECT_EQ(f.game.gs.gold, 0) << "nothing was shown, so nothing is owed";
}

TEST_F(AdvertTest, DismissingFreeCoinsAfterTheShowPaysNoCoinsButRestartsTheWait) {
  f.game.gs.gold = 700;
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_free_coins, 300, 400));
  // The first event creates the debt and the second ends the wait, so the tap below can dismiss an
  // advert that was shown.
  deliver({kShown, kNotEarned});
  tap(kRoomCentre, 700);
  EXPECT_EQ(ads->show, 0);
  // Dismissing takes the coins out of the offer but not the debt itself. The close therefore pays
  // 0 coins and still restarts the timer.
  EXPECT_EQ(ads->gold, 0);
  deliver({kHidden});
  EXPECT_EQ(f.game.gs.gold, 700);
  EXPECT_NEAR(f.game.gs.free_coin_timer, saved().free_coin_timer, 1e-9);
  // A thousandth of a day is about 86 seconds, ample for the few frames run since the fixture's
  // start.
  EXPECT_GT(f.game.gs.free_coin_timer, kNow - 1e-3) << "the 180-second wait starts again";
}

TEST_F(AdvertTest, SoundPausesWhileTheAdvertShowsAndTheFightMusicComesBackInFull) {
  f.game.sound.start_music("sd_bgm_fight", 0.3);
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_run_coins, 300));
  deliver({kShown});
  EXPECT_TRUE(f.audio.is_paused(f.sounds.id_of("sd_bgm_fight")));
  deliver({kHidden});
  EXPECT_FALSE(f.audio.is_paused(f.sounds.id_of("sd_bgm_fight")));
  EXPECT_TRUE(f.playing("sd_bgm_fight"));
  // Long enough for the fade to finish, so the gain has to be back at exactly full.
  f.frames(20);  // the half-second fade
  EXPECT_NEAR(f.audio.gain(f.sounds.id_of("sd_bgm_fight")), 1, 1e-6);
}

TEST_F(AdvertTest, DismissalWakesTheFrozenWorldAndRestoresSound) {
  f.game.sound.start_music("sd_bgm_boss", 0.3);
  trg_words* frozen = float_words(*f.world, 300, 300, "frozen");
  // A long life, so that the message cannot run out by itself before the check.
  frozen->ttt = 1000;
  const InstanceId frozen_id = frozen->id();
  f.world->deactivate<trg_words>();
  f.game.gs.reward = 1;
  ASSERT_TRUE(start_rewarded_advert(f.game, ad_reward_gift_box, 90));
  // No hidden report follows. The dismissal alone has to wake the instances and bring the music
  // back.
  deliver({kShown, kNotEarned});
  tap(kRoomCentre, 700);
  EXPECT_TRUE(f.world->find<trg_words>(frozen_id));
  EXPECT_TRUE(f.playing("sd_bgm_boss"));
  f.frames(20);
  EXPECT_NEAR(f.audio.gain(f.sounds.id_of("sd_bgm_boss")), 1, 1e-6);
}

namespace {

// A tablet's 3:4 display shows the margins beside the playfield, where the borders are.
struct AdvertScene : SceneFixture {
  void SetUp() override {
    open(480, 640);
    // Must get the same size as open(), or the layout would not fit the pixels that are read back.
    apply_screen_layout(f.game.gs, *f.world, 480, 640);
  }
  // Mean brightness of a block of a frame, in port pixels.
  static double brightness(const Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) sum += (img.at(x, y).r + img.at(x, y).g + img.at(x, y).b) / 3.0;
    // The right and lower bounds are left out of the block, and an empty block would divide by
    // zero.
    return sum / ((x1 - x0) * (y1 - y0));
  }
};

}  // namespace

TEST_F(AdvertScene, BordersBesideThePlayfieldAndTheWaitingOverlay) {
  add_background();
  trg_ads* ads = f.world->create<trg_ads>(kRoomCentre, 700);
  run(3);
  keep("adverts_borders");
  // 852 units on 480 pixels: the margins are the outer 60 pixels of each side.
  // The cyan light of each border runs along the playfield's edge, from top to bottom.
  Image idle = video.read_pixels();
  // With margins 60 pixels wide the playfield covers columns 60 to 419, so 58 and 421 lie just
  // outside its two edges. The rows run from near the top to near the bottom.
  for (int y : {5, 200, 420, 635})
    for (int x : {58, 421}) {
      const Rgba& p = idle.at(x, y);
      // Cyan is strong blue and green with little red; the wide limits leave room for shading.
      EXPECT_TRUE(p.b > 180 && p.g > 120 && p.r < 120) << x << "," << y;
    }

  // The overlay depends on these two fields alone, so no service and no offer are needed to draw
  // it.
  ads->show = 1;
  ads->ttt = 300;
  run(3);
  keep("adverts_waiting");
  // With the wait at 0 the overlay changes from the countdown to the dismiss control.
  ads->ttt = 0;
  run(2);
  keep("adverts_dismiss");
  Image dismiss = video.read_pixels();
  // The red control at (centre, 700) stands out of the dimmed screen.
  const int cx = 240, cy = 700 * 640 / 1136;
  EXPECT_GT(brightness(dismiss, cx - 8, cy - 8, cx + 8, cy + 8), brightness(dismiss, 100, 100, 140, 140));
}
