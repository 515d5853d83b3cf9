// Burst timing: emission on the emitter's first frame, removal with its particles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// Frames the emitter lives through, and the most particles seen.
template <class T>
std::pair<int, int> lifetime(GameFixture& f, T* e) {
  // The emitter removes itself while the loop runs, so only its id may be used to ask whether it
  // is still there.
  InstanceId id = e->id();
  int frames = 0, most = 0;
  // The frame on which the emitter goes is counted too. An emitter that never went would stop at
  // 100 and fail the comparison.
  while (f.world->find<T>(id) && frames < 100) {
    f.frames(1);
    ++frames;
    // The emitter is looked up again after each frame, and its particles are counted only while it
    // lives, since their system goes with it.
    if (T* alive = f.world->find<T>(id))
      if (ParticleSystem* s = alive->part.system(*f.world)) most = std::max(most, s->count());
  }
  return {frames, most};
}
}  // namespace

TEST(DebrisBursts, EachEmitterEmitsOnItsFirstFrameAndGoesOnTime) {
  GameFixture f;
  auto* anchor = f.world->create<trg_words>(426, 500);  // any caller gives the position
  anchor->ttt = 1e9;                                     // and lives through the whole test
  struct Row {
    const char* what;
    // The calls to lifetime run inside the braces of the table, which are evaluated in order, so
    // each emitter has gone before the next one is made.
    std::pair<int, int> got;
    int frames, particles;
  } rows[] = {
      {"debris", lifetime(f, sp_ptc_debris(*anchor, 12, kYellow, kOrange, kRed, 12)), 30, 12},
      {"laser", lifetime(f, sp_ptc_debris_laser(*f.world, 5, kYellow, kOrange, kRed, 10, 170, 300, 300)), 20, 5},
      {"exp", lifetime(f, sp_ptc_debris_exp(*anchor, 3, s_flash_blast, 0.2)), 11, 3},
      {"exp of nothing", lifetime(f, sp_ptc_debris_exp(*anchor, 0, s_flash_blast, 0.2)), 11, 0},
      {"charge", lifetime(f, sp_ptc_debris_charge(*f.world, 80, 426, 500, kYellow, kOrange, kRed)), 20, 2},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.got.first, r.frames) << r.what;
    EXPECT_EQ(r.got.second, r.particles) << r.what;
  }
  EXPECT_EQ(f.world->particle_system_count(), 0) << "their particles went with them";
}

TEST(DebrisBursts, ChargeSitsOnTheCircleAndAimsAtTheCentre) {
  GameFixture f;
  for (int i = 0; i < 20; ++i) {
    auto* e = sp_ptc_debris_charge(*f.world, 80, 426, 500, kYellow, kOrange, kRed);
    EXPECT_NEAR(point_distance(426, 500, e->x, e->y), 80, 1e-9);
    const ParticleType* t = e->part.type(*f.world);
    ASSERT_NE(t, nullptr);
    // The heading is wrapped first, so that angles a full turn apart compare as equal.
    EXPECT_NEAR(wrap_angle(t->heading_min), point_direction(e->x, e->y, 426, 500), 1e-6);
    EXPECT_NEAR(t->speed_change, 1, 1e-12);
  }
}

TEST(DebrisBursts, DebrisSpeedsAndFlashSizesFollowTheirParameters) {
  GameFixture f;
  auto* anchor = f.world->create<trg_words>(426, 500);
  const ParticleType* t = sp_ptc_debris(*anchor, 4, kYellow, kOrange, kRed, 12)->part.type(*f.world);
  EXPECT_EQ(t->speed_min, 12);
  // The greatest speed is three times the 12 passed in as the least.
  EXPECT_EQ(t->speed_max, 36);
  EXPECT_EQ(t->speed_change, -4);
  EXPECT_EQ(t->gravity_direction, 90);
  auto* exp = sp_ptc_debris_exp(*anchor, 3, s_flash_blast, 0.2);
  EXPECT_NEAR(exp->xxx, 20, 1e-12);
  EXPECT_NEAR(exp->part.type(*f.world)->size_max, 2, 1e-12);
  auto* shrink = sp_ptc_debris_shrink(*anchor, 2, s_flash_hit, 0.3);
  EXPECT_NEAR(shrink->xxx, 15, 1e-12);
  EXPECT_NEAR(shrink->part.type(*f.world)->size_change, -0.3, 1e-12);
}

TEST(DebrisBursts, AllParticlesComeOutOnTheFirstFrameAndNoneFromAnEmptyBurst) {
  GameFixture f;
  auto* anchor = f.world->create<trg_words>(426, 500);
  anchor->ttt = 1e9;
  // With n = 0 the emitter still owns a particle system; it just stays empty, and it must be
  // cleared away like the others.
  for (int n : {0, 1, 40}) {
    struct Row {
      const char* what;
      // This points into a live emitter, so it is read only within the first two frames, before
      // any of them has run out.
      OwnedParticles* part;
    } rows[] = {
        {"debris", &sp_ptc_debris(*anchor, n, kYellow, kOrange, kRed, 12)->part},
        {"lt", &sp_ptc_debris_lt(*anchor, n, kYellow, kOrange, kRed, 10, 170)->part},
        {"laser", &sp_ptc_debris_laser(*f.world, n, kYellow, kOrange, kRed, 260, 280, 200, 200)->part},
        {"exp", &sp_ptc_debris_exp(*anchor, n, s_flash_kill, 0.2)->part},
        {"shrink", &sp_ptc_debris_shrink(*anchor, n, s_flash_coin, 0.3)->part},
        {"exp laser", &sp_ptc_debris_exp_laser(*f.world, n, s_flash_shard, 0.2, 200, 200)->part},
    };
    // Creating an emitter only prepares its system; the particles appear when the next frame runs
    // it.
    for (const Row& r : rows) EXPECT_EQ(r.part->system(*f.world)->count(), 0) << r.what << " before its first frame";
    f.frames(1);
    for (const Row& r : rows) EXPECT_EQ(r.part->system(*f.world)->count(), n) << r.what << " with n = " << n;
    f.frames(1);
    for (const Row& r : rows) EXPECT_EQ(r.part->system(*f.world)->count(), n) << r.what << ": emits only once";
    // With the two frames above this makes 32, enough for these emitters to end, so the bursts of
    // one n do not mix with the next.
    f.frames(30);
  }
  EXPECT_EQ(f.world->particle_system_count(), 0);
}
