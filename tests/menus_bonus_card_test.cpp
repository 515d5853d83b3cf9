// The bonus card: its reveal and the two buttons, the advert that makes it last 15 minutes,
// the strip that counts wall-clock time on the menu screens and ends the card, and what each
// card kind does in a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "menus/bonus_card.h"
#include "menus/card_strip.h"
#include "menus/home_screen.h"
#include "platform/ini_file.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "scripted_adverts.h"

using namespace zv;

namespace {

// Sets up a game with scripted adverts and a controller that outlives room changes, because the
// card tests move between the home, run and game-over screens.
struct Card : ::testing::Test {
  GameFixture f;
  InputTracker in;
  // Refers into f, which therefore has to be declared first.
  GameState& g = f.game.gs;
  ScriptedAdverts* adverts = nullptr;

  void SetUp() override {
    auto a = std::make_unique<ScriptedAdverts>();
    adverts = a.get();
    f.services.adverts = std::move(a);
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    SoundSamples smp;
    smp.stereo.assign(2000, 0);
    for (const char* n : {snd::confirm, snd::reward_fanfare, snd::buff_machine_gun}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
    f.world->create<trg_ads>(kRoomCentre, 700)->persistent = true;
  }
  double now() const { return f.device.now(); }
  // The gift box has just drawn card kind `kind` on the home screen.
  ui_card* reveal(double kind) {
    f.world->start_room(room_home);
    g.ui = 1;
    // The kind has to be set before the card is created, because the card picks its sprite at
    // creation.
    g.card = kind;
    return f.world->create<ui_card>(kRoomCentre, 620);
  }
  void press_release(const Instance& b) {
    // The position is copied first: the press may remove the button before the release is sent.
    const double x = b.x, y = b.y;
    in.touch(TouchAction::down, 0, x, y);
    f.frame(in);
    in.touch(TouchAction::up, 0, x, y);
    f.frame(in);
  }
  bool drew(const std::string& text) const {
    // Matches a drawn text as a whole, so "5:00" is not found inside "15:00" or "0:05:00".
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name == text) return true;
    return false;
  }
  GameState saved() {
    GameState s;
    SaveFile(f.save_path()).load(s);
    return s;
  }
};

}  // namespace

TEST_F(Card, TakenAtOnceTheCardLastsFiveMinutesAndTheHomeStripCountsThem) {
  ui_card* card = reveal(4);
  // Sprites are numbered from 0 and kinds from 1, so kind 4 uses number 3.
  EXPECT_EQ(f.world->sprites().find("s_ui_card3")->id, card->sprite);
  g.card_bonus = 3;  // left from an earlier card: growing in sets it back
  f.frames(20);
  ASSERT_TRUE(card->grown());
  EXPECT_EQ(g.card_bonus, 1);
  EXPECT_EQ(saved().card_bonus, 1);
  bt_card_get* get = f.world->first<bt_card_get>();
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->y, 870) << "on the home screen";
  ASSERT_EQ(f.world->count<bt_card_x2>(), 1);
  EXPECT_TRUE(drew("5:00"));

  // The card is followed by its id, as the pointer is no use once the card has been destroyed.
  const InstanceId id = card->id();
  press_release(*get);
  EXPECT_EQ(f.world->count<bt_card_x2>(), 0) << "taking removes both buttons";
  f.frames(9);
  EXPECT_TRUE(f.world->exists(id)) << "it flies off in 10 frames";
  f.frames(1);
  EXPECT_FALSE(f.world->exists(id)) << "and is gone on the 11th";
  EXPECT_EQ(g.ui, 0);
  EXPECT_EQ(saved().card, 4);
  // card_t is a date in days; two seconds are allowed for the frames run since the card was taken.
  EXPECT_NEAR(saved().card_t, now(), 2.0 / 86400);
  trg_ui* home = f.world->first<trg_ui>();
  // Bonus 1 times 300 seconds. The next test gets 900 from bonus 3.
  EXPECT_EQ(home->ttt, 300);
  EXPECT_EQ(home->image_index, card_icon_frame(4));
  f.frames(1);
  // The frame may cross a full second, so either reading is right.
  EXPECT_TRUE(drew("0:05:00") || drew("0:04:59"));
}

