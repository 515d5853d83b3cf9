// The rocket rain: how many rockets a spawner releases and where, the warning it
// lights, each rocket's fall and flame, its reward and its harmless fall through the
// bottom, the spawner's power-up roll, and the warning effects' lifetimes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "effects/rocket_flame.h"
#include "effects/warning_signs.h"
#include "enemies/rocket_rain.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// Checks the rocket spawner, the rockets it drops and the effects around them by stepping a small
// world and reading the outcome. The fixture's hook writes each release made through spawn into a
// log with its type, place and frame number; some tests scan that log, while others read live
// instances or the recorded draw calls. The frame number in the log is right only when a test
// advances through frame(), because f.steps leaves frame_no as it was. The log grows for a whole
// test, so a test that counts releases per case has to clear it first.
struct RocketRelease {
  std::string type;
  double x, y;
  int frame;
};

struct Rockets : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<RocketRelease> released;
  int frame_no = 0;

  Rockets() {
    f.game.on_spawn = [this](const std::string& type, double x, double y) {
      released.push_back({type, x, y, frame_no});
    };
    f.game.lang.open(f.game.lang_path("en.ini"));
    g.skill[2] = 1;
    SoundSamples smp;
    // Two values per sample moment, all silent. The cast comes before the doubling, so the count
    // stays even when a tenth of the rate is not whole.
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::rocket_alarm, snd::rocket_launch}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }

  void frame() {
    // What is released during the step is logged with the number before the increment, so a test's
    // first frame is frame 0.
    f.steps(1);
    ++frame_no;
  }
  int count(const char* type) const {
    int n = 0;
    for (const RocketRelease& r : released) n += r.type == type;
    return n;
  }
  pl_roket* rocket(double x, double y, double level = 0) {
    // Set before the spawn because the top speed in sss is already fixed when spawn returns.
    // Leaving the argument out puts the level back to 0.
    g.level = level;
    return static_cast<pl_roket*>(spawn(f.game, "pl_roket", x, y));
  }
  // Runs a spawner at level L until it is gone; returns the frames it took.
  int run_spawner(double level, double x = 426, double y = -40) {
    g.level = level;
    Instance* t = spawn(f.game, "trg_rocket", x, y);
    EXPECT_NE(t, nullptr);
    // The id is kept because the loop runs until the spawner is gone, when its pointer can no
    // longer be followed.
    const InstanceId id = t ? t->id() : 0;
    int n = 0;
    // The limit of 2000 frames stops a spawner that does not end from hanging the test; the check
    // after the loop then fails.
    while (f.world->exists(id) && n < 2000) {
      frame();
      ++n;
    }
    EXPECT_FALSE(f.world->exists(id));
    return n;
  }
};

TEST_F(Rockets, TheRainIsTenRocketsAndMoreWithTheLevel) {
  // The counts fit 10 plus half the level, rounded up: level 1 gives 10.5 and so 11, level 30
  // gives 25.
  struct Case {
    double level;
    int rockets;
  } cases[] = {{0, 10}, {1, 11}, {6, 13}, {30, 25}, {50, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    released.clear();
    run_spawner(c.level);
    EXPECT_EQ(count("pl_roket"), c.rockets);
    for (const RocketRelease& r : released) {
      // The log also holds the spawner itself and perhaps a power-up, which do not obey the
      // rockets' start area.
      if (r.type != "pl_roket") continue;
      EXPECT_GE(r.x, kRoomCentre - 300);
      EXPECT_LT(r.x, kRoomCentre + 300);
      EXPECT_LE(r.y, 0);
      EXPECT_GT(r.y, -100);
    }
  }
}

// No frame runs between the spawn and the checks, so the alarm and both warnings have to come from
// the spawner's creation.
TEST_F(Rockets, TheSpawnerSoundsTheAlarmAndLightsTheTopEdge) {
  g.level = 0;
  spawn(f.game, "trg_rocket", 300, -40);
  EXPECT_EQ(f.plays(snd::rocket_alarm), 1);
  std::vector<ptc_warn*> signs = f.all<ptc_warn>();
  std::vector<ptc_warn_point*> glows = f.all<ptc_warn_point>();
  ASSERT_EQ(signs.size(), 1u);
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(signs[0]->x, kRoomCentre);
  EXPECT_EQ(signs[0]->y, 22);
  EXPECT_EQ(glows[0]->x, kRoomCentre);
  EXPECT_EQ(glows[0]->y, 0);
  EXPECT_EQ(glows[0]->image_xscale, 8);
  EXPECT_DOUBLE_EQ(glows[0]->image_yscale, 0.7);
}

TEST_F(Rockets, TheSpawnerRollsItsPowerUpWhereItStands) {
  // Without a plane only the machine gun can come, 1 in 8, so try many spawners.
  int rolls = 0;
  // If each spawner has the 1 in 8 chance named above, forty misses in a row have a chance of
  // (7/8)^40, about half a percent.
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    // Each spawner gets a place of its own, from (200, -10) to (590, -49), so a match cannot come
    // from a fixed position.
    const double x = 200 + 10 * i, y = -10 - i;
    released.clear();
    const int start = frame_no;
    const int frames = run_spawner(50, x, y);
    for (const RocketRelease& r : released) {
      if (r.type != "buff_pl") continue;
      ++rolls;
      EXPECT_EQ(r.x, x);
      EXPECT_EQ(r.y, y);
      // A spawner started at frame 100 that takes 30 frames lives through frames 100 to 129, hence
      // the minus one.
      EXPECT_EQ(r.frame, start + frames - 1);  // in its last step
    }
    // Keeps enemies from piling up over forty rains. Whatever their end releases is logged after
    // the scan above and cleared in the next round.
    f.world->each<enemy_cha_mother>([](enemy_cha_mother& m) { m.destroy(); });
  }
  EXPECT_GT(rolls, 0);
}

