// The explosion flash: the victim's silhouette grows from the size it was drawn at, so a
// picture drawn at its own size (a mine) flashes at its size, and a play object drawn at
// five times its pixels at five times.
#include <gtest/gtest.h>

#include "effects/explosions.h"
#include "game_fixture.h"

using namespace zv;

TEST(ExplosionFlash, SilhouetteFollowsTheVictimsDrawnSize) {
  struct Case {
    const char* picture;
    double drawn_scale, cha;
    double frame0, frame1;  // silhouette scale drawn on the first two frames
  } cases[] = {
      {"s_boss_mothership_mine", 1, 1, 1.5, 1.5 + 1.0 / 3},  // drawn at its own size
      {"s_boss_mothership_mine", 1, 0, 1, 1},  // not blown up to the play scale
      {"s_plane0", 5, 1, 7.5, 5 * (1.5 + 1.0 / 3)},  // the plane's own style
      {"s_plane0", 5, 0, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " cha " + std::to_string(c.cha));
    GameFixture f;
    f.world->set_sprites(game_sprites());
    auto* flash = f.world->create<ptc_exp_self>(400, 500);
    flash->sprite = f.world->sprites().id_of(c.picture);
    ASSERT_GE(flash->sprite, 0);
    flash->image_xscale = flash->image_yscale = c.drawn_scale;
    flash->cha = c.cha;
    for (double expected : {c.frame0, c.frame1}) {
      f.frames(1);
      ASSERT_EQ(f.draw.count("sprite"), 1);
      EXPECT_NEAR(f.draw.calls[0].how.xscale, expected, 1e-9);
      EXPECT_NEAR(f.draw.calls[0].how.yscale, expected, 1e-9);
      EXPECT_TRUE(f.draw.calls[0].how.silhouette);
    }
  }
}
