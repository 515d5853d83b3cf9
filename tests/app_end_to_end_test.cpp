// A whole session as a player's machine runs it, unattended: a later launch reaches the
// home screen, a scripted tap starts a run, the autopilot plays it, the plane dies, the
// revive offer runs out, the game-over screen is shown and the next run starts. What the
// player has at the end must add up: the record and the wallet in the save file, the
// coins of the run under way on top.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/ini_file.h"
#include "run_game.h"
#include "temp_dir.h"

using zv::IniFile;

namespace {

// One session's throwaway files: the game's data folder, a script of touches and the
// state the game dumps when its frames are done.
struct Session {
  TempDir d;
  const std::string data = d.path() + "/data", taps = d.path() + "/taps.txt", dump = d.path() + "/state.ini";

  bool make_data_folder() const { return std::system(("mkdir -p '" + data + "'").c_str()) == 0; }
  void write(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }
  // The game's exit code, run with `args` on this session's data folder and dump.
  int run(const std::string& args) const {
    return run_game(args + " --data-dir '" + data + "' --dump-state '" + dump + "'");
  }
  IniFile state() const { return ini_of(dump); }
  IniFile save() const { return ini_of(data + "/plane.ini"); }
};

}  // namespace

TEST(EndToEnd, AnUnattendedSessionGoesRoundFromHomeThroughGameOverIntoTheNextRun) {
  Session s;
  ASSERT_TRUE(s.make_data_folder());
  // Not the first launch (that one is the tutorial's, below), and the player has rated
  // the game already, so no rating request waits for an answer.
  s.write(s.data + "/plane.ini", "[game]\nconnect=1\nrate=1\n");
  s.write(s.taps,
          "# the start button of the home screen, once its title has settled\n"
          "200 down 0 466 950\n201 up 0 466 950\n");
  // No adverts: the autopilot would take the advert revive, and the offer must run out.
  s.write(s.data + "/settings.ini", "[services]\nadverts = none\n");
  ASSERT_EQ(s.run("--headless --seed 3 --display 360x640 --autoplay --frames 4500 --input '" + s.taps + "'"), 0);
  IniFile state = s.state(), save = s.save();
  // A run ended (a record was kept) and another is under way.
  EXPECT_EQ(state.read_string("runtime", "room", ""), "room_game");
  const double best = state.read_real("game", "best", -1);
  EXPECT_GT(best, 0);
  EXPECT_EQ(save.read_real("game", "best", -1), best);
  // The wallet: what the save file holds, plus the coins of this run, which has not met a
  // revive offer yet (the offer and the run's end are what write them).
  ASSERT_EQ(state.read_real("game", "re", -1), 0);
  ASSERT_EQ(state.read_real("instances", "ui_big_heart", -1), 0);
  const double saved_gold = save.read_real("game", "gold", -1);
  EXPECT_GT(saved_gold, 0);
  EXPECT_DOUBLE_EQ(state.read_real("game", "gold", -1), saved_gold + state.read_real("game", "earn", -1));
}

