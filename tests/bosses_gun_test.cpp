// The gun boss: when its bombs drop by level, the wind-up that silences the gun and
// holds it still, the gun cycle, its aim with and without a plane, the bomb's volleys
// by level, and its orbs and bombs going with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/gun_boss.h"
#include "core/spawn.h"
#include "enemies/enemy_bullets.h"
#include "player/bullet_hits.h"
#include "player/plane.h"
#include "player_fixture.h"

using namespace zv;

namespace {

struct GunShot {
  double x, y, direction;
  int frame;
};

struct GunBoss : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<GunShot> shots;       // every round shot, where it was made
  std::vector<int> bomb_frames;  // frames (from the entry) in which a bomb was dropped
  std::vector<int> orb_frames;
  int frame_no = 0;
  InstanceId seen = 0;

  GunBoss() {
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "boss_1_bomb") bomb_frames.push_back(frame_no);
      if (type == "boss_1_blt") orb_frames.push_back(frame_no);
    };
  }

  // A gun boss at L, run through its entry; frame 0 is the frame it came to rest.
  boss_1* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_1*>(spawn(f.game, "boss_1", 426, -50));
    while (b->ttt3 > 0) f.steps(1);
    frame_no = 0;
    return b;
  }
  void frame() {
    ++frame_no;
    const InstanceId mark = seen;
    f.steps(1);
    f.world->each<enemy_blt1>([&](enemy_blt1& s) {
      if (s.id() <= mark) return;
      shots.push_back({s.xprevious, s.yprevious, s.direction(), frame_no});
      seen = std::max(seen, s.id());
    });
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Shots from the boss's muzzles (not from its bombs) in frames [from, to].
  int gun_shots(int from, int to) const {
    int n = 0;
    for (const GunShot& s : shots) n += s.frame >= from && s.frame <= to && s.y < 300;
    return n;
  }
};

TEST_F(GunBoss, BombsDropOnTheirCycleByLevel) {
  struct Case {
    double level;
    int first, period;
  } cases[] = {{0, 291, 301}, {15, 261, 271}, {30, 231, 241}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    bomb_frames.clear();
    boss_1* b = enter(c.level);
    run(c.first + 2 * c.period);
    EXPECT_EQ(bomb_frames, (std::vector<int>{c.first, c.first + c.period, c.first + 2 * c.period}));
    b->destroy();
    f.steps(2);
  }
}

TEST_F(GunBoss, WindUpSilencesTheGunAndHoldsItStill) {
  boss_1* b = enter(30);
  std::vector<double> xs;
  for (int i = 0; i < 2 * 241 + 231; ++i) {
    frame();
    xs.push_back(b->x);
  }
  ASSERT_EQ(bomb_frames.size(), 3u);
  for (int drop : bomb_frames) {
    SCOPED_TRACE(drop);
    // The 30 frames before the drop: no shot, no sideways step.
    EXPECT_EQ(gun_shots(drop - 30, drop), 0);
    for (int k = drop - 30; k <= drop; ++k) EXPECT_EQ(xs[static_cast<size_t>(k - 1)], xs[static_cast<size_t>(k - 2)]) << k;
    // The gun rests 45 frames after each bomb, then starts again.
    EXPECT_EQ(gun_shots(drop + 1, drop + 45), 0);
    if (drop + 60 <= frame_no) {
      EXPECT_GT(gun_shots(drop + 46, drop + 60), 0);
    }
  }
}