TEST_F(Rockets, ARocketSpeedsUpByFourAFrameToItsTop) {
  struct Case {
    double level, top;
  } cases[] = {{0, 25}, {5, 27.5}, {30, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Starts far up so that the fall has room: at a top of 40 the twelve frames cover 4 + 8 + ...
    // + 40 = 220, then 80 more.
    pl_roket* r = rocket(426, -900, c.level);
    EXPECT_EQ(r->sss, c.top);
    EXPECT_EQ(r->hp, 0.1);
    EXPECT_EQ(r->sc, 2);
    EXPECT_EQ(r->back, 1);
    EXPECT_EQ(r->block, 0);
    EXPECT_EQ(std::abs(r->image_xscale), 5);
    frame();
    EXPECT_EQ(r->vspeed(), 4);
    frame();
    EXPECT_EQ(r->vspeed(), 8);
    // Twelve frames in all are enough for the highest top, 40, reached in ten. A top of 25 is no
    // multiple of 4, so the step from 24 must be cut short.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_DOUBLE_EQ(r->vspeed(), c.top);
    r->destroy();
  }
}

TEST_F(Rockets, EachFrameARocketLeavesAFlameAboveItself) {
  pl_roket* r = rocket(426, 200);
  for (int i = 1; i <= 8; ++i) {
    const double x = r->x, y = r->y;
    frame();
    // Counted after the frame: at the end of frame 5 the first flame has gone, so four remain from
    // then on.
    std::vector<ptc_fire*> flames = f.all<ptc_fire>();
    // Each is drawn in 5 frames and gone at the end of its fifth.
    ASSERT_EQ(static_cast<int>(flames.size()), std::min(i, 4)) << "frame " << i;
    // The newest flame is last in the list. It lies 10 above the place the rocket had before this
    // frame's motion, which is why x and y were read beforehand.
    EXPECT_EQ(flames.back()->x, x);
    EXPECT_EQ(flames.back()->y, y - 10);
  }
}

TEST_F(Rockets, TheFlameNarrowsAndFadesOverFiveFrames) {
  f.make<ptc_fire>(400, 300);
  // The rows fit a counter t running 4, 3, 2, 1: the left edge is 400 - 2t, and alpha is t / 3
  // held to 1, so the first two rows are both opaque.
  struct Look {
    double left;
    Color c;
    double alpha;
  } looks[] = {{392, {220, 40, 255}, 1}, {394, {190, 30, 255}, 1}, {396, {160, 20, 255}, 2.0 / 3},
               {398, {130, 10, 255}, 1.0 / 3}};
  for (const Look& l : looks) {
    f.steps(1);
    ASSERT_EQ(f.draw.count("rect"), 1);
    EXPECT_EQ(f.draw.calls[0].x, l.left);
    EXPECT_EQ(f.draw.calls[0].y, 285);
    EXPECT_EQ(f.draw.calls[0].color, l.c);
    EXPECT_DOUBLE_EQ(f.draw.calls[0].alpha, l.alpha);
  }
  f.steps(1);  // t = 0: nothing to see
  EXPECT_EQ(f.draw.count("rect"), 0);
  EXPECT_EQ(f.count<ptc_fire>(), 0);
}

TEST_F(Rockets, ShotDownARocketScoresByTheChain) {
  // From combo 1 on, the scores fit 2 times a fiftieth of the combo, rounded up: 50 gives 2, 51
  // gives 4, and 120 gives 6, which double_ turns into 12. The combo before the kill counts, not
  // the raised one.
  struct Case {
    double combo, dbl, score;
    int banners;
  } cases[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {49, 0, 2, 1}, {50, 0, 2, 1}, {51, 0, 4, 0}, {120, 90, 12, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    g.combo = c.combo;
    g.double_ = c.dbl;
    g.score = 0;
    released.clear();
    rocket(426, 500)->destroy();
    EXPECT_DOUBLE_EQ(g.score, c.score);
    EXPECT_EQ(g.combo, c.combo + 1);
    EXPECT_EQ(count("ui_tip_game"), c.banners);
    EXPECT_LE(count("coin") + count("coin1") + count("coin2"), 1);
  }
  std::vector<ptc_exp_self*> flashes = f.all<ptc_exp_self>();
  ASSERT_FALSE(flashes.empty());
  EXPECT_EQ(flashes[0]->size, 28);
}

TEST_F(Rockets, FallingOutAtTheBottomHasNoEffect) {
  // Combo and score start away from zero, so that a reset would show as well as a gain.
  g.combo = 12;
  g.score = 40;
  pl_roket* r = rocket(426, 1100);
  r->set_vspeed(30);
  const InstanceId id = r->id();
  for (int i = 0; i < 5 && f.world->exists(id); ++i) frame();
  EXPECT_FALSE(f.world->exists(id));
  EXPECT_EQ(g.combo, 12);
  EXPECT_EQ(g.score, 40);
  EXPECT_EQ(count("coin"), 0);
  EXPECT_EQ(f.count<trg_words_lit>(), 0);
  EXPECT_EQ(f.count<ptc_exp_self>(), 0);
}

TEST_F(Rockets, WarningsLastSixtyFrames) {
  for (const char* type : {"ptc_warn", "ptc_warn_point"}) {
    SCOPED_TRACE(type);
    Instance* w = spawn(f.game, type, 300, 0);
    ASSERT_NE(w, nullptr);
    const InstanceId id = w->id();
    f.steps(59);
    EXPECT_TRUE(f.world->exists(id));
    f.steps(1);
    EXPECT_FALSE(f.world->exists(id));
  }
}

TEST_F(Rockets, TheSignPulsesThroughItsPictures) {
  ptc_warn* w = f.make<ptc_warn>(300, 22);
  const Sprite* pic = f.world->sprites().get(w->sprite);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->name(), "s_warn");
  EXPECT_GE(pic->frame_count(), 4);
  EXPECT_DOUBLE_EQ(w->image_speed, 0.16);
  f.steps(25);
  // 25 frames at 0.16 make 4; the tolerance covers the rounding of repeated addition.
  EXPECT_NEAR(w->image_index, 4, 1e-9);
}

TEST_F(Rockets, TheGlowFadesOverItsLastFifteenFrames) {
  f.make<ptc_warn_point>(300, 0);
  for (int frame = 1; frame <= 60; ++frame) {
    f.steps(1);
    SCOPED_TRACE(frame);
    ASSERT_EQ(f.draw.count("sprite"), 1);
    const auto& call = f.draw.calls[0];
    EXPECT_EQ(call.name, "s_warn_point");
    EXPECT_EQ(call.how.xscale, 2);
    EXPECT_EQ(call.how.yscale, 2);
    // Frame 45 has 16 left and still shows 0.8, frame 46 has 15 and drops to 0.75, and frame 60
    // has 1 and ends at 0.05.
    const double left = 61 - frame;  // frames left, this one included
    EXPECT_DOUBLE_EQ(call.alpha, left <= 15 ? left / 20 : 0.8);
  }
}

using RocketScene = SceneFixture;

TEST_F(RocketScene, ARocketRainFallsOnARun) {
  f.world->start_room(room_game);
  run(12);
  f.game.gs.level = 30;
  ASSERT_NE(spawn(f.game, "trg_rocket", kRoomCentre, -40), nullptr);
  run(3);
  EXPECT_GT(keep("rocket_warning"), 1000);
  run(25);
  EXPECT_GT(f.world->count<pl_roket>(), 0);
  EXPECT_GT(keep("rocket_rain"), 1000);
}

}  // namespace
