// Pause and resume in a run: what freezes and thaws, the lead-in countdown, the
// return from the background, leaving through the home button, and the menu's
// sensitivity slider and bomb-side switch with their saves. One scene of the menu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_button.h"
#include "core/spawn.h"
#include "enemies/enemy_base.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "menus/sensitivity_slider.h"
#include "menus/side_switch.h"
#include "player/bomb_button.h"
#include "player/plane.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"
#include "run/run_director.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// Where the menu puts its controls.
constexpr double kResumeY = 950, kRowY = 800, kSliderY = 660;
// The slider's left end. The track is 266 units long for sensitivities 1 to 3, so 133 units make
// one step: a knob at the left end plus 133 means 2.
constexpr double kTrackLeft = kRoomCentre - 78;

// A run a few frames in, with the shipped pictures so touches find the buttons.
struct PauseRig {
  GameFixture f;
  InputTracker in;
  GameState& g = f.game.gs;

  // With true, the return is noted before the room starts, so it is already pending when the run's
  // objects are created.
  explicit PauseRig(bool returned_before_the_run = false) {
    if (returned_before_the_run) f.device.note_returned_from_background();
    f.world->set_sprites(game_sprites());
    f.world->start_room(room_game);
    f.frames(2);
  }
  template <class T>
  T* one() const { return f.world->first<T>(); }
  // Looks the type up by its registered name and gives 0 for an unknown one, so a test can ask for
  // a widget that is not registered.
  int count_named(const char* name) const {
    const TypeDesc* d = TypeRegistry::get().find(name);
    return d ? f.world->count_of(*d) : 0;
  }
  // A touch that goes down and up at one place within a frame.
  void tap(double x, double y) {
    in.touch(TouchAction::down, 0, x, y);
    in.touch(TouchAction::up, 0, x, y);
    f.frame(in);
  }
  // One touch step for each frame, for drags in which the position has to be seen frame by frame;
  // tap packs down and up into one.
  void touch(TouchAction a, double x, double y) {
    in.touch(a, 0, x, y);
    f.frame(in);
  }
  // Taps the button where it stands now. A failed ASSERT leaves just this helper, and the calling
  // test runs on.
  void pause() {
    bt_pause* b = one<bt_pause>();
    ASSERT_NE(b, nullptr);
    tap(b->x, b->y);
    ASSERT_EQ(g.ui, 1);
  }
  // Takes exactly one frame, in which the thawed run already counts its first lead-in step. Tests
  // that count frames start from there.
  void resume() { tap(kRoomCentre, kResumeY); }
  // The lead-in figure the run controller drew this frame, or "" when none.
  std::string lead_in_figure() const {
    // The figure is recognised by its place and colour, so other texts of the frame are passed
    // over.
    for (const RecordingDraw::Call& c : f.draw.calls)
      if (c.what == "text" && c.x == kRoomCentre && c.y == 600 && c.color == kWhite) return c.name;
    return "";
  }
  // Reads the file into a fresh state, so it shows what was written and not what the run holds in
  // memory.
  GameState saved() const {
    GameState s;
    SaveFile(f.save_path()).load(s);
    return s;
  }
};

// Each of these must exist once while the menu is open and be gone after resuming. The home button
// is checked in its own test.
const char* const kMenuWidgets[] = {"bt_resume", "bt_left", "bt_sound", "ui_ctrl_pannel", "ui_ctrl_bt", "ui_staff"};

}  // namespace

TEST(Pause, SpawnersReleaseNothingWhileTheRunIsFrozen) {
  PauseRig t;
  t.g.level = 30;  // the rocket rain then releases in most frames
  std::map<std::string, int> released;
  t.f.game.on_spawn = [&](const std::string& type, double, double) { released[type] += 1; };
  for (const char* spawner : {"trg_rocket", "trg_bat", "trg_rock"}) ASSERT_NE(spawn(t.f.game, spawner, kRoomCentre, 0), nullptr);
  t.pause();
  // Cleared after the pause, because the spawners may release something in the frames before it,
  // and in the one that takes the tap.
  released.clear();
  t.f.frames(120);
  EXPECT_EQ(released["pl_roket"], 0);
  EXPECT_EQ(released["pl_bat"] + released["pl_bat_2"], 0);
  EXPECT_EQ(released["enemy_rock"], 0);
  t.resume();
  // Sixty frames reach well past the lead-in of about twenty.
  t.f.frames(60);
  EXPECT_GT(released["pl_roket"], 0) << "the rain goes on after the lead-in";
}