// The settings panel of the home screen opens, the slider is dragged and let go, the
// panel closes, and the save file holds the new sensitivity.
TEST(EndToEnd, TheSettingsPanelsSliderIsSavedWhenLetGo) {
  Session s;
  s.write(s.taps,
          "# the settings button, once the home screen's title has settled\n"
          "60 down 0 326 790\n61 up 0 326 790\n"
          "# the knob (sensitivity 2) dragged to three quarters of the track and let go\n"
          "70 down 0 481 660\n71 move 0 520 660\n72 move 0 547.5 660\n73 up 0 547.5 660\n"
          "# the music knob, at full volume, dragged to 40 % and let go\n"
          "74 down 0 406 520\n75 move 0 300 520\n76 move 0 246.4 520\n77 up 0 246.4 520\n"
          "# back\n"
          "80 down 0 426 950\n81 up 0 426 950\n");
  ASSERT_EQ(s.run("--headless --seed 2 --start home --frames 95 --input '" + s.taps + "'"), 0);
  IniFile save = s.save(), state = s.state();
  EXPECT_DOUBLE_EQ(save.read_real("game", "ctrl", -1), 2.5);
  EXPECT_EQ(state.read_real("game", "ui", -1), 0) << "the panel was closed";
  EXPECT_EQ(state.read_real("instances", "bt_back2", -1), 0);
  EXPECT_EQ(state.read_string("runtime", "room", ""), "room_home");
  IniFile desktop = ini_of(s.data + "/desktop.ini");
  EXPECT_EQ(desktop.read_real("sound", "music", -1), 40) << "the volume is kept apart from the save";
  EXPECT_EQ(desktop.read_real("sound", "effects", -1), 100);
  EXPECT_EQ(save.read_real("game", "music", -1), -1);
}

// The quit key on home and its confirmation end the session at once, with the save whole.
TEST(EndToEnd, ConfirmingTheQuitOnHomeEndsTheSessionWithTheSaveWhole) {
  Session s;
  ASSERT_TRUE(s.make_data_folder());
  s.write(s.data + "/plane.ini", "[game]\nconnect=1\ngold=5000\n");
  s.write(s.taps,
          "# the quit key at the top right, then the upper answer: quit\n"
          "60 down 0 706 125\n61 up 0 706 125\n"
          "70 down 0 426 660\n71 up 0 426 660\n");
  ASSERT_EQ(s.run("--headless --seed 2 --start home --frames 900 --input '" + s.taps + "'"), 0);
  IniFile save = s.save(), state = s.state();
  EXPECT_LT(state.read_real("runtime", "frame", 900), 80) << "the session ended at the answer";
  EXPECT_EQ(save.read_real("game", "gold", -1), 5000);
  EXPECT_EQ(save.read_real("game", "connect", -1), 1);
}

// From home into the garage, one plane along the ring, bought and flown: the save file
// holds the plane, its skill and the wallet less its price.
TEST(EndToEnd, APlaneBoughtInTheGarageIsSavedWithItsSkill) {
  Session s;
  ASSERT_TRUE(s.make_data_folder());
  s.write(s.data + "/plane.ini", "[game]\nconnect=1\ngold=5000\n");
  s.write(s.taps,
          "# the garage button, once the home screen's title has settled\n"
          "60 down 0 626 790\n61 up 0 626 790\n"
          "# one item to the left: 251 units, held still before letting go\n"
          "70 down 0 600 400\n71 move 0 500 400\n72 move 0 400 400\n73 move 0 349 400\n74 move 0 349 400\n"
          "75 up 0 349 400\n"
          "# buy\n"
          "100 down 0 426 920\n101 up 0 426 920\n");
  ASSERT_EQ(s.run("--headless --seed 2 --start home --frames 120 --input '" + s.taps + "'"), 0);
  IniFile save = s.save(), state = s.state();
  EXPECT_EQ(state.read_string("runtime", "room", ""), "room_shop_garage");
  EXPECT_EQ(save.read_real("game", "gold", -1), 4200);
  EXPECT_EQ(save.read_real("game", "avt", -1), 1);
  EXPECT_EQ(save.read_real("game", "avt_lock1", -1), 1);
  EXPECT_EQ(save.read_real("game", "skill_8", -1), 2);
  EXPECT_EQ(state.read_real("game", "gold", -1), 4200);
}

