// The queen: her spray phase and its balls by level, the balls that give nothing, the
// circling saws with their after-images, and which parts go with her.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bosses/queen_boss.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "player/bullet_hits.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player_fixture.h"

using namespace zv;

namespace {

struct Queen : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::map<int, int> balls;  // balls made in each frame from the entry
  int frame_no = 0;

  Queen() {
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "boss_2_ball") balls[frame_no] += 1;
    };
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::queen_spray, snd::queen_saw}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }

  // A queen at L, run through her entry; frame 0 is the frame she came to rest.
  boss_2* enter(double level) {
    g.level = level;
    auto* q = static_cast<boss_2*>(spawn(f.game, "boss_2", 426, -50));
    while (q->ttt3 > 0) f.steps(1);
    frame_no = 0;
    balls.clear();
    return q;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame_no;
      f.steps(1);
    }
  }
  int score_and_coins() const {
    return static_cast<int>(g.score) + static_cast<int>(g.combo) + f.count<coin>() + f.count<coin1>() +
           f.count<coin2>();
  }
  // Everything gone, the effects of the destructions too.
  void clear_all() {
    for (int i = 0; i < 3; ++i) {
      f.world->each<GameObject>([](GameObject& o) { o.destroy(); });
      f.steps(1);
    }
  }
};