TEST(Pause, ThePauseButtonFreezesTheRunAndOpensTheMenu) {
  PauseRig t;
  bt_pause* b = t.one<bt_pause>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, kRoomCentre + 280);
  EXPECT_EQ(b->y, kPauseButtonY);

  Instance* monster = spawn(t.f.game, "pl_skull", kRoomCentre, 200);
  Instance* coin = spawn(t.f.game, "coin", kRoomCentre - 200, 300);
  ASSERT_NE(monster, nullptr);
  ASSERT_NE(coin, nullptr);
  // The ids are kept because the lookups below must ask for these very instances, not for any of
  // their type.
  const InstanceId plane = t.one<cha_pl>()->id(), director = t.one<trg_game>()->id(), skull = monster->id();
  t.f.frames(3);

  t.g.ui = 4;  // the pause button answers in any layer
  t.pause();
  const double skull_y = monster->y, coin_y = coin->y;
  t.f.frames(10);

  // A frozen instance is not found by its id, though it still exists in memory. That is why the
  // monster's position can still be read through its pointer below.
  EXPECT_EQ(t.f.world->find<cha_pl>(plane), nullptr);
  EXPECT_EQ(t.f.world->find<trg_game>(director), nullptr);
  EXPECT_FALSE(t.f.world->exists(skull));
  EXPECT_EQ(monster->y, skull_y) << "a frozen monster keeps its place";
  EXPECT_NE(coin->y, coin_y) << "coins run on";
  EXPECT_EQ(t.count_named("bt_pause"), 0);
  EXPECT_EQ(t.f.world->room_speed, 30);
  EXPECT_EQ(t.g.ui, 1);
  for (const char* w : kMenuWidgets) EXPECT_EQ(t.count_named(w), 1) << w;
  EXPECT_EQ(t.one<bt_left>()->x, kRoomCentre);
  EXPECT_EQ(t.one<ui_ctrl_bt>()->x, knob_x_for(kTrackLeft, t.g.ctrl));
}

TEST(Pause, ResumeThawsTheRunKeepingItsStateAndClearsTheMenu) {
  PauseRig t;
  Instance* monster = spawn(t.f.game, "pl_skull", kRoomCentre, 200);
  t.f.frames(2);
  const InstanceId plane = t.one<cha_pl>()->id(), skull = monster->id();
  const double hp = static_cast<enemy_cha_mother*>(monster)->hp;
  t.pause();
  const double skull_y = monster->y;
  t.f.frames(5);
  t.resume();

  // Found again under the old id, so it is the same plane thawed and not a new one.
  EXPECT_NE(t.f.world->find<cha_pl>(plane), nullptr);
  ASSERT_TRUE(t.f.world->exists(skull));
  EXPECT_EQ(static_cast<enemy_cha_mother*>(monster)->hp, hp);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.f.world->room_speed, kLeadInSpeed);
  EXPECT_EQ(t.count_named("bt_pause"), 1);
  for (const char* w : kMenuWidgets) EXPECT_EQ(t.count_named(w), 0) << w;
  t.f.frames(1);
  EXPECT_GT(monster->y, skull_y) << "the monster moves on from where it stood";
}

TEST(Pause, ThePauseQuietensTheFightAndHoldsTheLoopsUntilTheLeadInEnds) {
  PauseRig t;
  // Gives the fight music time to start before the pause changes its volume.
  t.f.frames(40);
  const char* fight = kMusicTracks[1];
  ASSERT_TRUE(t.f.playing(fight));
  t.f.game.sound.play_once(kLoopingEffects[1], true);
  const SoundId loop = t.f.sounds.id_of(kLoopingEffects[1]), track = t.f.sounds.id_of(fight);
  t.pause();
  t.f.frames(20);
  EXPECT_DOUBLE_EQ(t.f.audio.gain(track), 0.3);
  EXPECT_TRUE(t.f.audio.is_paused(loop));
  EXPECT_TRUE(t.f.playing(fight)) << "the music plays on, quieter";
  t.resume();
  // The resume frame leaves 19 on the lead-in counter and fifteen more leave 4, so the loop is
  // still held. The five frames after that take the counter past its end.
  t.f.frames(15);
  EXPECT_DOUBLE_EQ(t.f.audio.gain(track), 1);
  EXPECT_TRUE(t.f.audio.is_paused(loop)) << "held through the lead-in";
  t.f.frames(5);
  EXPECT_FALSE(t.f.audio.is_paused(loop));
}