TEST(EndToEnd, AnUnattendedBossRushBeatsItsBossesInOrderAndKeepsOnlyTheBossRushBest) {
  Session s;
  ASSERT_TRUE(s.make_data_folder());
  // A player who has unlocked boss mode and upgraded the plane on the way there.
  s.write(s.data + "/plane.ini",
          "[game]\nconnect=1\nbsmd_lock=1\nlevel_0=10\nlevel_1=10\nlevel_2=10\nlevel_5=10\nlevel_6=10\n");
  ASSERT_EQ(s.run("--headless --seed 1 --display 180x320 --start bsmd --autoplay --frames 12000"), 0);
  IniFile state = s.state(), save = s.save();
  // Records are kept for bosses beaten; the rush meets them in order, so the beaten ones
  // are the first few.
  int beaten = 0;
  bool gap = false;
  for (int b = 1; b <= 8; ++b) {
    const bool kept = save.read_real("game", "boss" + std::to_string(b), 1e18) < 1e12;
    if (kept && gap) ADD_FAILURE() << "boss " << b << " beaten before an earlier one";
    if (kept) ++beaten;
    else gap = true;
  }
  EXPECT_GE(beaten, 2);
  // Game over after a rush compares with the boss-rush best only.
  EXPECT_GT(save.read_real("game", "best_bsmd", 0), 0);
  EXPECT_EQ(save.read_real("game", "best", 0), 0);
  EXPECT_EQ(state.read_real("game", "bsmd", 0), 1);
}

// A player with 5000 coins goes from the home screen into the upgrade shop, buys the first
// level of the main gun and comes back: the wallet and the level agree in memory and on disk.
TEST(EndToEnd, FromHomeIntoTheShopToBuyOneLevelOfTheMainGunAndBack) {
  Session s;
  ASSERT_TRUE(s.make_data_folder());
  s.write(s.data + "/plane.ini", "[game]\nconnect=1\ngold=5000\n");
  s.write(s.taps,
          "# the shop button of the home screen, the buy button, then back\n"
          "200 down 0 226 790\n201 up 0 226 790\n"
          "240 down 0 426 920\n241 up 0 426 920\n"
          "270 down 0 606 770\n271 up 0 606 770\n");
  ASSERT_EQ(s.run("--headless --seed 3 --display 360x640 --frames 320 --input '" + s.taps + "'"), 0);
  IniFile state = s.state(), save = s.save();
  EXPECT_EQ(state.read_string("runtime", "room", ""), "room_home");
  EXPECT_EQ(state.read_real("game", "level_0", -1), 1);
  EXPECT_EQ(state.read_real("game", "gold", -1), 4500);
  EXPECT_EQ(save.read_real("game", "level_0", -1), 1);
  EXPECT_EQ(save.read_real("game", "gold", -1), 4500);
}

TEST(EndToEnd, AFirstLaunchUnattendedGetsThroughTheTutorialAndTheTipsIntoRuns) {
  Session s;
  // Far enough for the tutorial, not yet for the end of the first run.
  ASSERT_EQ(s.run("--headless --seed 3 --display 360x640 --autoplay --frames 4200"), 0);
  IniFile first = s.state(), save = s.save();
  const std::string room = first.read_string("runtime", "room", "");
  EXPECT_TRUE(room == "room_home" || room == "room_game") << room;
  EXPECT_EQ(first.read_real("instances", "trg_new", -1), 0);
  EXPECT_EQ(first.read_real("game", "best", -1), 0) << "no run has ended yet";
  EXPECT_GT(save.read_real("game", "gold", -1), 0) << "the tutorial's coins are saved";
  EXPECT_EQ(save.read_real("game", "level_1", 0), 0);
  EXPECT_EQ(save.read_real("game", "level_5", 0), 0);

  // On through the first run, its game-over tips and into the next run.
  Session again;
  ASSERT_EQ(again.run("--headless --seed 3 --display 360x640 --autoplay --frames 11000"), 0);
  IniFile later = again.state();
  EXPECT_EQ(later.read_string("runtime", "room", ""), "room_game");
  EXPECT_GT(later.read_real("game", "best", -1), 0);
  EXPECT_EQ(later.read_real("instances", "trg_tips", -1), 0) << "the tips are done";
  EXPECT_EQ(later.read_real("game", "ui", -1), 0);
}
