// The first-launch tutorial and the guided tips: the tutorial's coins and its borrowed
// upgrade levels, the bats step, the finger hint, the run banner's sound, the falling-blocks
// tip panel, and the tips' layer, tap guards and screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "enemies/bats.h"
#include "enemies/enemy_base.h"
#include "enemies/monster_roster.h"
#include "game_fixture.h"
#include "core/text_boxes.h"
#include "menus/freeze_panel.h"
#include "menus/guided_tips.h"
#include "menus/tip_banner.h"
#include "menus/tutorial.h"
#include "platform/ini_file.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"

using namespace zv;

namespace {

// A world with real sprites, English texts and two silent sounds, plus the touch tracker the tests
// feed by hand. The tests set up a room or a single object, advance it frame by frame and compare
// fields, instance counts and sound counts. The tracker is shared by all taps of a test, so a
// press sent in one frame is still held when the release comes in the next.
struct Teaching : ::testing::Test {
  GameFixture f;
  InputTracker in;
  GameState& g = f.game.gs;

  void SetUp() override {
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    SoundSamples smp;
    smp.stereo.assign(2000, 0);
    for (const char* n : {snd::combo_logo, snd::confirm}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }
  World& w() { return *f.world; }
  // A touch that goes down and up within one frame.
  void tap(double x = kRoomCentre, double y = 300) {
    in.touch(TouchAction::down, 0, x, y);
    in.touch(TouchAction::up, 0, x, y);
    f.frame(in);
  }
  // Loads the file into a fresh GameState, so the test sees what was written and not what the
  // running game holds in memory.
  GameState saved() {
    GameState s;
    SaveFile(f.save_path()).load(s);
    return s;
  }
  // False both when the file cannot be loaded and when the key is absent.
  bool saved_has(const char* key) {
    IniFile ini;
    return ini.load_file(f.save_path()) && ini.has("game", key);
  }
  // What each step waits for, gone: monsters and rocks destroyed, coins and power-ups
  // dropped below the screen, where they go uncollected.
  void clear_field() {
    w().each<enemy_cha_mother>([](enemy_cha_mother& m) { m.destroy(); });
    w().each<buff_pl>([](buff_pl& b) { b.y = 5000; });
    w().each<coin>([](coin& c) { c.y = 5000; });
    w().each<coin1>([](coin1& c) { c.y = 5000; });
    w().each<coin2>([](coin2& c) { c.y = 5000; });
  }
  // Runs the tutorial, clearing as it goes, until it reaches `step` or leaves the screen.
  void run_to(double step, int limit = 4000) {
    // The step is checked before the field is cleared, so on return the coins or monsters of the
    // step just reached are still there to be counted. The limit ends the loop if a step does not
    // move on.
    for (int i = 0; i < limit && w().room() == room_new; ++i) {
      trg_new* t = w().first<trg_new>();
      if (t && t->mode >= step) return;
      clear_field();
      f.frames(1);
    }
  }
};

}  // namespace

TEST_F(Teaching, TheTutorialsCoinsCountAndAreSavedButItsUpgradeLevelsNeverAre) {
  w().start_room(room_new);
  ASSERT_NE(w().first<trg_new>(), nullptr);
  EXPECT_EQ(w().first<cha_pl>()->hp, 10000000);
  EXPECT_EQ(g.upgrade_level[1], 100);
  EXPECT_EQ(g.upgrade_level[5], 30);
  run_to(1);
  ASSERT_EQ(w().first<trg_new>()->mode, 1);
  ASSERT_EQ(w().count<coin>(), 50);
  ASSERT_EQ(w().count<coin1>(), 35);
  ASSERT_EQ(w().count<coin2>(), 20);

  // The player catches three coins of each kind; the rest fall past.
  cha_pl* plane = w().first<cha_pl>();
  double caught = 0;
  // The typed null pointer only carries the coin class into the lambda and is not dereferenced.
  // The visit goes over all coins of that class, but after the third the callback returns at once.
  // A coin's worth is added before it is put on the plane, since the catch happens later, in the
  // frames that follow.
  auto catch3 = [&](auto* kind) {
    using T = std::remove_pointer_t<decltype(kind)>;
    int n = 0;
    w().each<T>([&](T& c) {
      if (n++ >= 3) return;
      caught += c.worth();
      c.x = plane->x;
      c.y = plane->y;
    });
  };
  catch3(static_cast<coin*>(nullptr));
  catch3(static_cast<coin1*>(nullptr));
  catch3(static_cast<coin2*>(nullptr));
  f.frames(2);
  ASSERT_GT(caught, 0);
  EXPECT_DOUBLE_EQ(g.gold, caught);

  // Going past the last step also drops the uncaught coins below the screen, so gold must end
  // equal to what was caught here. The loop below then gives the tutorial up to 200 frames to
  // leave for home.
  run_to(kTutorialLastStep + 1);
  for (int i = 0; i < 200 && w().room() == room_new; ++i) {
    clear_field();
    f.frames(1);
  }
  ASSERT_EQ(w().room(), room_home);
  EXPECT_DOUBLE_EQ(g.gold, caught);
  EXPECT_DOUBLE_EQ(saved().gold, caught);
  EXPECT_EQ(g.upgrade_level[1], 0);
  EXPECT_EQ(g.upgrade_level[5], 0);
  // A level of 0 read back could also be a default, so the key itself must be missing. The gold
  // check above has already shown that the file was written.
  EXPECT_FALSE(saved_has("level_1"));
  EXPECT_FALSE(saved_has("level_5"));
  EXPECT_EQ(g.score, 0);
  ASSERT_NE(w().first<trg_tips>(), nullptr) << "the guided tips come home with the player";
  EXPECT_EQ(w().first<trg_tips>()->mode, -5);
}

TEST_F(Teaching, TheBatsStepMovesOnOnceEitherKindOfBatIsGone) {
  struct Case {
    const char* what;
    bool bat, bat_2, moves_on;
  } cases[] = {
      {"both kinds flying", true, true, false},
      {"only pl_bat", true, false, true},
      {"only pl_bat_2", false, true, true},
      {"none", false, false, true},
  };
  for (const Case& c : cases) {
    w().start_room(room_new);
    trg_new* t = w().first<trg_new>();
    t->mode = 4;
    t->ttt = 0;
    t->t_rock = 1e9;
    // Ids are kept instead of pointers because a bat could be destroyed while the frames run; find
    // then gives null where a pointer would dangle.
    std::vector<InstanceId> bats;
    if (c.bat) bats.push_back(w().create<pl_bat>(200, 300)->id());
    if (c.bat_2) bats.push_back(w().create<pl_bat_2>(650, 300)->id());
    for (int i = 0; i < 91; ++i) {
      for (InstanceId id : bats)
        if (enemy_cha_mother* b = w().find<enemy_cha_mother>(id)) {
          // Each bat is put back in place and given huge health before every frame, so that none
          // can leave or die and only the mix of kinds decides the outcome.
          b->x = b->xstart;
          b->y = 300;
          b->hp = 1e9;
        }
      f.frames(1);
    }
    // With the bats shown to be alive, a change of mode cannot come from one of them dying during
    // the wait.
    for (InstanceId id : bats) ASSERT_TRUE(w().exists(id)) << c.what;
    // The step holds only while both kinds are present: one pl_bat alone takes mode from 4 to 5
    // and brings one pl_crossbow.
    EXPECT_EQ(t->mode, c.moves_on ? 5 : 4) << c.what;
    EXPECT_EQ(w().count<pl_crossbow>(), c.moves_on ? 1 : 0) << c.what;
  }
}

TEST_F(Teaching, TheFingerCirclesUntilTheFirstTouchThenFadesInASecond) {
  w().start_room(room_new);
  tips_finger* finger = w().first<tips_finger>();
  ASSERT_NE(finger, nullptr);
  // The finger destroys itself at the end of the fade, so the last check goes by id and not
  // through the pointer.
  const InstanceId id = finger->id();
  // A circle in 72 frames is 5 degrees a frame, so the finger is back at its starting point here.
  f.frames(72);
  ASSERT_TRUE(w().exists(id));
  EXPECT_NEAR(finger->x, kRoomCentre, 1) << "one turn every 72 frames brings it back";
  EXPECT_NEAR(finger->y, 800, 1);
  tap();
  EXPECT_DOUBLE_EQ(finger->ttt, 30);
  // The touch set ttt to 30 and opacity follows what is left of it: 15 of 30 gives 0.5, and 15
  // more frames remove the finger.
  f.frames(15);
  EXPECT_NEAR(finger->image_alpha, 0.5, 1e-9);
  f.frames(15);
  EXPECT_FALSE(w().exists(id));
}

TEST_F(Teaching, OnlyABannerWithTheDefaultLifeSounds) {
  struct Case {
    const char* picture;
    double life;
    int sounds;
  } cases[] = {
      {"s_ui_logo_fever", 60, 1},      {"s_ui_logo_super", 60, 1},      {"s_ui_logo_super", 30, 0},
      {"s_ui_logo_boss_stage", 90, 0}, {"s_ui_logo_boss_saw", 90, 0},
  };
  for (const Case& c : cases) {
    // Play counts add up over the whole test, so each case compares with the count taken just
    // before its own banner.
    const int before = f.plays(snd::combo_logo);
    ui_tip_game* banner = w().create<ui_tip_game>(kRoomCentre, 220);
    banner->sprite = w().sprites().id_of(c.picture);
    // Picture and life are replaced before the banner's first frame, so the sound is decided on
    // these values. The same s_ui_logo_super sounds with 60 and is silent with 30, which shows
    // that the life decides and not the picture.
    banner->set_field("ttt", c.life);
    f.frames(static_cast<int>(c.life) + 2);
    EXPECT_EQ(w().count<ui_tip_game>(), 0) << c.picture << " " << c.life;
    EXPECT_EQ(f.plays(snd::combo_logo) - before, c.sounds) << c.picture << " " << c.life;
  }
}

TEST_F(Teaching, TheFallingBlocksTipHoldsTheFightStillAndIsDismissedAfterFifteenFrames) {
  w().start_room(room_game);
  f.frames(2);
  cha_pl* plane = w().first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  const InstanceId plane_id = plane->id();
  const int presses = f.plays(snd::press);
  ui_tip_tetris* tip = w().create<ui_tip_tetris>(kRoomCentre, 600);
  EXPECT_FALSE(tip->txt0.empty());
  EXPECT_EQ(w().find<cha_pl>(plane_id), nullptr) << "the plane is frozen";
  EXPECT_EQ(w().count_of(*TypeRegistry::get().find("trg_game")), 0) << "and so is the run controller";
  // find no longer returns the frozen plane, but it is only deactivated, not destroyed, so the old
  // pointer can still be read.
  const double plane_y = plane->y;
  // The first tap falls in the tip's 15th frame and is ignored; after one more frame the second
  // falls in the 17th and closes it.
  f.frames(14);
  tap();
  EXPECT_EQ(w().count<ui_tip_tetris>(), 1) << "a tap within its first 15 frames is ignored";
  f.frames(1);
  tap();
  EXPECT_EQ(w().count<ui_tip_tetris>(), 0);
  // Only the tap that closes the tip makes the press sound; the ignored one is silent.
  EXPECT_EQ(f.plays(snd::press) - presses, 1);
  ASSERT_NE(w().find<cha_pl>(plane_id), nullptr);
  EXPECT_DOUBLE_EQ(w().find<cha_pl>(plane_id)->y, plane_y);
}

// The falling-blocks tip reads its box from the table: a wording too long for it at full
// size is drawn smaller, wrapped to the box's width and no taller than the box, so it
// stays clear of the panel's picture; a short one keeps its size.
TEST_F(Teaching, TheBlocksTipShrinksIntoItsBoxAboveThePicture) {
  std::string long_text;
  for (int i = 0; i < 12; ++i) long_text += "wording ";
  for (const std::string& words : {std::string("Fill rows!"), long_text}) {
    SCOPED_TRACE(words.size());
    const TextBox& box = text_box("ui_tip_tetris", "text0");
    ui_tip_tetris* tip = w().create<ui_tip_tetris>(kRoomCentre, 600);
    tip->txt0 = words;
    f.frames(1);
    // The last white text call wins. Its name field holds the text as drawn, with the line breaks
    // the wrapping put in.
    const RecordingDraw::Call* drawn = nullptr;
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.color == kWhite) drawn = &c;
    ASSERT_NE(drawn, nullptr);
    const double scale = drawn->how.yscale;
    // Both sides must agree: the short wording is drawn at exactly the table's scale, and the long
    // one, 96 characters, at some other.
    EXPECT_EQ(scale == box.scale, words == "Fill rows!");
    EXPECT_GE(scale, box.min_scale);
    EXPECT_LE(f.draw.text_height(drawn->name, 0) * scale, box.height + 0.5);
    std::string line;
    // The added line break makes the loop measure the last line too, which would otherwise end
    // without a check.
    for (char ch : drawn->name + "\n") {
      if (ch != '\n') {
        line += ch;
        continue;
      }
      EXPECT_LE(f.draw.text_width(line, 0) * scale, box.width) << line;
      line.clear();
    }
    w().destroy(tip);
    // Destroying the tip directly skips its own dismissal, so whatever it froze is woken here
    // before the next wording.
    w().activate_all();
  }
}