TEST_F(GunBoss, TheGunCycleFiresPairsAndOrbsByLevel) {
  struct Case {
    double level;
    int pairs, orbs;
  } cases[] = {{0, 6, 1}, {15, 9, 2}, {30, 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    shots.clear();
    orb_frames.clear();
    boss_1* b = enter(c.level);
    run(141);
    // The second cycle of the gun: frames 71 to 140.
    EXPECT_EQ(gun_shots(71, 140), 2 * c.pairs);
    int orbs = 0;
    for (int k : orb_frames) orbs += k >= 71 && k <= 140;
    EXPECT_EQ(orbs, c.orbs);
    // Each pair leaves both muzzles at once, 10 degrees apart.
    for (size_t i = 0; i + 1 < shots.size(); i += 2) {
      EXPECT_EQ(shots[i].frame, shots[i + 1].frame);
      EXPECT_NEAR(std::abs(shots[i].x - shots[i + 1].x), 166, 1e-6);
      EXPECT_NEAR(std::abs(shots[i].direction - shots[i + 1].direction), 10, 1e-6);
    }
    b->destroy();
    f.steps(2);
  }
}

TEST_F(GunBoss, WithoutAPlaneItKeepsItsLastAim) {
  boss_1* b = enter(0);
  cha_pl* plane = f.plane(b->x + 300, 900);
  run(50);  // the first pair comes at frame 45
  ASSERT_FALSE(shots.empty());
  const double aim = b->dir;
  EXPECT_GT(aim, 270);  // towards the plane, down and to the right
  EXPECT_LT(aim, 360);
  plane->destroy();
  shots.clear();
  orb_frames.clear();
  run(70);
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(b->dir, aim);
  for (const GunShot& s : shots) EXPECT_TRUE(std::abs(s.direction - (aim - 5)) < 1e-6 || std::abs(s.direction - (aim + 5)) < 1e-6);
  ASSERT_FALSE(orb_frames.empty());
  boss_1_blt* orb = f.world->first<boss_1_blt>();
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(orb->direction(), 270);
}

TEST_F(GunBoss, TheOrbSpeedsUpToItsTop) {
  struct Case {
    double level, top;
  } cases[] = {{0, 6}, {30, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_1* b = enter(c.level);
    auto* orb = static_cast<boss_1_blt*>(spawn(f.game, "boss_1_blt", 426, 200));
    EXPECT_EQ(orb->speed(), 0);
    EXPECT_EQ(orb->direction(), 270);
    EXPECT_EQ(orb->block, 0);
    f.steps(1);
    EXPECT_EQ(orb->speed(), 0.5);
    f.steps(40);
    EXPECT_EQ(orb->speed(), c.top);
    b->destroy();
    f.steps(2);
  }
}

TEST_F(GunBoss, TheBombFallsRestsAndFiresVolleysByLevel) {
  struct Case {
    double level;
    int volleys, first;
  } cases[] = {{0, 1, 75}, {15, 5, 66}, {30, 8, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.level = c.level;
    auto* b = static_cast<boss_1*>(spawn(f.game, "boss_1", 426, -50));
    auto* bomb = static_cast<boss_1_bomb*>(spawn(f.game, "boss_1_bomb", 426, 200));
    EXPECT_EQ(bomb->image_xscale, 0.5);
    EXPECT_EQ(bomb->block, 1);
    EXPECT_EQ(bomb->tmax, gun_bomb_lifetime(c.level));
    const InstanceId id = bomb->id();
    std::vector<int> volley_frames;
    int count = 0, lifetime = 0;
    for (int k = 1; f.world->exists(id) && k < 400; ++k) {
      const InstanceId mark = seen;
      f.steps(1);
      lifetime = k;
      if (k == 31 && f.world->exists(id)) {
        EXPECT_NEAR(bomb->y, 635, 1e-6);
        EXPECT_NEAR(bomb->image_xscale, 1.1, 1e-9);
        EXPECT_EQ(bomb->spin, 10);
      }
      int made = 0;
      f.world->each<enemy_blt1>([&](enemy_blt1& s) {
        if (s.id() <= mark) return;
        seen = std::max(seen, s.id());
        made += std::abs(s.xprevious - 426) < 1e-6 && std::abs(s.yprevious - 635) < 1e-6;
      });
      if (made) {
        EXPECT_EQ(made, 36);
        volley_frames.push_back(k);
      }
      count += made;
    }
    EXPECT_EQ(static_cast<int>(volley_frames.size()), c.volleys);
    ASSERT_FALSE(volley_frames.empty());
    EXPECT_EQ(volley_frames[0], c.first + 1);  // ttt counts from 0 in the first frame
    EXPECT_EQ(lifetime, static_cast<int>(gun_bomb_lifetime(c.level)) + 2);
    b->destroy();
    f.steps(2);
  }
}

TEST_F(GunBoss, TheBombShrugsOffBulletsAndThePlane) {
  enter(0);
  auto* bomb = static_cast<boss_1_bomb*>(spawn(f.game, "boss_1_bomb", 426, 200));
  EXPECT_FALSE(hit_monster(*bomb, HitRule::A, 5, 3));
  EXPECT_FALSE(hit_monster(*bomb, HitRule::C, 6, 5));
  f.steps(30);
  cha_pl* plane = f.plane(bomb->x, bomb->y);
  plane->shield = 1000;
  const InstanceId id = bomb->id();
  f.steps(3);
  EXPECT_TRUE(f.world->exists(id));
}

TEST_F(GunBoss, OrbsAndBombsGoWithTheirBoss) {
  boss_1* b = enter(0);
  const InstanceId orb = spawn(f.game, "boss_1_blt", 426, 300)->id();
  const InstanceId bomb = spawn(f.game, "boss_1_bomb", 426, 200)->id();
  f.steps(5);
  ASSERT_TRUE(f.world->exists(orb));
  ASSERT_TRUE(f.world->exists(bomb));
  b->destroy();
  f.steps(1);
  EXPECT_EQ(f.count<boss_1_blt>(), 0);
  EXPECT_EQ(f.count<boss_1_bomb>(), 0);
}

}  // namespace
