// Fireworks: the launch window and removal, the colour schemes and how the five
// particle types are linked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/spawn.h"
#include "core/game_colors.h"
#include "effects/fireworks.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// The ASSERT inside this helper ends the helper alone, so a wrong number of colour points skips
// the comparisons below but lets the calling test go on.
void expect_colors(const ParticleType& t, const Color (&c)[3], const char* what, int k) {
  ASSERT_EQ(t.color_points, 3) << what << " of scheme " << k;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.color[i], c[i]) << what << " of scheme " << k << ", point " << i;
}
}  // namespace

TEST(Fireworks, LaunchComesOneToSixtyOneFramesInAndRemovalAHundredNineteenLater) {
  GameFixture f;
  std::vector<InstanceId> ids;
  // The delay is drawn at random, and the checks at the end need both its shortest and its longest
  // value to turn up among these 150.
  for (int i = 0; i < 150; ++i) {
    Instance* fw = spawn(f.game, "ptc_firework", 300, 900);  // as the results panel releases them
    ASSERT_NE(fw, nullptr);
    ids.push_back(fw->id());
  }
  std::map<InstanceId, int> launched, removed;
  // Rewritten on every frame the firework is still found, so after removal it keeps the particle
  // count of the last frame it was alive.
  std::map<InstanceId, int> left_on_last_frame;
  // The latest launch is frame 61 and removal follows 119 frames later, at 180, so 200 frames
  // cover the slowest firework.
  for (int frame = 1; frame <= 200; ++frame) {
    f.frames(1);
    for (InstanceId id : ids) {
      // Looked up by id on every frame, because a pointer kept from the spawn would dangle once
      // the firework is removed.
      auto* fw = f.world->find<ptc_firework>(id);
      if (!fw) {
        if (!removed.count(id)) removed[id] = frame;
        continue;
      }
      int n = fw->system()->count();
      // Launch is taken as the first frame that ends with a live particle; later frames must not
      // overwrite it.
      if (n > 0 && !launched.count(id)) launched[id] = frame;
      left_on_last_frame[id] = n;
    }
  }
  std::set<int> delays;
  for (InstanceId id : ids) {
    // Both entries must exist before the lookups below, since operator[] would quietly add a 0 for
    // a missing id.
    ASSERT_TRUE(launched.count(id) && removed.count(id));
    EXPECT_GE(launched[id], 1);
    EXPECT_LE(launched[id], 61);
    EXPECT_EQ(removed[id] - launched[id], 119);
    EXPECT_EQ(left_on_last_frame[id], 0) << "every particle has died before the firework goes";
    delays.insert(launched[id]);
  }
  EXPECT_TRUE(delays.count(1)) << "no delay at all happens";
  EXPECT_TRUE(delays.count(61)) << "the longest delay happens";
  EXPECT_EQ(f.world->particle_system_count(), 0);
}

TEST(Fireworks, NothingShowsBeforeTheLaunchAndTheHeadsRiseAlone) {
  GameFixture f;
  auto* fw = f.world->create<ptc_firework>(300, 900);
  // The count climbs towards launch: with -5 five frames show nothing and the sixth launches, just
  // as a delay of 0 launches on frame 1.
  fw->ttt = -5;  // a known delay
  f.frames(5);
  EXPECT_EQ(fw->system()->count(), 0);
  f.frames(1);
  EXPECT_EQ(fw->system()->count(), 2) << "a head and an inner head";
  f.frames(1);
  EXPECT_EQ(fw->system()->count(), 2 + 4) << "the head's first trail; the inner head leaves none";
}

