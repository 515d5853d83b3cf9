// The star burst after a purchase: it falls onto its star over seven frames, fading
// in, then turns into sparks in the colours of its look.
#include <gtest/gtest.h>

#include "effects/debris_bursts.h"
#include "effects/star_burst.h"
#include "game_fixture.h"

using namespace zv;

TEST(StarBurst, FallsOntoTheStarForSevenFramesThenSparksInItsLooksColours) {
  const double drawn_scale[kStarBurstFrames] = {4, 4, 3.85, 3.55, 3.1, 2.5, 1.75};
  struct Look {
    double image_index;
    Color first, last;
    double speed;
  } looks[] = {{1, kWhite, Color{0, 0, 255}, 12}, {2, Color{255, 255, 0}, Color{255, 160, 64}, 15}};
  for (const Look& look : looks) {
    GameFixture f;
    auto* s = f.world->create<ptc_star>(362, 268);
    s->image_index = look.image_index;
    InstanceId id = s->id();
    for (int k = 0; k < kStarBurstFrames; ++k) {
      ASSERT_NE(f.world->find<ptc_star>(id), nullptr) << "frame " << k;
      EXPECT_NEAR(s->image_xscale, drawn_scale[k], 1e-9) << "frame " << k;
      f.frames(1);
      // After its last frame the star is gone (and freed), so only a live one is read.
      if (const ptc_star* live = f.world->find<ptc_star>(id)) {
        EXPECT_NEAR(live->image_alpha, std::min(1.0, k / 5.0), 1e-9) << "frame " << k;
      }
      // The sparks take over at the end of the last frame, to light in the next.
      EXPECT_EQ(f.world->count<ptc_debris>(), k == kStarBurstFrames - 1) << "frame " << k;
    }
    EXPECT_EQ(f.world->find<ptc_star>(id), nullptr);
    auto* sparks = f.world->first<ptc_debris>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->num, 30);
    EXPECT_EQ(sparks->x, 362);
    EXPECT_EQ(sparks->y, 268);
    const ParticleType* t = sparks->part.type(*f.world);
    EXPECT_EQ(t->color[0], look.first);
    EXPECT_EQ(t->color[2], look.last);
    EXPECT_EQ(t->speed_min, look.speed);
  }
}
