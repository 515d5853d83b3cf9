// The run director's schedule: stages, level, spawns, power-ups, the death hand-off.
#include <gtest/gtest.h>

#include <map>

#include "core/rooms.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "platform/ini_file.h"
#include "run/run_director.h"

using namespace zv;

namespace {

struct DirectorTest : ::testing::Test {
  GameFixture f;
  std::vector<std::pair<long, std::string>> spawns;  // (frame, type)
  long frame_no = 0;

  void SetUp() override {
    f.game.on_spawn = [this](const std::string& type, double, double) { spawns.push_back({frame_no, type}); };
  }
  trg_game* start(double up = 2, double level = 0) {
    f.game.gs.up = up;
    f.game.gs.level = level;
    f.world->start_room(room_game);
    return f.world->first<trg_game>();
  }
  void run(long n) {
    for (long i = 0; i < n; ++i) {
      ++frame_no;
      f.frames(1);
    }
  }
  std::vector<long> frames_of(const std::string& type, long from = 0, long to = 1L << 40) const {
    std::vector<long> out;
    for (const auto& s : spawns)
      if (s.second == type && s.first >= from && s.first <= to && (out.empty() || out.back() != s.first))
        out.push_back(s.first);
    return out;
  }
};

const char* const kWaveTypes[] = {"pl_devil", "pl_skull", "pl_skull2", "pl_skull3", "trg_rocket", "pl_crossbow",
                                  "pl_demon", "pl_dragon", "pl_bee", "pl_worm", "pl_laser"};

}  // namespace

TEST_F(DirectorTest, SetUpCreatesTheRunsObjectsAndResetsTheRunFields) {
  f.game.gs.score = 500;
  f.game.gs.combo = 33;
  f.game.gs.earn = 12;
  trg_game* d = start();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ttt, 299);
  EXPECT_EQ(d->buff_t, 450);
  EXPECT_GE(d->t_rock, 60);
  EXPECT_LE(d->t_rock, 120);
  EXPECT_EQ(f.game.gs.score, 0);
  EXPECT_EQ(f.game.gs.combo, 0);
  EXPECT_EQ(f.game.gs.earn, 0);
  EXPECT_EQ(f.game.gs.goto_, 1);
  for (const char* t : {"cha_pl", "ui_life", "bt_pause"}) EXPECT_EQ(frames_of(t).size(), 1u) << t;
}

TEST_F(DirectorTest, FirstStageHasNoWaveAndTheFirstThiefComesAtClock50OfTheSecond) {
  start();
  run(300);  // the first stage: clock 299 down to 0
  for (const char* t : kWaveTypes) EXPECT_TRUE(frames_of(t).empty()) << t << " in the first stage";
  EXPECT_EQ(f.game.gs.up, 3);
  EXPECT_EQ(f.game.gs.level, 3);
  run(501);
  EXPECT_EQ(frames_of("pl_thief"), (std::vector<long>{751}));
  size_t waves = 0;
  for (const char* t : kWaveTypes) waves += frames_of(t, 303, 303).size();
  EXPECT_GE(waves, 1u) << "the wave comes two frames into the 500-frame stage";
}

TEST_F(DirectorTest, PeriodsAtLevel30) {
  start(2, 30);
  run(300);
  spawns.clear();
  long from = frame_no + 1;
  run(501);
  EXPECT_EQ(frames_of("pl_baby", from).size(), 24u);
  EXPECT_EQ(frames_of("trg_bat", from).size(), 2u);  // clock 397 and 156
  // The fly period (91 at level 30) asks for a fly at clocks 424, 333, 242, 151 and 60,
  // besides the keep-alive fly whenever no small monster is on its way.
  std::map<long, int> flies;
  for (const auto& sp : spawns)
    if (sp.second == "pl_fly" && sp.first >= from) ++flies[sp.first];
  for (long clock : {424L, 333L, 242L, 151L, 60L}) {
    long at = from + (500 - clock);
    EXPECT_GE(flies[at], 1) << "clock " << clock;
  }
  EXPECT_EQ(f.game.gs.level, 30);
}

TEST_F(DirectorTest, AStageEndOnAMultipleOfFiveStartsTheEncounterAndRecomputesTheLevel) {
  start(4, 4);
  run(299);
  EXPECT_TRUE(frames_of("trg_boss").empty());
  run(1);
  EXPECT_EQ(frames_of("trg_boss"), (std::vector<long>{300}));
  EXPECT_EQ(f.game.gs.up, 5);
  EXPECT_EQ(f.game.gs.level, 5);
  EXPECT_EQ(f.world->first<trg_game>()->ttt, 299);
  EXPECT_EQ(f.world->first<trg_game>()->buff_t, 400);
}

TEST_F(DirectorTest, PowerUpsComeAfter150FramesThenEvery601) {
  start();
  // The stage end at frame 1302 makes up 5: a boss encounter resets the timer to 400.
  // The encounter is taken away at once, so only the director's own power-ups come.
  for (int i = 0; i < 1600; ++i) {
    run(1);
    destroy_all(*f.world, NamedType("trg_boss"));
  }
  EXPECT_EQ(frames_of("buff_pl"), (std::vector<long>{151, 752, 1503}));
}

TEST_F(DirectorTest, ADeathWithoutTheReviveOfferGoesToGameOverAndSavesTheCoins) {
  start();
  run(5);
  f.game.gs.gold = 77;
  f.game.gs.re = 1;        // the revive is used up: no offer
  f.game.gs.re_time = 60;  // as the plane's destruction sets it
  run(58);
  EXPECT_EQ(f.world->room(), room_game);
  run(1);
  EXPECT_EQ(f.world->room(), room_over);
  IniFile saved;
  ASSERT_TRUE(saved.load_file(f.save_path()));
  EXPECT_EQ(saved.read_real("game", "gold", 0), 77);
}

TEST(Director, LevelByStageCounter) {
  struct Row {
    double up, level;
  } rows[] = {{2, 3}, {3, 3}, {4, 4}, {5, 5}, {8, 6}, {10, 7}, {13, 8}, {17, 9}, {20, 10},
              {25, 11}, {45, 15}, {80, 20}, {125, 25}, {180, 30}, {500, 30}};
  for (const Row& r : rows) EXPECT_EQ(level_for_stage(r.up), r.level) << "up " << r.up;
}