TEST(Fireworks, SchemesColourHeadsTrailsAndBursts) {
  // Indexed by scheme number, so the order of the rows matters. The head colours are also what the
  // inner head and the flash must carry.
  struct Row {
    Color head[3], trail[3], burst[3];
  } rows[kFireworkSchemes] = {
      {{kYellow, kOrange, kRed}, {kWhite, kYellow, kOrange}, {kWhite, kYellow, kRed}},
      {{kCyan, kBlue, kNavy}, {kWhite, kCyan, kBlue}, {kWhite, kCyan, kBlue}},
      {{kCyan, kPurple, kMagenta}, {kCyan, kPurple, kMagenta}, {kWhite, kCyan, kPurple}},
      {{kYellow, kGreen, kDarkGreen}, {kWhite, kYellow, kGreen}, {kWhite, kYellow, kGreen}},
      {{kOrange, kRed, kMagenta}, {kYellow, kOrange, kRed}, {kWhite, kOrange, kRed}},
      {{kMagenta, kPurple, kNavy}, {kMagenta, kPurple, kNavy}, {kWhite, kCyan, kBlue}},
  };
  GameFixture f;
  std::set<int> seen;
  // No frame is run here: the colours are checked as creation left them.
  for (int i = 0; i < 60; ++i) {
    auto* fw = f.world->create<ptc_firework>(300, 900);
    int k = fw->scheme;
    // The range is asserted before k is used as an index into rows.
    ASSERT_GE(k, 0);
    ASSERT_LT(k, kFireworkSchemes);
    seen.insert(k);
    ParticleSystem& ps = *fw->system();
    expect_colors(ps.type(fw->parts[ptc_firework::head]), rows[k].head, "head", k);
    expect_colors(ps.type(fw->parts[ptc_firework::inner_head]), rows[k].head, "inner head", k);
    expect_colors(ps.type(fw->parts[ptc_firework::flash]), rows[k].head, "flash", k);
    expect_colors(ps.type(fw->parts[ptc_firework::trail]), rows[k].trail, "trail", k);
    expect_colors(ps.type(fw->parts[ptc_firework::burst]), rows[k].burst, "burst", k);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kFireworkSchemes)) << "every scheme is picked";
}

TEST(Fireworks, HeadsBurstIntoTrailingShowersAndTheInnerHeadFlashes) {
  GameFixture f;
  // The burst count varies from firework to firework, so it is checked as a range over thirty of
  // them.
  for (int i = 0; i < 30; ++i) {
    auto* fw = f.world->create<ptc_firework>(300, 900);
    ParticleSystem& ps = *fw->system();
    const ParticleType& head = ps.type(fw->parts[ptc_firework::head]);
    const ParticleType& inner = ps.type(fw->parts[ptc_firework::inner_head]);
    const ParticleType& burst = ps.type(fw->parts[ptc_firework::burst]);
    // The links are type numbers within this firework's own particle system, so they are compared
    // with its parts and not with fixed numbers.
    EXPECT_EQ(head.step_type, fw->parts[ptc_firework::trail]);
    EXPECT_EQ(head.step_count, 4);
    EXPECT_EQ(head.death_type, fw->parts[ptc_firework::burst]);
    EXPECT_GE(head.death_count, 50);
    EXPECT_LE(head.death_count, 70);
    EXPECT_EQ(inner.death_type, fw->parts[ptc_firework::flash]);
    EXPECT_EQ(inner.death_count, 2);
    EXPECT_EQ(burst.step_type, fw->parts[ptc_firework::trail]);
    EXPECT_EQ(burst.step_count, 1);
    // It rises almost straight up, at 25 to 30 units a frame, for 40 to 60 frames.
    EXPECT_GE(head.heading_min, 89);
    EXPECT_LE(head.heading_max, 91);
    EXPECT_GE(head.speed_min, 25);
    EXPECT_LE(head.speed_max, 30);
    EXPECT_GE(head.life_min, 40);
    EXPECT_LE(head.life_max, 60);
    // The inner head dies two frames sooner, for example at 38 when the head's shortest life is
    // 40, so its flash comes just before the main burst.
    EXPECT_EQ(inner.life_min, head.life_min - 2);
    // Compared with a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(inner.size_min, head.size_min - 0.1, 1e-12);
    EXPECT_GE(fw->ttt, -kFireworkDelayMax);
    EXPECT_LE(fw->ttt, 0);
  }
}