TEST_F(Teaching, ThePauseMenuOfTheFirstRunAnswersOnlyFromTheLastTipOn) {
  w().create<trg_tips>(0, 0)->persistent = true;
  w().start_room(room_game);
  f.frames(1);
  trg_tips* tips = w().first<trg_tips>();
  ASSERT_EQ(tips->mode, -4) << "the pause menu opens as soon as the run begins";
  EXPECT_EQ(g.ui, kTipsLayer);
  ASSERT_EQ(w().count<bt_resume>(), 1);
  EXPECT_EQ(w().count<bt_pause>(), 0);
  EXPECT_EQ(w().count<cha_pl>(), 0) << "the run is frozen";

  const bt_resume* resume = w().first<bt_resume>();
  const double rx = resume->x, ry = resume->y + 20;
  for (double tip : {-4.0, -3.0, -2.0}) {
    // Thirty frames outlast the tip's tap guard, so the tap below does move the tip on and the
    // unchanged menu is a real result.
    f.frames(30);
    ASSERT_EQ(tips->mode, tip);
    // A tap on the resume button: the tip moves on, the menu stays.
    tap(rx, ry);
    f.frames(1);
    EXPECT_EQ(w().count<bt_resume>(), 1) << "tip " << tip;
    EXPECT_EQ(tips->mode, tip + 1);
  }
  EXPECT_EQ(g.ui, 1);
  f.frames(2);
  // Press and release come in separate frames here, unlike in tap(), so the button sees a full
  // press.
  in.touch(TouchAction::down, 0, rx, ry);
  f.frame(in);
  in.touch(TouchAction::up, 0, rx, ry);
  f.frame(in);
  EXPECT_EQ(w().count<bt_resume>(), 0) << "from tip -1 on the menu answers";
  ASSERT_EQ(w().count<bt_pause>(), 1);
  EXPECT_EQ(tips->mode, -1);
  // 90 at 10 a frame is gone after 9 frames, so 10 are enough to reach tip 0.
  f.frames(10);
  EXPECT_EQ(tips->mode, 0) << "the flash runs 90 frames' worth at 10 a frame";
}

