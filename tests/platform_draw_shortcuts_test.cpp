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
