// Enemy shots: leaving the screen, the shock waves that clear them, the plane's contact,
// the orb's burst on every kind of destruction and each kind's own motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/enemy_bullets.h"
#include "engine/numbers.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "core/spawn.h"

using namespace zv;
using namespace probe;

namespace {

// Five sounds are registered as 0.1 second of silence, which is enough for the tests to count how
// often each was played.
struct EnemyBulletTest : ::testing::Test {
  PlaneFixture f;
  GameState& g = f.game.gs;

  EnemyBulletTest() {
    for (const char* n : {snd::devil_bolt, snd::orb_launch, snd::orb_hum, snd::orb_burst, snd::crossbow_bolt}) {
      SoundSamples smp;
      smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
      f.sounds.add(n, smp);
    }
    f.sounds.load_into(f.audio);
  }

  // The bonus decides what the blast does to shots: the tests use 1 for one that clears them and 0
  // for one that spares them.
  ptc_boom* blast(double x, double y, double bonus) {
    auto* b = f.make<ptc_boom>(x, y);
    b->bonus = bonus;
    return b;
  }
  // By default the shot stands still, so it is still at the given place when the step checks edges
  // and contacts. Direction 270 is straight down.
  enemy_blt1* shot(double x, double y, double speed = 0, double dir = 270) {
    auto* b = f.make<enemy_blt1>(x, y);
    b->set_speed(speed);
    b->set_direction(dir);
    return b;
  }
  std::vector<enemy_blt1*> shots() { return f.all<enemy_blt1>(); }
};

TEST_F(EnemyBulletTest, LeavingTheScreenRemovesShotsWithoutDebris) {
  struct Case {
    double x, y;
    bool gone;
  };
  // The inside and outside values bracket the borders: the left one lies between 100 and 107, the
  // right one between 745 and 750, the top between -1 and 1 and the bottom between 1135 and 1137.
  const Case cases[] = {
      {426, -1, true},      // fired above the top
      {426, 1137, true},    // below the bottom
      {100, 500, true},     // left of the playfield
      {750, 500, true},     // right of it
      {107, 1, false},      // just inside a corner
      {745, 1135, false},
  };
  for (const Case& c : cases) {
    auto* b = shot(c.x, c.y);
    // The id is kept because the step may remove the shot; looking it up afterwards avoids using a
    // pointer to something already gone.
    const InstanceId id = b->id();
    f.step();
    EXPECT_EQ(f.world->find<enemy_blt1>(id) == nullptr, c.gone) << c.x << "," << c.y;
    EXPECT_EQ(f.count<ptc_debris>(), 0) << "no debris for a shot leaving at " << c.x << "," << c.y;
    if (!c.gone) {
      f.world->find<enemy_blt1>(id)->y = -10;  // and then it leaves too
      f.step();
      EXPECT_EQ(f.count<enemy_blt1>(), 0);
      EXPECT_EQ(f.count<ptc_debris>(), 0);
    }
  }
}

TEST_F(EnemyBulletTest, OnlyClearingBlastsRemoveShots) {
  blast(426, 600, 0);
  auto* spared = shot(426, 600);
  const InstanceId spared_id = spared->id();
  blast(200, 600, 0);
  // Two blasts overlap here, so a shot that looked at just the first one it touched could meet the
  // bonus 0 blast and survive. The other pair stands 226 units away, out of this blast's reach.
  blast(200, 600, 1);  // a bomb under a rocket blast still clears
  auto* cleared = shot(200, 600);
  const InstanceId cleared_id = cleared->id();
  f.step();
  EXPECT_NE(f.world->find<enemy_blt1>(spared_id), nullptr);
  EXPECT_EQ(f.world->find<enemy_blt1>(cleared_id), nullptr);
  EXPECT_EQ(f.count<ptc_debris>(), 1) << "a shot destroyed in view bursts";
}

TEST_F(EnemyBulletTest, TheBombClearsAnOrbAndThenTheSixShotsItBurstsInto) {
  g.level = 10;
  blast(426, 600, 1);
  auto* orb = f.make<enemy_blt3>(426, 600);
  const InstanceId orb_id = orb->id();
  f.step();
  EXPECT_EQ(f.world->find<enemy_blt3>(orb_id), nullptr);
  EXPECT_EQ(f.plays(snd::orb_burst), 1);
  std::vector<enemy_blt1*> six = shots();
  ASSERT_EQ(six.size(), 6u);
  std::vector<double> dirs;
  for (auto* s : six) {
    EXPECT_TRUE(approx_eq(s->speed(), 10)) << "8 + level / 5";
    dirs.push_back(s->direction());
  }
  // Sorted because the order in which the shots were made does not matter, just that they are 60
  // degrees apart: 0, 60, 120, 180, 240, 300.
  std::sort(dirs.begin(), dirs.end());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(approx_eq(dirs[static_cast<size_t>(i)], 60.0 * i)) << dirs[static_cast<size_t>(i)];
  // The six shots appear during the first step and outlive it. They go in the second, which needs
  // the blast to last that long.
  f.step();
  EXPECT_EQ(f.count<ptc_boom>(), 1) << "the same blast, a frame later";
  EXPECT_EQ(shots().size(), 0u);
}

TEST_F(EnemyBulletTest, TheOrbBurstsHoweverItGoes) {
  // The fuse.
  auto* fused = f.make<enemy_blt3>(426, 100);
  fused->ttt = 2;
  f.steps(2);
  EXPECT_EQ(f.count<enemy_blt3>(), 0);
  EXPECT_EQ(shots().size(), 6u);
  for (auto* s : shots()) s->destroy();
  f.step();
  // Leaving the screen: the shots still come, but no debris for the orb.
  f.steps(40);
  const int debris_before = f.count<ptc_debris>();
  auto* high = f.make<enemy_blt3>(426, -50);
  // The orb starts with a fall of 30 a frame; stopped, it stays at -50, well above the top, when
  // the edge is checked.
  high->set_vspeed(0);
  f.step();
  EXPECT_EQ(f.count<enemy_blt3>(), 0);
  EXPECT_EQ(f.count<ptc_debris>(), debris_before);
  EXPECT_EQ(f.plays(snd::orb_burst), 2);
  f.steps(2);  // the burst above the top leaves at once
  EXPECT_EQ(shots().size(), 0u);
  // Touching the plane, shielded.
  cha_pl* p = f.plane(426, 900);
  p->shield = 30;
  auto* rammed = f.make<enemy_blt3>(426, 900);
  rammed->set_vspeed(0);
  f.step();
  EXPECT_EQ(f.count<enemy_blt3>(), 0);
  EXPECT_EQ(f.plays(snd::orb_burst), 3);
}

TEST_F(EnemyBulletTest, AShotTouchingThePlaneIsRemovedEvenThroughTheShield) {
  cha_pl* p = f.plane(426, 900);
  p->shield = 30;
  const double hp = p->hp;
  const InstanceId id = shot(426, 900)->id();
  f.step();
  EXPECT_EQ(f.world->find<enemy_blt1>(id), nullptr);
  ASSERT_NE(f.world->find<cha_pl>(p->id()), nullptr);
  EXPECT_EQ(p->hp, hp);
}

TEST_F(EnemyBulletTest, TheOrbDropsBrakesPastTheLineAndHangs) {
  auto* orb = f.make<enemy_blt3>(426, 50);
  const InstanceId id = orb->id();
  EXPECT_EQ(f.plays(snd::orb_launch), 1);
  EXPECT_EQ(f.plays(snd::orb_hum), 1);
  EXPECT_TRUE(approx_eq(orb->vspeed(), 30));
  // Both start at -1, meaning not seen yet, so each keeps the y of the first frame in which its
  // condition held.
  double crossed = -1, rest = -1;
  for (int i = 0; i < 80; ++i) {
    f.step();
    ASSERT_TRUE(orb->alive());
    if (crossed < 0 && orb->y > 300) crossed = orb->y;
    if (rest < 0 && approx_eq(orb->vspeed(), 0)) rest = orb->y;
    EXPECT_GE(orb->vspeed(), 0) << "never rises back";
  }
  ASSERT_GT(rest, 0);
  // The fall loses 1 a frame once past the line, so the rest of the way is 29 + 28 + ... + 1 =
  // 435. From y 50 at 30 a frame, the orb first passes 300 at 320 and comes to rest at 755, long
  // before the 80 frames are over.
  EXPECT_TRUE(approx_eq(rest, crossed + 435)) << crossed << " " << rest;
  EXPECT_TRUE(approx_eq(orb->y, rest)) << "hangs until the fuse ends";
  EXPECT_TRUE(approx_eq(std::fmod(orb->image_angle, 360), std::fmod(20.0 * 80, 360))) << "turns 20 a frame";
  f.steps(10);
  EXPECT_EQ(f.world->find<enemy_blt3>(id), nullptr) << "the fuse is 90 frames";
}

TEST_F(EnemyBulletTest, TheDevilsBoltWidensAndFallsEverFaster) {
  auto* bolt = f.make<enemy_blt2>(426, 100);
  EXPECT_EQ(f.plays(snd::devil_bolt), 1);
  EXPECT_EQ(f.count<ptc_debris>(), 1);
  EXPECT_EQ(bolt->image_xscale, 0);
  EXPECT_EQ(bolt->speed(), 0);
  f.steps(5);
  EXPECT_TRUE(approx_eq(bolt->image_xscale, 5.0 * 5 / 15));
  EXPECT_TRUE(approx_eq(bolt->vspeed(), 10));
  // Width and fall reach their limits together on step 15: 5 * 15 / 15 = 5 and 2 * 15 = 30. The
  // sixteenth step shows that neither goes on.
  f.steps(10);
  EXPECT_TRUE(approx_eq(bolt->image_xscale, 5));
  EXPECT_TRUE(approx_eq(bolt->vspeed(), 30));
  f.step();
  EXPECT_TRUE(approx_eq(bolt->image_xscale, 5));
  EXPECT_TRUE(approx_eq(bolt->vspeed(), 30)) << "capped";
}

TEST_F(EnemyBulletTest, TheCrossbowBoltAcceleratesAlongItsAim) {
  auto* bolt = f.make<enemy_blt4>(426, 100);
  EXPECT_EQ(f.plays(snd::crossbow_bolt), 1);
  bolt->set_direction(300);
  EXPECT_TRUE(approx_eq(bolt->speed(), 10));
  f.step();
  EXPECT_TRUE(approx_eq(bolt->speed(), 15));
  // Adding 5 a frame to 10 reaches 50 on the eighth step, so the remaining steps test the cap;
  // without it the speed would be 65. At this angle the bolt is still well inside the playfield by
  // then.
  f.steps(10);
  EXPECT_TRUE(approx_eq(bolt->speed(), 50));
  EXPECT_TRUE(approx_eq(bolt->direction(), 300));
}

TEST_F(EnemyBulletTest, CreatorsSetFieldsByName) {
  auto* bolt = static_cast<enemy_blt4*>(
      spawn(f.game, "enemy_blt4", 426, 100, {{"direction", 270}, {"image_angle", 180}, {"spd", 20}}));
  ASSERT_NE(bolt, nullptr);
  // With spd 20 as the cap, 10 grows to 20 in two steps and stays there for the other two. The
  // picture's angle of 180 must also survive, though the bolt flies at 270.
  f.steps(4);
  EXPECT_TRUE(approx_eq(bolt->speed(), 20));
  EXPECT_TRUE(approx_eq(bolt->image_angle, 180));
  // A fuse of 1 bursts the orb on its first step, and spd_blt replaces the speed otherwise worked
  // out from the level.
  auto* orb = static_cast<enemy_blt3*>(spawn(f.game, "enemy_blt3", 426, 100, {{"ttt", 1}, {"spd_blt", 3}}));
  ASSERT_NE(orb, nullptr);
  f.step();
  ASSERT_EQ(shots().size(), 6u);
  for (auto* s : shots()) EXPECT_TRUE(approx_eq(s->speed(), 3));
  // Made after the count of six above, which it would otherwise raise to seven.
  auto* shot1 = spawn(f.game, "enemy_blt1", 426, 500, {{"speed", 7}, {"direction", 250}});
  ASSERT_NE(shot1, nullptr);
  EXPECT_TRUE(approx_eq(shot1->speed(), 7));
}

}  // namespace