TEST_F(Queen, BallsPerSprayFrameByLevel) {
  struct Case {
    double level;
    int most;
  } cases[] = {{0, 1}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {45, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(queen_balls_max(c.level), c.most);
    enter(c.level);
    run(700);
    ASSERT_FALSE(balls.empty());
    int lo = 1000, hi = 0;
    for (const auto& [frame, n] : balls) {
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, c.most);
    clear_all();
  }
}

TEST_F(Queen, TheSprayPhaseHoldsHerStill) {
  boss_2* q = enter(0);
  q->ttt1 = -100000;  // no saw in the way
  std::vector<double> xs{q->x};
  const int plays0 = f.plays(snd::queen_spray);
  for (int i = 0; i < 140; ++i) {
    run(1);
    xs.push_back(q->x);
  }
  // At L 0 the phase runs while her counter is 285 to 390: frames 25 to 130.
  for (int k = 25; k <= 131; ++k) EXPECT_EQ(xs[static_cast<size_t>(k)], xs[static_cast<size_t>(k - 1)]) << k;
  EXPECT_NE(xs[20], xs[19]);
  EXPECT_NE(xs[135], xs[134]);
  int frames_with_balls = 0;
  for (const auto& [frame, n] : balls) {
    frames_with_balls += 1;
    EXPECT_GE(frame, 40);
    EXPECT_LE(frame, 130);
    EXPECT_EQ(frame % 2, 0);
  }
  EXPECT_EQ(frames_with_balls, 46);
  EXPECT_EQ(f.plays(snd::queen_spray) - plays0, 1);
}

TEST_F(Queen, ABallGivesNothingHoweverItGoes) {
  boss_2* q = enter(20);
  q->ttt1 = q->ttt2 = -100000;  // she stays idle
  const InstanceId queen = q->id();
  auto ball = [&](double x, double y) { return static_cast<boss_2_ball*>(spawn(f.game, "boss_2_ball", x, y)); };
  auto* b = ball(426, 500);
  EXPECT_DOUBLE_EQ(b->hp, 9);
  EXPECT_EQ(b->sc, 0);
  EXPECT_EQ(b->back, 1);
  EXPECT_EQ(b->block, 0);
  EXPECT_EQ(b->image_xscale, 0);
  EXPECT_GE(b->speed(), 5);
  EXPECT_LT(b->speed(), 25);
  EXPECT_GE(b->size, 0.7);
  EXPECT_LT(b->size, 0.9);
  // It brakes by 1 a frame to its cruise and grows by 0.2 a frame to its size.
  const double launch = b->speed();
  f.steps(1);
  EXPECT_NEAR(b->speed(), std::max(b->spd, launch - 1), 1e-9);
  EXPECT_NEAR(b->image_xscale, 0.2, 1e-9);
  f.steps(4);
  EXPECT_NEAR(b->image_xscale, b->size, 1e-9);

  const int before = score_and_coins();
  // Shot down, rammed by the plane, wiped out by the bomb.
  EXPECT_TRUE(hit_monster(*b, HitRule::A, 100, 3));
  auto* rammed = ball(300, 800);
  const InstanceId rammed_id = rammed->id();
  f.steps(3);
  cha_pl* plane = f.plane(rammed->x, rammed->y);
  plane->shield = 1000;
  f.steps(2);
  EXPECT_FALSE(f.world->exists(rammed_id));
  auto* blasted = ball(500, 600);
  const InstanceId blasted_id = blasted->id();
  f.steps(3);
  f.make<ptc_boom>(blasted->x, blasted->y);
  f.steps(2);
  EXPECT_FALSE(f.world->exists(blasted_id));
  EXPECT_EQ(score_and_coins(), before);
  EXPECT_TRUE(f.world->exists(queen));
}

TEST_F(Queen, SawsCircleGrowAndLeaveAfterImages) {
  struct Case {
    double level;
    int homing;
  } cases[] = {{0, 210}, {30, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_2* q = enter(c.level);
    q->ttt1 = -100000;
    auto* saw = static_cast<boss_2_saw*>(spawn(f.game, "boss_2_saw", 426, 100));
    EXPECT_EQ(saw->ttt, c.homing);
    EXPECT_EQ(std::abs(saw->turn), 5);
    EXPECT_NEAR(saw->image_xscale, 0.1, 1e-9);
    int shadows = 0;
    InstanceId seen = saw->id();
    for (int k = 1; k <= 30; ++k) {
      const double heading = saw->direction();
      f.steps(1);
      EXPECT_NEAR(angle_difference(saw->direction(), heading), saw->turn, 1e-6) << k;
      f.world->each<boss_2_saw_shadow>([&](boss_2_saw_shadow& s) {
        if (s.id() > seen) {
          seen = s.id();
          ++shadows;
        }
      });
    }
    EXPECT_EQ(shadows, 10);  // every third frame while it homes
    EXPECT_NEAR(saw->image_xscale, 5.1, 1e-9);
    // Homing over, it flies straight and leaves an after-image every frame.
    saw->ttt = 0;
    const double heading = saw->direction();
    const InstanceId id = saw->id();
    f.steps(1);
    if (auto* straight = f.world->find<boss_2_saw>(id)) {
      EXPECT_NEAR(straight->direction(), heading, 1e-9);
    }
    clear_all();
  }
}

TEST_F(Queen, AnAfterImageFadesOverThreeFrames) {
  auto* s = f.make<boss_2_saw_shadow>(426, 300);
  s->sprite = f.world->sprites().id_of("s_boss_queen_saw");
  const InstanceId id = s->id();
  std::vector<double> alphas;
  for (int i = 0; i < 4; ++i) {
    f.steps(1);
    if (auto* shadow = f.world->find<boss_2_saw_shadow>(id)) alphas.push_back(shadow->image_alpha);
  }
  ASSERT_EQ(alphas.size(), 3u);
  EXPECT_NEAR(alphas[0], 0.5, 1e-9);
  EXPECT_GT(alphas[0], alphas[1]);
  EXPECT_GT(alphas[1], alphas[2]);
  EXPECT_FALSE(f.world->exists(id));
}

TEST_F(Queen, SawsComeAtEveryLevel) {
  // At high levels the saw period is shorter than the counter's random start.
  struct Case {
    double level, start;
  } cases[] = {{0, 0}, {0, 200}, {60, 200}, {60, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " from " + std::to_string(c.start));
    boss_2* q = enter(c.level);
    q->ttt1 = c.start;
    run(static_cast<int>(q->cd1) + 2);
    EXPECT_GE(f.count<boss_2_saw>(), 1);
    clear_all();
  }
}

TEST_F(Queen, SawsGoWithHerBallsLiveOn) {
  boss_2* q = enter(0);
  spawn(f.game, "boss_2_saw", 426, 100);
  spawn(f.game, "boss_2_ball", 426, 500);
  f.steps(2);
  ASSERT_EQ(f.count<boss_2_saw>(), 1);
  q->destroy();
  f.steps(1);
  EXPECT_EQ(f.count<boss_2_saw>(), 0);
  EXPECT_EQ(f.count<boss_2_ball>(), 1);
}

}  // namespace