TEST_F(Teaching, EachTipTakesATapOnlyOnceItsGuardHasRunOut) {
  // Tapping every frame from the start of each tip: the frame in which it moves on.
  auto frames_to_move_on = [&](trg_tips* t) {
    // Returns the 1-based frame in which the mode changed or the object went away, or -1 after 100
    // frames. Whether the object is alive is asked first, because the last tip removes it and its
    // mode must not be read after that.
    const double mode = t->mode;
    for (int i = 1; i <= 100; ++i) {
      tap();
      if (!w().holds_alive(t) || t->mode != mode) return i;
    }
    return -1;
  };
  w().create<trg_tips>(0, 0)->persistent = true;
  w().start_room(room_game);
  trg_tips* t = w().first<trg_tips>();
  EXPECT_EQ(frames_to_move_on(t), 1) << "-5 goes on at once";
  // The one frame spent on tip -5 is added back, since the 30 count from creation: 29 taps here
  // and 1 before.
  EXPECT_EQ(frames_to_move_on(t) + 1, 30) << "-4: 30 frames from creation";
  EXPECT_EQ(frames_to_move_on(t), 15) << "-3";
  EXPECT_EQ(frames_to_move_on(t), 15) << "-2";

  w().start_room(room_over);
  t->mode = 0;
  // With the timer at 0 tip 0 takes the very first tap; each later tip has to wait out its own 15
  // frames.
  t->ttt = 0;
  const struct {
    double mode;
    int frames;
  } game_over[] = {{0, 1}, {1, 15}, {2, 15}, {3, 15}, {4, 15}};
  for (const auto& c : game_over) {
    ASSERT_EQ(t->mode, c.mode);
    EXPECT_EQ(frames_to_move_on(t), c.frames) << "tip " << c.mode;
  }
  f.frames(1);
  EXPECT_EQ(w().count<trg_tips>(), 0);
}