TEST(Pause, TheLeadInCountsDownAtFifteenFramesASecond) {
  PauseRig t;
  t.pause();
  t.resume();  // the controller, thawed, draws the first figure in this very frame
  // Index 0 is the frame of the resume tap itself. With the 21 frames of the loop that makes 22,
  // the sum of the expected runs.
  std::vector<std::string> shown{t.lead_in_figure()};
  std::vector<int> speeds{t.f.world->room_speed};
  for (int i = 0; i < 21; ++i) {
    t.f.frames(1);
    shown.push_back(t.lead_in_figure());
    speeds.push_back(t.f.world->room_speed);
  }
  struct Run {
    const char* figure;
    int frames;
  } expected[] = {{"3", 5}, {"2", 7}, {"1", 7}, {"0", 1}, {"", 2}};
  size_t i = 0;
  for (const Run& r : expected)
    for (int k = 0; k < r.frames; ++k, ++i) {
      ASSERT_LT(i, shown.size());
      EXPECT_EQ(shown[i], r.figure) << "frame " << i;
      // The counter is 19 at index 0, so it is 1 at index 18, the last slow frame, and 0 at index
      // 19, where the figure 0 appears at full speed.
      EXPECT_EQ(speeds[i], i < 19 ? kLeadInSpeed : 30) << "frame " << i;
    }
  EXPECT_EQ(t.g.pause, 0);
}

TEST(Pause, PausingDuringTheLeadInHoldsItAndTheNextResumeStartsAfresh) {
  PauseRig t;
  t.pause();
  t.resume();
  t.f.frames(5);
  // The counter stood at 19 after the resume frame, so about 14 should be left here.
  const double left = t.g.pause;
  ASSERT_GT(left, 0);
  t.pause();
  t.f.frames(10);
  // Neither the frame of the pause tap nor the ten after it may take anything off the counter.
  EXPECT_EQ(t.g.pause, left);
  EXPECT_EQ(t.f.world->room_speed, 30);
  EXPECT_EQ(t.lead_in_figure(), "");
  t.resume();
  // The full length less the frame just run, not a continuation of what was left over.
  EXPECT_EQ(t.g.pause, kLeadInFrames - 1);
}

TEST(Pause, AReturnFromTheBackgroundOpensTheMenu) {
  PauseRig t;
  const InstanceId plane = t.one<cha_pl>()->id();
  t.f.frames(3);
  EXPECT_EQ(t.g.ui, 0);
  t.f.device.note_returned_from_background();
  t.f.frames(1);
  EXPECT_EQ(t.g.ui, 1);
  EXPECT_EQ(t.f.world->find<cha_pl>(plane), nullptr);
  EXPECT_EQ(t.count_named("bt_resume"), 1);
  EXPECT_EQ(t.count_named("bt_pause"), 0);
}

TEST(Pause, AReturnFromTheBackgroundBeforeTheRunDoesNotPauseIt) {
  // The return was pending when the run began and must be dropped there, or the player would start
  // in a pause menu.
  PauseRig t(true);
  t.f.frames(3);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.count_named("bt_pause"), 1);
  EXPECT_EQ(t.count_named("bt_resume"), 0);
}

TEST(Pause, LeavingThroughHomeKeepsTheCoinsButNotTheRecord) {
  PauseRig t;
  if (!TypeRegistry::get().find("bt_home")) GTEST_SKIP() << "the home button is not in the game yet";
  t.g.best = 100;
  // Puts a record of 100 in the file first, so the check at the end can tell a kept record from
  // one never written.
  t.f.game.save->write(t.g, t.g.best);
  // Far above the record, so treating this departure as a normal end of the run would raise it to
  // 5000.
  t.g.score = 5000;
  t.g.gold = 250;  // coins collected in the run, not yet written
  t.pause();
  ASSERT_EQ(t.count_named("bt_home"), 1);
  t.tap(kRoomCentre - 150, kRowY);
  EXPECT_EQ(t.f.world->room(), room_home);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.g.best, 100);
  const GameState s = t.saved();
  EXPECT_EQ(s.gold, 250);
  EXPECT_EQ(s.best, 100);
}

