// The drawing shortcuts leave the picture as it was: scenes drawn with them and without
// them, the same calls into two headless screens, compared pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/start_screen.h"
#include "effects/space_background.h"
#include "scene_fixture.h"
#include "two_draws.h"

using namespace zv;

namespace {

struct Difference {
  long pixels = 0;  // pixels with any channel apart
  int worst = 0;    // largest channel difference
};

Difference compare(const Image& a, const Image& b) {
  Difference d;
  if (a.pixels.size() != b.pixels.size()) return {static_cast<long>(std::max(a.pixels.size(), b.pixels.size())), 255};
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Rgba &p = a.pixels[i], &q = b.pixels[i];
    int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    d.pixels += m > 0;
    d.worst = std::max(d.worst, m);
  }
  return d;
}

struct DrawShortcuts : SceneFixture {
  SdlVideo plain;

  void SetUp() override {}
  void open_both(int w, int h) {
    open(w, h);
    VideoOptions o;
    o.headless = true;
    o.display_w = w;
    o.display_h = h;
    ASSERT_TRUE(plain.open(o, nullptr));
    for (int i = 0; i < font_count; ++i)
      plain.fonts().add(i, FontSpec{font_name(static_cast<FontId>(i)), kFontPixelSize});
    plain.sdl_draw()->set_shortcuts(false);
    add_background();
  }
  void run_both(int n) {
    TwoDraws both(video.draw(), plain.draw());
    for (int i = 0; i < n; ++i) {
      both.begin_frame(f.world->visible_view(), kBlack);
      f.world->run_frame({}, both);
      both.end_frame();
    }
  }
  // Every pixel equal: the shortcuts only skip work whose result SDL would throw away.
  void expect_same(const std::string& scene) {
    Difference d = compare(video.read_pixels(), plain.read_pixels());
    EXPECT_EQ(d.pixels, 0) << scene << ": " << d.pixels << " pixels differ, by up to " << d.worst;
    keep(scene);
  }
};

}  // namespace

TEST_F(DrawShortcuts, ScenesLookTheSameWithAndWithout) {
  // 9:16 (the side margins wholly off screen) and 3:4 (the whole screen shown).
  for (auto [w, h] : {std::pair{450, 800}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open_both(w, h);
    std::string error;
    ASSERT_TRUE(start_screen(f.game, "home", error)) << error;
    run_both(40);
    expect_same("home");
    ASSERT_TRUE(start_screen(f.game, "game", error)) << error;
    run_both(60);
    expect_same("run");
    // The backdrop's cross-fade: two stretched pictures, one fading.
    f.world->each<ptc_bg>([](ptc_bg& b) { b.ttt = 30; });
    run_both(8);
    expect_same("backdrop_fade");
    ASSERT_TRUE(start_screen(f.game, "boss:5:30", error)) << error;
    run_both(70);
    expect_same("boss");
    ASSERT_TRUE(start_screen(f.game, "over", error)) << error;
    run_both(30);
    expect_same("game_over");
  }
}

namespace {

// A picture with a pattern in both directions, so any column or row drawn from the wrong
// source pixel shows; `alpha` for every pixel, or a see-through stripe when `holes`.
Sprite patterned(int id, uint8_t alpha, bool holes) {
  Sprite s("s_test_pattern", 7, 5, 1, 2);
  std::vector<Rgba> px(7 * 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      px[y * 7 + x] = Rgba{static_cast<uint8_t>(30 * x + 20), static_cast<uint8_t>(45 * y + 10),
                           static_cast<uint8_t>((x * y * 37) % 256), holes && x == 3 ? uint8_t{0} : alpha};
  s.add_frame(px);
  s.id = id;
  return s;
}

// A headless 90x160 screen.
bool open_small(SdlVideo& v) {
  VideoOptions o;
  o.headless = true;
  o.display_w = 90;
  o.display_h = 160;
  return v.open(o, nullptr);
}

}  // namespace

TEST(DrawShortcutsCopies, StretchedMirroredAndOpaqueCopiesMatchSdl) {
  struct Case {
    const char* name;
    double x, y, xscale, yscale, alpha;
    bool additive;
    Color tint;
  };
  // Each stretched past an edge of a 90x160 screen, where the shortcuts keep scaled copies.
  const Case cases[] = {
      {"past the left edge", -20, 40, 13.3, 9.7, 1, false, kWhite},
      {"mirrored past the right edge", 85, 60, -12.6, 11.1, 1, false, kWhite},
      {"upside down past the bottom", 30, 150, 8.3, -17.2, 1, false, kWhite},
      {"mirrored both ways past a corner", 3, 5, -9.1, -8.4, 1, false, kWhite},
      {"faded and mirrored", 88, 30, -10.2, 10.5, 0.5, false, kWhite},
      {"tinted", -10, 70, 14.9, 6.1, 1, false, Color{200, 90, 40}},
      {"added", 95, 100, -11.7, 9.3, 0.8, true, kWhite},
  };
  for (uint8_t alpha : {uint8_t{255}, uint8_t{180}}) {
    for (bool holes : {false, true}) {
      const Sprite s = patterned(3, alpha, holes);
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", alpha " + std::to_string(alpha) + (holes ? ", with holes" : ""));
        SdlVideo quick, plain;
        ASSERT_TRUE(open_small(quick));
        ASSERT_TRUE(open_small(plain));
        plain.sdl_draw()->set_shortcuts(false);
        SpriteDraw how;
        how.xscale = c.xscale;
        how.yscale = c.yscale;
        how.alpha = c.alpha;
        how.additive = c.additive;
        how.tint = c.tint;
        // The copy is made on the second frame alike and drawn from on the third.
        for (int frame = 0; frame < 3; ++frame) {
          for (SdlVideo* v : {&quick, &plain}) {
            v->draw().begin_frame({0, 0, 90, 160}, Color{20, 40, 60});
            v->draw().sprite(s, c.x, c.y, how);
          }
          // SDL rounds the blend of a see-through pixel stretched from its two texture
          // formats a level apart; a pixel taken from the wrong place is tens of levels off.
          Difference d = compare(quick.read_pixels(), plain.read_pixels());
          EXPECT_LE(d.worst, alpha == 255 ? 0 : 1) << "frame " << frame << ": " << d.pixels << " pixels differ";
        }
      }
    }
  }
}

