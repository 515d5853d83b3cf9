// The combo banners, the flash sprites, the sound and language switches and the coin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "shipped_sprites.h"

namespace zv {
namespace {

int opaque_pixels(const Sprite& s, int frame) {
  int n = 0;
  for (uint8_t m : s.frame(frame).mask) n += m;
  return n;
}

bool same_pixels(const SpriteFrame& a, const SpriteFrame& b) {
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Rgba &p = a.pixels[i], &q = b.pixels[i];
    if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
  }
  return true;
}

TEST(AssetsArt, EveryPictureHasItsFramesSizeAndCentre) {
  struct Case {
    const char* name;
    int frames;
    int w, h;  // intended size in units
  };
  const Case cases[] = {
      {"s_ui_logo_fever", 1, 440, 120}, {"s_ui_logo_super", 1, 440, 120}, {"s_flash_kill", 4, 32, 32},
      {"s_flash_blast", 4, 32, 32},     {"s_flash_coin", 4, 32, 32},      {"s_flash_hit", 4, 32, 32},
      {"s_flash_shard", 4, 32, 32},     {"s_flash_heart", 4, 32, 32},     {"s_bt_sound", 2, 100, 100},
      {"s_bt_language", 2, 100, 100},   {"s_ui_coin", 1, 32, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sprite* s = game_sprites().find(c.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frame_count(), c.frames);
    EXPECT_NEAR(s->width(), c.w, c.w * 0.1);
    EXPECT_NEAR(s->height(), c.h, c.h * 0.1);
    EXPECT_DOUBLE_EQ(s->origin_x(), s->width() / 2.0);
    EXPECT_DOUBLE_EQ(s->origin_y(), s->height() / 2.0);
    for (int f = 0; f < s->frame_count(); ++f) {
      EXPECT_GT(opaque_pixels(*s, f), 0) << "frame " << f << " is blank";
      // Each frame is its own picture: an off switch must not look like the on one.
      if (f > 0) {
        EXPECT_FALSE(same_pixels(s->frame(f), s->frame(f - 1))) << "frame " << f << " repeats";
      }
    }
  }
}

TEST(AssetsArt, FlashesFadeOutBeforeTheirEdges) {
  // Particles grow to four times the picture: a lit border pixel would show as a
  // square cut through the glow.
  for (const char* name : {"s_flash_kill", "s_flash_blast", "s_flash_coin", "s_flash_hit", "s_flash_shard",
                           "s_flash_heart"}) {
    SCOPED_TRACE(name);
    const Sprite* s = game_sprites().find(name);
    ASSERT_NE(s, nullptr);
    const int w = s->width(), h = s->height();
    for (int f = 0; f < s->frame_count(); ++f) {
      const std::vector<Rgba>& px = s->frame(f).pixels;
      int border_alpha = 0, soft = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          uint8_t a = px[static_cast<size_t>(y) * w + x].a;
          if (x == 0 || y == 0 || x == w - 1 || y == h - 1) border_alpha = std::max<int>(border_alpha, a);
          if (a > 0 && a < 200) ++soft;
        }
      }
      EXPECT_LT(border_alpha, 16) << "frame " << f;
      // A glow, not a cut-out: a good share of the lit pixels are partly transparent.
      EXPECT_GT(soft, opaque_pixels(*s, f) / 2) << "frame " << f;
    }
  }
}

TEST(AssetsArt, ComboBannersFitTheScreenWhereTheyAreShown) {
  // Shown centred at (426, 220) on the 852-unit-wide screen.
  for (const char* name : {"s_ui_logo_fever", "s_ui_logo_super"}) {
    SCOPED_TRACE(name);
    const Sprite* s = game_sprites().find(name);
    ASSERT_NE(s, nullptr);
    const PixelBox& box = s->bbox();
    EXPECT_GE(426 - s->origin_x() + box.left, 0);
    EXPECT_LE(426 - s->origin_x() + box.right, 851);
    EXPECT_GE(220 - s->origin_y() + box.top, 0);
    // The word fills the middle: the centre row is painted across most of the width.
    int row = s->height() / 2, painted = 0;
    for (int x = 0; x < s->width(); ++x) painted += s->opaque_at(0, x, row);
    EXPECT_GT(painted, s->width() * 0.6);
  }
}

}  // namespace
}  // namespace zv