TEST_F(Card, TheAdvertMakesItFifteenMinutesAndTheLabelTurnsWhenTheCelebrationEnds) {
  ui_card* card = reveal(2);
  f.frames(20);
  bt_card_x2* x2 = f.world->first<bt_card_x2>();
  ASSERT_NE(x2, nullptr);
  // Stands for a loaded advert. The press uses it up, which the check for 0 below confirms.
  g.reward = 1;
  f.frames(12);
  ASSERT_GT(x2->image_index, 0.5) << "it blinks while an advert is loaded";
  press_release(*x2);
  EXPECT_EQ(adverts->shows, 1);
  EXPECT_EQ(g.reward, 0);
  // The whole advert passes in one frame. The bonus is paid and saved in that frame, while the
  // label keeps the old time until the celebration is over.
  adverts->queued = {{AdvertEventKind::shown, 1}, {AdvertEventKind::reward, 1}, {AdvertEventKind::hidden, 0}};
  f.frames(1);
  EXPECT_EQ(g.card_bonus, 3);
  EXPECT_EQ(saved().card_bonus, 3);
  EXPECT_EQ(x2->get, 1);
  EXPECT_TRUE(drew("5:00"));
  int frames_to_turn = 0;
  // The limit of 60 makes a label that never turns fail the test instead of hanging it.
  while (!drew("15:00") && frames_to_turn < 60) {
    f.frames(1);
    ++frames_to_turn;
  }
  // The frame that paid is the celebration's first.
  EXPECT_EQ(frames_to_turn + 1, 30) << "the label turns when the 30-frame celebration ends";
  EXPECT_EQ(x2->image_index, 0) << "paid: it no longer blinks";

  const InstanceId id = card->id();
  in.touch(TouchAction::down, 0, card->x, card->y);  // the card itself takes it too
  f.frame(in);
  in.touch(TouchAction::up, 0, card->x, card->y);
  f.frames(12);
  EXPECT_FALSE(f.world->exists(id));
  // Seconds left: 300 times the bonus of 3.
  EXPECT_EQ(f.world->first<trg_ui>()->ttt, 900);
  EXPECT_TRUE(drew("0:15:00") || drew("0:14:59"));
}

TEST_F(Card, WithNoAdvertTheDoublingIsRefusedAndTheCardStaysOnOffer) {
  reveal(1);
  f.frames(20);
  bt_card_x2* x2 = f.world->first<bt_card_x2>();
  g.reward = 0;
  // Sounds are counted from the start of the test, so only the difference belongs to this press.
  const int refusals = f.plays(snd::refuse);
  press_release(*x2);
  EXPECT_EQ(adverts->shows, 0);
  EXPECT_EQ(f.plays(snd::refuse) - refusals, 1);
  EXPECT_GT(x2->shake, 0);
  bool told = false;
  f.world->each<trg_words>([&](trg_words& w) { told = told || w.word == x2->txt0; });
  EXPECT_TRUE(told);
  // The card and its take button stay, so the player can still accept the five minutes.
  EXPECT_EQ(f.world->count<ui_card>(), 1);
  EXPECT_EQ(f.world->count<bt_card_get>(), 1);
}

TEST_F(Card, ACardRunningOutDuringARunLastsItAndTheNextGameOverStripEndsIt) {
  g.card = 1;
  g.card_bonus = 1;
  // 300 - 297 leaves 3 seconds, and the 150 frames of the run below take 5. The card's time is
  // therefore over well before the run ends.
  g.card_t = now() - 297.0 / 86400;  // 3 seconds left
  f.world->start_room(room_game);
  f.frames(150);
  EXPECT_EQ(g.card, 1) << "no strip in a run";
  // Three is the plane's usual two hit points plus the one from card 1.
  EXPECT_EQ(f.world->first<cha_pl>()->hp, 3) << "and the card still acts";
  f.world->start_room(room_over);
  f.frames(1);
  EXPECT_EQ(g.card, 0);
  EXPECT_EQ(saved().card, 0);
}

TEST_F(Card, TheStripCountsWallClockTimeWhileTheGameWasClosed) {
  struct Case {
    double bonus, seconds_ago;
    bool still_active;
  } cases[] = {{1, 299, true}, {1, 300, false}, {1, 3 * 86400, false}, {3, 899, true}, {3, 900, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << ", " << c.seconds_ago << " s ago");
    // Set again in every case, because an expired case leaves the card at 0.
    g.card = 5;
    g.card_bonus = c.bonus;
    g.card_t = now() - c.seconds_ago / 86400;
    g.ui = 0;
    f.world->start_room(room_home);
    f.frames(1);
    EXPECT_EQ(g.card, c.still_active ? 5 : 0);
  }
}

