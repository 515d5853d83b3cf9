// Smoke puffs: what the damaged-monster routine releases by name, their particles and
// their lifetime.
#include <gtest/gtest.h>

#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/smoke.h"
#include "enemies/enemy_base.h"
#include "game_fixture.h"

using namespace zv;

TEST(Smoke, DamagedMonstersReleaseItByName) {
  GameFixture f;
  boss_smoke(f.game, 300, 400, 1);  // rate 1: a puff every call
  auto* s = f.world->first<ptc_smoke>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x, 300);
  EXPECT_EQ(s->y, 400);
}

TEST(Smoke, ParticlesGlowRiseAndCoolFromOrangeToDarkGrey) {
  GameFixture f;
  // No frame is run: the particle type is read as creation set it up.
  auto* s = f.world->create<ptc_smoke>(300, 400);
  const ParticleType* t = s->part.type(*f.world);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(s->part.system(*f.world)->depth(), kBurstDepth);
  EXPECT_EQ(t->sprite, nullptr);
  EXPECT_TRUE(t->additive);
  EXPECT_DOUBLE_EQ(t->size_min, 0.05);
  EXPECT_DOUBLE_EQ(t->size_max, 0.1);
  // At 0.01 a frame, a particle born at 0.1 that lives the full 30 frames ends near 0.4.
  EXPECT_DOUBLE_EQ(t->size_change, 0.01);  // it swells
  ASSERT_EQ(t->color_points, 3);
  EXPECT_EQ(t->color[0], (Color{255, 160, 64}));
  EXPECT_EQ(t->color[1], (Color{255, 0, 0}));
  EXPECT_EQ(t->color[2], (Color{64, 64, 64}));
  // Opacity has two points against three for colour, so the fade runs evenly over the whole life
  // while the colour passes through red halfway.
  ASSERT_EQ(t->alpha_points, 2);
  EXPECT_DOUBLE_EQ(t->alpha[0], 1);
  EXPECT_DOUBLE_EQ(t->alpha[1], 0.5);
  EXPECT_DOUBLE_EQ(t->speed_min, 0);
  EXPECT_DOUBLE_EQ(t->speed_max, 5);
  EXPECT_DOUBLE_EQ(t->speed_change, -0.5);
  // With 90 pointing up, 0 to 180 is the upper half circle: no particle starts downward.
  EXPECT_DOUBLE_EQ(t->heading_min, 0);
  EXPECT_DOUBLE_EQ(t->heading_max, 180);
  EXPECT_DOUBLE_EQ(t->gravity, 0.8);
  EXPECT_DOUBLE_EQ(t->gravity_direction, 90);  // upward
  EXPECT_EQ(t->life_min, 10);
  EXPECT_EQ(t->life_max, 30);
}

TEST(Smoke, TwoParticlesOnTheFirstFrameThenGoneWithThemOnTheThirtieth) {
  GameFixture f;
  auto* s = f.world->create<ptc_smoke>(300, 400);
  // The id is taken while the puff lives, because the pointer may not be read once it has been
  // removed.
  InstanceId id = s->id();
  f.frames(1);
  ASSERT_NE(f.world->find<ptc_smoke>(id), nullptr);
  EXPECT_EQ(s->part.system(*f.world)->count(), 2);
  // 1 + 28 makes 29 frames, the last on which the puff must still exist.
  f.frames(28);
  ASSERT_NE(f.world->find<ptc_smoke>(id), nullptr) << "still there on its 29th frame";
  // The 30th frame equals the longest particle life, so the puff and its particle system can go
  // together.
  f.frames(1);
  EXPECT_EQ(f.world->find<ptc_smoke>(id), nullptr);
  EXPECT_EQ(f.world->particle_system_count(), 0);
}
