// Whole frames drawn by the real renderer: the plane firing in every weapon mode and
// the score display at each tier. Set ZV_SCENE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/sprite_loader.h"
#include "core/language.h"
#include "core/rooms.h"
#include "game_fixture.h"
#include "platform/png_file.h"
#include "platform/sdl_video.h"
#include "player/bullets.h"
#include "player/plane.h"

using namespace zv;

namespace {

struct SceneTest : ::testing::Test {
  GameFixture f;
  SdlVideo video;

  void SetUp() override {
    VideoOptions o;
    o.headless = true;
    o.display_w = 360;
    o.display_h = 640;
    ASSERT_TRUE(video.open(o, nullptr));
    for (int i = 0; i < font_count; ++i) video.fonts().add(i, FontSpec{font_name(static_cast<FontId>(i)), kFontPixelSize});
    SpriteBank bank;
    load_sprites(f.game.assets_dir, bank);
    f.world->set_sprites(bank);
    f.device.display_width = 360;
    f.device.display_height = 640;
    choose_game_language(f.game);
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      video.draw().begin_frame(f.world->visible_view(), kBlack);
      f.world->run_frame({}, video.draw());
      video.draw().end_frame();
    }
  }
  // Saves the last frame when asked to; returns how many pixels are not black.
  long keep(const std::string& name) {
    Image img = video.read_pixels();
    if (const char* dir = std::getenv("ZV_SCENE_DIR")) save_png(std::string(dir) + "/" + name + ".png", img);
    long lit = 0;
    for (const Rgba& p : img.pixels) lit += (p.r | p.g | p.b) > 40;
    return lit;
  }
};

}  // namespace

TEST_F(SceneTest, ThePlaneFiresInEveryWeaponMode) {
  f.world->start_room(room_game);
  run(12);
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  for (int mode = 10; mode <= 18; ++mode) {
    plane->mode = mode;
    plane->mode_t = 300;
    run(24);
    EXPECT_GT(f.world->count<blt_mother>(), 0) << "mode " << mode;
    EXPECT_GT(keep("mode_" + std::to_string(mode)), 1000) << "mode " << mode;
    plane->mode = 0;
    plane->mode_t = 0;
    run(30);
  }
}

TEST_F(SceneTest, TheScoreDisplayAtEachTier) {
  f.world->start_room(room_game);
  run(12);
  struct Tier {
    double combo, dbl;
    const char* name;
  } tiers[] = {{20, 0, "tier1"}, {70, 300, "tier2"}, {130, 0, "tier3"}};
  for (const Tier& t : tiers) {
    f.game.gs.combo = t.combo;
    f.game.gs.double_ = t.dbl;
    f.game.gs.score = 48250;
    run(2);
    EXPECT_GT(keep(t.name), 1000) << t.name;
  }
}
