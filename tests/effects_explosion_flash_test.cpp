// The explosion flash: the victim's silhouette grows from the size it was drawn at, so a
// picture drawn at its own size (a mine) flashes at its size, and a play object drawn at
// five times its pixels at five times.
#include <gtest/gtest.h>

#include "core/game_colors.h"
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

TEST(ExplosionFlash, SquaresAreAddedLightOfTheirSizeAndColour) {
  GameFixture f;
  f.world->set_sprites(game_sprites());
  auto* flash = f.world->create<ptc_exp_self>(400, 500);
  flash->size = 40;
  flash->scale = 1;
  f.frames(3);  // two silhouette frames (no picture set: nothing drawn), then squares
  ASSERT_EQ(f.draw.count("sprite"), 2);
  const Sprite* glow = game_sprites().find("s_glow_square");
  ASSERT_NE(glow, nullptr);
  struct Expect {
    double half;
    Color c;
  } expect[] = {{40 + 20, kYellow}, {20 + 20, kWhite}};  // frame 2: size + 10 x 2, size / 2 + 10 x 2
  for (int i = 0; i < 2; ++i) {
    const auto& call = f.draw.calls[static_cast<size_t>(i)];
    EXPECT_EQ(call.name, "s_glow_square");
    EXPECT_NEAR(call.how.xscale * glow->width() / 2, expect[i].half, 1e-9);
    EXPECT_EQ(call.how.tint, expect[i].c);
    EXPECT_NEAR(call.alpha, 1 - 2.0 / 6, 1e-9);
    EXPECT_TRUE(call.how.additive);
  }
}