TEST_F(Teaching, TheGameOverTipsTakeTheScreenAndGiveItBackAfterTheLast) {
  trg_tips* t = w().create<trg_tips>(0, 0);
  t->persistent = true;
  t->mode = 0;
  t->ttt = 0;
  w().start_room(room_over);
  ASSERT_EQ(g.ui, 0);
  f.frames(1);
  EXPECT_EQ(g.ui, kTipsLayer);
  Instance* start = nullptr;
  // The start button is looked up by its registered name. each_instance hands out const
  // references, hence the cast, though only the position is read.
  const TypeDesc* start_type = TypeRegistry::get().find("bt_start");
  ASSERT_NE(start_type, nullptr);
  w().each_instance([&](const Instance& i) {
    if (i.is_kind_of(*start_type)) start = const_cast<Instance*>(&i);
  });
  ASSERT_NE(start, nullptr);
  const double sx = start->x, sy = start->y;
  // A pass lasts 17 frames, two for the touch and 15 of waiting, which is longer than the tap
  // guard. Five passes therefore use up tips 0 to 4, each with a full press on the start button.
  for (int tip = 0; tip < 5; ++tip) {
    in.touch(TouchAction::down, 0, sx, sy);
    f.frame(in);
    in.touch(TouchAction::up, 0, sx, sy);
    f.frame(in);
    EXPECT_EQ(w().room(), room_over) << "the start button is dead during tip " << tip;
    f.frames(15);
  }
  EXPECT_EQ(w().count<trg_tips>(), 0);
  EXPECT_EQ(g.ui, 0);
  in.touch(TouchAction::down, 0, sx, sy);
  f.frame(in);
  in.touch(TouchAction::up, 0, sx, sy);
  f.frame(in);
  // One more frame lets the room change asked for by the button take effect.
  f.frames(1);
  EXPECT_EQ(w().room(), room_game) << "after the last tip the screen answers again";
}

TEST_F(Teaching, ABossRushDoesNotStartTheFirstRunTips) {
  w().create<trg_tips>(0, 0)->persistent = true;
  w().start_room(room_bsmd);
  // A pause button is made sure of, so the tips staying at -5 is due to the room and not to a
  // missing button.
  if (w().count<bt_pause>() == 0) spawn(f.game, "bt_pause", kRoomCentre + 280, 50);
  f.frames(40);
  trg_tips* t = w().first<trg_tips>();
  EXPECT_EQ(t->mode, -5);
  EXPECT_EQ(g.ui, 0);
  w().start_room(room_game);
  f.frames(1);
  EXPECT_EQ(t->mode, -4) << "they wait for a normal run";
}

TEST_F(Teaching, ALanguageSwitchRereadsTheTipsTexts) {
  trg_tips* t = w().create<trg_tips>(0, 0);
  const std::string english = t->txt[3];
  f.game.lang.open(f.game.lang_path("jp.ini"));
  // Opening another language file does not by itself change texts an object has already copied;
  // reload_texts makes each object fetch them again.
  w().each<GameObject>([](GameObject& o) { o.reload_texts(); });
  EXPECT_FALSE(t->txt[3].empty());
  EXPECT_NE(t->txt[3], english);
}