TEST(Pause, TheSliderSetsTheSensitivityWhereItIsLetGo) {
  struct Case {
    const char* what;
    std::vector<double> drag;  // finger x, one frame each, after pressing the knob
    double knob_x, ctrl;
  } cases[] = {
      {"far right", {kTrackLeft + 266}, kTrackLeft + 266, 3},
      {"half way", {kTrackLeft + 100, kTrackLeft + 133}, kTrackLeft + 133, 2},
      {"left end", {kTrackLeft}, kTrackLeft, 1},
      {"between", {kTrackLeft + 66.5}, kTrackLeft + 66.5, 1.5},
      {"swipe past the right end", {kTrackLeft + 250, kTrackLeft + 400}, kTrackLeft + 250, 1 + 250.0 / 133},
      {"swipe past the left end", {kTrackLeft + 20, 0}, kTrackLeft + 20, 1 + 20.0 / 133},
  };
  // The sensitivity is 1 plus the knob's offset over 133: 66.5 gives 1.5. A finger beyond the
  // track does not pull the knob to the end; it stays at the last position on the track, so 250
  // followed by 400 leaves it at 250, a sensitivity of about 2.88.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PauseRig t;
    t.pause();
    ui_ctrl_bt* knob = t.one<ui_ctrl_bt>();
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->x, kTrackLeft + 133) << "the first-launch sensitivity 2";
    t.touch(TouchAction::down, knob->x, kSliderY);
    // The knob must take hold on the touch down, before the moves, since they count only while it
    // is held.
    EXPECT_EQ(knob->press, 1);
    for (double x : c.drag) t.touch(TouchAction::move, x, kSliderY);
    t.touch(TouchAction::up, c.drag.back(), kSliderY);
    EXPECT_EQ(knob->press, 0);
    EXPECT_DOUBLE_EQ(knob->x, c.knob_x);
    EXPECT_DOUBLE_EQ(t.g.ctrl, c.ctrl);
    EXPECT_DOUBLE_EQ(t.saved().ctrl, c.ctrl);
  }
}

TEST(Pause, TheKnobAnswersOnlyInLayerOneAndStaysOnTheTrack) {
  PauseRig t;
  t.pause();
  ui_ctrl_bt* knob = t.one<ui_ctrl_bt>();
  // The menu stays on screen but another layer is in front, so the same drag that works in layer 1
  // must change nothing.
  t.g.ui = 4;
  t.touch(TouchAction::down, knob->x, kSliderY);
  t.touch(TouchAction::move, kTrackLeft + 10, kSliderY);
  t.touch(TouchAction::up, kTrackLeft + 10, kSliderY);
  EXPECT_EQ(knob->press, 0);
  EXPECT_EQ(knob->x, kTrackLeft + 133);
  EXPECT_EQ(t.g.ctrl, 2);

  // A sensitivity out of range (a damaged save) still puts the knob where it can be taken.
  for (double ctrl : {50.0, -3.0}) {
    t.g.ctrl = ctrl;
    // Held to the ends of the track: unlimited, 50 would put the knob 49 times 133, or 6517 units,
    // right of the left end.
    EXPECT_EQ(knob_x_for(kTrackLeft, ctrl), ctrl > 3 ? kTrackLeft + 266 : kTrackLeft);
  }
}

TEST(Pause, TheSideSwitchMovesTheBombButtonAndSavesTheSide) {
  PauseRig t;
  bt_bomb* bomb = t.one<bt_bomb>();
  ASSERT_NE(bomb, nullptr);
  t.pause();
  bt_left* sw = t.one<bt_left>();
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->image_xscale, -1);
  // The side starts at -1, so three taps give 1, -1 and 1, which covers both directions and a
  // repeat.
  for (double side : {1.0, -1.0, 1.0}) {
    SCOPED_TRACE(side);
    t.tap(kRoomCentre, kRowY);
    EXPECT_EQ(t.g.left, side);
    EXPECT_EQ(sw->image_xscale, side);
    EXPECT_EQ(sw->y, kRowY) << "popped back up";
    EXPECT_EQ(bomb->x, bomb_button_x(side)) << "moves at once, while paused";
    EXPECT_EQ(t.saved().left, side);
  }
}

TEST(Pause, TheMenusButtonsAnswerOnlyInLayerOne) {
  PauseRig t;
  t.pause();
  // Layer 0 is set by hand while the widgets are still there, so it is the layer and not their
  // absence that makes the taps fail.
  t.g.ui = 0;
  t.tap(kRoomCentre, kRowY);
  t.tap(kRoomCentre, kResumeY);
  EXPECT_EQ(t.g.left, -1);
  EXPECT_EQ(t.count_named("bt_resume"), 1);
}

// The menu over a run with a few monsters, drawn by the real renderer.
TEST_F(SceneFixture, PauseMenuOverARun) {
  add_background();
  f.world->start_room(room_game);
  run(20);
  for (double x : {-180.0, 0.0, 180.0}) spawn(f.game, "pl_skull", kRoomCentre + x, 250);
  run(15);
  // Opened directly, without a tap, since this scene is about the picture and not the touch
  // handling.
  open_pause_menu(f.game);
  run(3);
  const long lit = keep("pause_menu");
  // At least a tenth of a 360 by 640 picture, 23040 pixels, has to be lit, which catches a blank
  // or nearly blank scene.
  EXPECT_GT(lit, 360L * 640 / 10);
  EXPECT_EQ(f.game.gs.ui, 1);
}