TEST_F(Card, TheTimeLeftReadsAsHoursMinutesAndSecondsAndHidesBehindPanels) {
  const struct {
    long seconds;
    const char* text;
  } texts[] = {{299, "0:04:59"}, {900, "0:15:00"}, {61, "0:01:01"}, {0, "0:00:00"}};
  for (const auto& t : texts) EXPECT_EQ(card_time_text(t.seconds), t.text);

  for (bool twelve_hour : {false, true}) {
    // The time left is a duration, so the device's clock style must not change how its zero hour
    // is written.
    f.device.twelve_hour = twelve_hour;
    g.card = 3;
    g.card_bonus = 1;
    g.card_t = now() - 1.0 / 86400;
    g.ui = 0;
    f.world->start_room(room_home);
    f.frames(1);
    EXPECT_TRUE(drew("0:04:59")) << "twelve-hour " << twelve_hour;
  }
  g.ui = 1;
  f.frames(1);
  EXPECT_FALSE(drew("0:04:58")) << "hidden while a panel is open";
  trg_ui* home = f.world->first<trg_ui>();
  // Starts a new frame and draws the strip by hand, so the rectangles counted are its own. The
  // last argument lets it draw although ui is still 1.
  f.draw.begin_frame(f.world->visible_view(), kBlack);
  f.world->set_draw(f.draw);
  draw_card_strip(*home, home->ttt, true);
  EXPECT_EQ(f.draw.count("rect"), 6) << "a screen may show it behind its panels (level choose)";
}

TEST_F(Card, EachCardKindActsInARun) {
  struct Measure {
    double hp = 0, shots = 0, coins = 0, weapon = 0, magnet = 0, magnets_dropped = 0;
  };
  auto run_with = [](double card) {
    // Every card gets a game of its own, so coins, power-ups and hit points cannot carry over from
    // one measurement to the next.
    GameFixture r;
    r.world->set_sprites(game_sprites());
    // The card has to be active before the room starts: the hit points and the magnet are read
    // below before any frame has run.
    r.game.gs.card = card;
    r.game.gs.card_t = r.device.now();
    Measure m;
    int coins = 0;
    r.game.on_spawn = [&coins](const std::string& type, double, double) {
      coins += type == "coin" || type == "coin1" || type == "coin2";
    };
    r.world->start_room(room_game);
    cha_pl* plane = r.world->first<cha_pl>();
    m.hp = plane->hp;
    m.magnet = r.game.gs.magnet;
    r.frames(20);
    m.shots = r.world->count<blt_mother>();
    // Kills on screen: coins, and the power-ups they let fall.
    const TypeDesc* baby = TypeRegistry::get().find("pl_baby");
    // Drops vary from kill to kill, so thousands are needed for the totals to be comparable. x
    // runs from 200 to 599.
    for (int i = 0; i < 3000; ++i) {
      Instance* b = r.world->create_by_name(baby->name, 200 + i % 400, 400);
      b->destroy();
    }
    m.coins = coins;
    const TypeDesc* big = TypeRegistry::get().find("pl_crossbow");
    for (int i = 0; i < 600; ++i) r.world->create_by_name(big->name, 200 + i % 400, 400)->destroy();
    r.world->each<buff_pl>([&m](buff_pl& b) { m.magnets_dropped += b.mode == 5; });
    // Power-ups left over from the kills could reach the plane and change its weapon time, so they
    // are cleared before the measured one is made.
    r.world->each<buff_pl>([](buff_pl& b) { b.destroy(); });
    r.frames(1);
    // Placed on the plane itself, so it is picked up within the two frames that follow.
    buff_pl* weapon = r.world->create<buff_pl>(plane->x, plane->y);
    weapon->set_field("mode", 10);
    r.frames(2);
    m.weapon = plane->mode_t;
    return m;
  };
  const Measure none = run_with(0);
  const Measure c1 = run_with(1), c2 = run_with(2), c3 = run_with(3), c4 = run_with(4), c5 = run_with(5);
  EXPECT_EQ(c1.hp, none.hp + 1) << "card 1: one more hit point";
  EXPECT_GT(c2.shots, none.shots) << "card 2: faster guns";
  EXPECT_GT(c3.coins, none.coins * 1.2) << "card 3: richer drops";
  // With no coins at all the comparison above could pass on a single coin, so the plain run has to
  // drop some. The magnet count below is guarded in the same way.
  EXPECT_GT(none.coins, 0);
  // Taking the difference cancels the weapon's normal time, leaving what the card adds, give or
  // take two frames.
  EXPECT_NEAR(c4.weapon - none.weapon, 120, 2) << "card 4: weapons last 120 frames longer";
  EXPECT_EQ(c5.magnet, 1e18) << "card 5: a magnet for the whole run";
  EXPECT_EQ(none.magnet, 0);
  EXPECT_GT(none.magnets_dropped, 0);
  EXPECT_EQ(c5.magnets_dropped, 0) << "and no magnet power-up drops";
}