// The clear waits for the frame's first drawing and is left out under a picture that covers
// the whole screen; whatever the frame draws, or if it draws nothing, it looks as cleared.
TEST(DrawShortcutsCopies, TheClearIsLeftOutOnlyUnderAPictureCoveringTheScreen) {
  SdlVideo quick, plain;
  ASSERT_TRUE(open_small(quick));
  ASSERT_TRUE(open_small(plain));
  plain.sdl_draw()->set_shortcuts(false);
  const Sprite cover = patterned(4, 255, false);
  SpriteDraw all_over;  // hangs from (1, 2): past every edge of the screen
  all_over.xscale = 20;
  all_over.yscale = 40;
  SpriteDraw small;
  small.xscale = small.yscale = 3;
  struct Frame {
    const char* name;
    bool covered, small_sprite, shape;
  };
  const Frame frames[] = {
      {"covered", true, false, false},  {"covered again", true, false, false},
      {"covered, a kept copy", true, true, false}, {"a small picture only", false, true, false},
      {"nothing drawn", false, false, false},  {"a shape first, then covered", true, false, true},
  };
  const Color clears[] = {Color{20, 40, 60}, Color{200, 10, 90}};
  int n = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    for (SdlVideo* v : {&quick, &plain}) {
      v->draw().begin_frame({0, 0, 90, 160}, clears[n % 2]);
      if (f.shape) v->draw().rect(10, 10, 30, 30, Color{255, 255, 255}, 0.5, false);
      if (f.covered) v->draw().sprite(cover, 10, 20, all_over);
      if (f.small_sprite) v->draw().sprite(cover, 40, 80, small);
      v->draw().end_frame();
    }
    Difference d = compare(quick.read_pixels(), plain.read_pixels());
    EXPECT_EQ(d.pixels, 0) << d.pixels << " pixels differ, by up to " << d.worst;
    ++n;
  }
  // Read without the frame's end: the clear still shows.
  for (SdlVideo* v : {&quick, &plain}) v->draw().begin_frame({0, 0, 90, 160}, clears[0]);
  EXPECT_EQ(compare(quick.read_pixels(), plain.read_pixels()).pixels, 0);
}
