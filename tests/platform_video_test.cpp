/*
 * Draws through the SDL back end and judges it mainly by the pixels read back. The common pattern
 * is a fixture that opens an off-screen video, begin() to clear to a known background, some
 * drawing, then frame() to fetch the picture and probe it. Event tests hand SDL events straight to
 * the video and step an input tracker frame by frame, since a press or release shows on one frame
 * only. The remaining tests cover font lookup, texture caching, PNG files and real window opening,
 * and they set up and tear down their own renderer, folder or environment.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/sprite.h"
#include "platform/font_set.h"
#include "platform/png_file.h"
#include "platform/png_writer.h"
#include "platform/sdl_draw.h"
#include "platform/sdl_video.h"
#include "sdl_events.h"
#include "temp_dir.h"

namespace {

using namespace zv;

// Exactly half of the 852x1136 view used below, so with that view one pixel is two room units and
// even coordinates fall on whole pixels.
constexpr int kPortW = 426, kPortH = 568;
// No channel is zero and all three differ, so a blended or added colour can be told from one that
// simply replaced the background.
constexpr Color kBack{10, 20, 30};
const Rgba kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255}, kWhitePx{255, 255, 255, 255};

// The values double as font ids: SetUp registers its names by position, so both lists must stay in
// the same order.
enum TestFont { f_en, f_euro, f_jp, f_kr, f_cn, f_cn_t };

// Alpha is not compared; tests that care about it check it separately. The channels widen to int
// before subtraction, so 10 - 20 gives -10 rather than wrapping.
bool same(Rgba a, Rgba b, int tolerance = 0) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
bool same(Rgba a, Color b, int tolerance = 0) { return same(a, Rgba{b.r, b.g, b.b, 255}, tolerance); }

std::string str(Rgba p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// One frame per sprite, built from a row-major grid of pixels.
Sprite make_sprite(int id, int w, int h, std::vector<Rgba> px, double ox = 0, double oy = 0) {
  Sprite s("s_test" + std::to_string(id), w, h, ox, oy);
  s.add_frame(std::move(px));
  // Renderer textures are tied to this id, as the forget() test shows, so different sprites drawn
  // in one test need different ids.
  s.id = id;
  return s;
}

// Starts inside out, left and top huge and right and bottom -1, so the first pixel sets all four
// sides. The box means nothing while count is 0, and both ends are inclusive: right - left is one
// less than the width.
struct Extent {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
  bool empty() const { return count == 0; }
};

// Where a frame differs from the background colour.
Extent drawn(const Image& img, Color back = kBack) {
  Extent e;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // A tolerance of 8 per channel skips very faint smoothing at edges: red 18 against the
      // background's 10 still counts as untouched, 19 counts as drawn.
      if (same(img.at(x, y), back, 8)) continue;
      ++e.count;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// Each test has its own video, so cached textures and font registrations do not carry over from
// one test to the next.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    VideoOptions o;
    o.headless = true;
    o.display_w = kPortW;
    o.display_h = kPortH;
    // A fatal failure in SetUp makes gtest skip the test body, so no test draws on a video that
    // failed to open.
    ASSERT_TRUE(video.open(o, &error)) << error;
    const char* names[] = {"ft_en", "ft_euro", "ft_jp", "ft_kr", "ft_cn", "ft_cn_t"};
    for (int i = 0; i < 6; ++i) video.fonts().add(i, {names[i], 30});
  }
  // Room units equal pixels unless a test says otherwise.
  void begin(ViewRect v = {0, 0, kPortW, kPortH}) { video.draw().begin_frame(v, kBack); }
  // Reads without clearing, so calling it again before the next begin() gives the same picture.
  Image frame() { return video.read_pixels(); }

  SdlVideo video;
};

// ---- mapping and shapes

TEST_F(VideoTest, OpensTheRequestedOffScreenSizeAndDefaultsToPortraitHd) {
  EXPECT_EQ(video.port_w(), kPortW);
  EXPECT_EQ(video.port_h(), kPortH);
  EXPECT_TRUE(video.headless());
  SdlVideo plain;
  VideoOptions o;
  o.headless = true;
  // A null error pointer must be accepted too. No size is given here, which is what brings out the
  // default.
  ASSERT_TRUE(plain.open(o, nullptr));
  EXPECT_EQ(plain.port_w(), 720);
  EXPECT_EQ(plain.port_h(), 1280);
  Image img = plain.read_pixels();
  EXPECT_EQ(img.width, 720);
  EXPECT_EQ(img.height, 1280);
}

TEST(VideoClosed, EveryCallIsHarmlessBeforeOpen) {
  SdlVideo video;
  EXPECT_FALSE(video.is_open());
  EXPECT_EQ(video.sdl_draw(), nullptr);
  // draw() must return a usable object even though sdl_draw() is null before opening, so callers
  // can draw without testing is_open().
  video.draw().begin_frame({}, kBack);
  video.draw().rect(0, 0, 10, 10, kWhite, 1, false);
  video.present();
  EXPECT_EQ(video.read_pixels().width, 0);
  TempDir dir;
  EXPECT_FALSE(video.save_png(dir.path() + "/a.png"));
  InputTracker in;
  VideoEvents ev;
  video.poll(in, {}, ev);
  EXPECT_FALSE(ev.quit);
}

TEST_F(VideoTest, RectLandsOnThePixelsTheViewMapsItTo) {
  // 852x1136 units on 426x568 pixels: half a pixel per unit, shifted by the view's corner.
  begin({100, 40, 852, 1136});
  video.draw().rect(200, 240, 400, 440, {255, 0, 0}, 1, false);
  Image img = frame();
  // Units 200..400 → pixels 50..150, units 240..440 → pixels 100..200.
  struct Probe {
    int x, y;
    bool inside;
  } probes[] = {{50, 100, true},  {149, 100, true},  {50, 199, true}, {149, 199, true}, {100, 150, true},
                {49, 100, false}, {150, 100, false}, {50, 99, false}, {50, 200, false}};
  // The probes lie on both sides of each edge. Left and top edges belong to the shape, right and
  // bottom do not: unit 400 maps to (400 - 100) / 2 = 150, so pixel 149 is red and 150 is not.
  // Comparing with p.inside also fails when red spills outside.
  for (const Probe& p : probes) {
    Rgba px = img.at(p.x, p.y);
    EXPECT_EQ(same(px, kRedPx), p.inside) << p.x << "," << p.y << " " << str(px);
  }
}

TEST_F(VideoTest, OutlinedRectLeavesItsInsideAndKeepsAtLeastOnePixel) {
  begin({0, 0, 852, 1136});
  // Units 100..300 become pixels 50..150, so the outline sits on pixels 50 and 149. One unit is
  // only half a pixel here, yet the outline must not vanish.
  video.draw().rect(100, 100, 300, 300, {0, 255, 0}, 1, true);
  // Maps to pixels 200..200.2, a fifth of a pixel wide, and must still fill column 200.
  video.draw().rect(400, 100, 400.4, 300, {0, 0, 255}, 1, false);  // thinner than a pixel
  Image img = frame();
  EXPECT_TRUE(same(img.at(50, 100), kGreenPx));   // left edge
  EXPECT_TRUE(same(img.at(149, 120), kGreenPx));  // right edge
  EXPECT_TRUE(same(img.at(100, 149), kGreenPx));  // bottom edge
  EXPECT_TRUE(same(img.at(100, 100), kBack));   // inside
  EXPECT_TRUE(same(img.at(200, 100), kBluePx));
}

TEST_F(VideoTest, AlphaBlendsAndAdditiveBrightens) {
  begin();
  video.draw().rect(0, 0, 50, 50, {200, 100, 0}, 0.5, false);
  video.draw().rect(100, 0, 150, 50, {100, 50, 20}, 1, false, true);
  video.draw().triangle(200, 0, 300, 0, 200, 100, {100, 50, 20}, 1, true);
  video.draw().rect(300, 0, 350, 50, {255, 255, 255}, 0, false);  // invisible
  Image img = frame();
  // Half of 200 plus half of the background's 10 gives 105; likewise 50 + 10 = 60 and 0 + 15 = 15.
  // The additive shapes keep the whole background: 10 + 100, 20 + 50 and 30 + 20 give 110, 70, 50.
  EXPECT_TRUE(same(img.at(25, 25), Color{105, 60, 15}, 2)) << str(img.at(25, 25));
  EXPECT_TRUE(same(img.at(125, 25), Color{110, 70, 50}, 1)) << str(img.at(125, 25));
  EXPECT_TRUE(same(img.at(210, 10), Color{110, 70, 50}, 1)) << str(img.at(210, 10));
  EXPECT_TRUE(same(img.at(325, 25), kBack));
}

TEST_F(VideoTest, CirclesLinesAndTrianglesCoverTheirShapes) {
  begin();
  Draw& d = video.draw();
  // The probe at (30, 30) is about 42 pixels from the centre, just past the radius of 40, so a
  // square drawn in place of the disc would be caught.
  d.circle(60, 60, 40, {255, 0, 0}, 1, false);
  d.circle(200, 60, 40, {0, 255, 0}, 1, true);
  // Ten pixels wide about y 200 covers roughly 195..205, which is why the probe at 203 is blue and
  // the one at 208 is background.
  d.line(20, 200, 220, 200, 10, {0, 0, 255}, 1);
  // The slanted side runs along x + y = 550: (310, 160) sums to 470 and is inside, (390, 240) sums
  // to 630 and is outside.
  d.triangle(300, 150, 400, 150, 300, 250, {255, 255, 255}, 1);
  Image img = frame();
  struct Probe {
    int x, y;
    Rgba want;
  } probes[] = {
      {60, 60, kRedPx},
      {60, 25, kRedPx},
      {95, 60, kRedPx},
      {30, 30, {kBack.r, kBack.g, kBack.b, 255}},
      {200, 60, {kBack.r, kBack.g, kBack.b, 255}},
      {240, 60, kGreenPx},
      {200, 20, kGreenPx},
      {120, 200, kBluePx},
      {120, 203, kBluePx},
      {120, 208, {kBack.r, kBack.g, kBack.b, 255}},
      {310, 160, kWhitePx},
      {390, 240, {kBack.r, kBack.g, kBack.b, 255}},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(same(img.at(p.x, p.y), p.want, 8)) << p.x << "," << p.y << " " << str(img.at(p.x, p.y));
  }
}

TEST_F(VideoTest, NonsenseCoordinatesDrawNothingAndDoNotCrash) {
  begin();
  Draw& d = video.draw();
  double nan = std::nan(""), huge = 1e300;
  d.rect(nan, 0, 10, 10, {255, 0, 0}, 1, false);
  // Mathematically this covers the whole screen, yet nothing may appear: a shape with coordinates
  // out of range is dropped whole, not clamped to the visible part.
  d.rect(-huge, -huge, huge, huge, {255, 0, 0}, 1, false);
  d.circle(10, 10, huge, {255, 0, 0}, 1, false);
  d.line(0, 0, nan, huge, 3, {255, 0, 0}, 1);
  d.triangle(0, 0, huge, 0, 0, -huge, {255, 0, 0}, 1);
  Sprite s = make_sprite(1, 1, 1, {kRedPx});
  SpriteDraw how;
  how.xscale = huge;
  d.sprite(s, 10, 10, how);
  // Back to a normal scale, so that from here on only the NaN angle and position can be what stops
  // the sprite.
  how.xscale = 1;
  how.angle = nan;
  d.sprite(s, nan, 10, how);
  EXPECT_TRUE(drawn(frame()).empty());
}

// ---- sprites

TEST_F(VideoTest, ScaledSpriteKeepsHardPixelEdges) {
  begin();
  Sprite s = make_sprite(1, 2, 2, {kRedPx, kGreenPx, kBluePx, kWhitePx});
  SpriteDraw how;
  // The origin is the top-left corner, so the 2x2 picture covers pixels 10..19 in both directions,
  // and the change of colour falls between 14 and 15.
  how.xscale = how.yscale = 5;
  video.draw().sprite(s, 10, 10, how);
  Image img = frame();
  // Each sprite pixel is a 5x5 block of exactly its colour, with no blend at the seams.
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) {
      Rgba want = (y < 15 ? (x < 15 ? kRedPx : kGreenPx) : (x < 15 ? kBluePx : kWhitePx));
      ASSERT_TRUE(same(img.at(x, y), want)) << x << "," << y << " " << str(img.at(x, y));
    }
  }
  EXPECT_TRUE(same(img.at(9, 10), kBack));
  EXPECT_TRUE(same(img.at(20, 10), kBack));
}

TEST_F(VideoTest, NearestScalingHoldsEvenWhenTheEnvironmentAsksForSmoothing) {
  // SDL reads this hint from the environment when it creates a texture, so it must be set before
  // the sprite is first drawn.
  setenv("SDL_RENDER_SCALE_QUALITY", "linear", 1);
  begin();
  Sprite s = make_sprite(2, 2, 1, {kRedPx, kBluePx});
  SpriteDraw how;
  how.xscale = how.yscale = 5;
  video.draw().sprite(s, 10, 10, how);
  Image img = frame();
  // Cleared before the checks, so tests that follow in the same process do not inherit it.
  unsetenv("SDL_RENDER_SCALE_QUALITY");
  // Pixels 14 and 15 touch the seam from either side. Smoothing would mix red and blue there
  // first.
  EXPECT_TRUE(same(img.at(14, 12), kRedPx)) << str(img.at(14, 12));
  EXPECT_TRUE(same(img.at(15, 12), kBluePx)) << str(img.at(15, 12));
}

TEST_F(VideoTest, SpriteOriginTintAlphaAndSilhouette) {
  begin();
  Sprite white = make_sprite(1, 4, 4, std::vector<Rgba>(16, kWhitePx), 2, 2);
  Sprite red = make_sprite(2, 4, 4, std::vector<Rgba>(16, kRedPx), 2, 2);
  Draw& d = video.draw();
  SpriteDraw tinted;
  // A tint multiplies the picture's colours, so white pixels take on the tint itself.
  tinted.tint = {0, 255, 0};
  d.sprite(white, 20, 20, tinted);  // covers 18..22
  SpriteDraw faded;
  faded.alpha = 0.5;
  d.sprite(red, 40, 20, faded);
  SpriteDraw flash;
  // A silhouette uses only the picture's shape and the tint. A red sprite turns white under the
  // default tint and blue under a blue one, where multiplying red by blue would have given black.
  flash.silhouette = true;
  d.sprite(red, 60, 20, flash);
  flash.tint = {0, 0, 255};
  d.sprite(red, 80, 20, flash);
  Image img = frame();
  EXPECT_TRUE(same(img.at(18, 18), kGreenPx));
  EXPECT_TRUE(same(img.at(21, 21), kGreenPx));
  EXPECT_TRUE(same(img.at(17, 18), kBack));
  EXPECT_TRUE(same(img.at(22, 18), kBack));
  // Half of 255 plus half of 10 is 132.5, and the other channels keep half the background: 10 and
  // 15.
  EXPECT_TRUE(same(img.at(40, 20), Color{133, 10, 15}, 2)) << str(img.at(40, 20));
  EXPECT_TRUE(same(img.at(60, 20), kWhitePx)) << str(img.at(60, 20));
  EXPECT_TRUE(same(img.at(80, 20), kBluePx)) << str(img.at(80, 20));
}

TEST_F(VideoTest, TransparentSpritePixelsLeaveTheBackground) {
  begin();
  // The second pixel has a colour but no alpha. Scaled by 5 it covers x 5..9, where none of its
  // green may show.
  Sprite s = make_sprite(1, 2, 1, {kRedPx, Rgba{0, 255, 0, 0}});
  SpriteDraw how;
  how.xscale = how.yscale = 5;
  video.draw().sprite(s, 0, 0, how);
  Image img = frame();
  EXPECT_TRUE(same(img.at(2, 2), kRedPx));
  EXPECT_TRUE(same(img.at(7, 2), kBack));
}

TEST_F(VideoTest, AdditiveSpriteAddsToWhatIsBehind) {
  begin();
  Sprite s = make_sprite(1, 1, 1, {Rgba{100, 0, 50, 255}});
  SpriteDraw how;
  how.additive = true;
  how.xscale = how.yscale = 4;
  video.draw().sprite(s, 0, 0, how);
  Image img = frame();
  // Each channel is a plain sum with the background: 10 + 100, 20 + 0, 30 + 50.
  EXPECT_TRUE(same(img.at(1, 1), Color{110, 20, 80}, 1)) << str(img.at(1, 1));
}

// A 4x4 picture, green with a red top-right corner, hung from its centre.
Sprite marked_corner() {
  std::vector<Rgba> px(16, kGreenPx);
  // Pixels run row by row, so index 3 is the last one of the top row.
  px[3] = kRedPx;
  return make_sprite(7, 4, 4, px, 2, 2);
}

TEST_F(VideoTest, PositiveAngleTurnsCounterClockwiseAboutTheOrigin) {
  begin();
  Sprite s = marked_corner();
  SpriteDraw how;
  // The picture becomes 20 pixels square and each sprite pixel a 5x5 block. Unturned, the red
  // block would lie at x 105..109, y 90..94; offsets of -8 and +7 from the centre probe the middle
  // of the corner blocks.
  how.xscale = how.yscale = 5;
  how.angle = 90;
  video.draw().sprite(s, 100, 100, how);  // covers 90..110 either way
  how.angle = -90;
  video.draw().sprite(s, 200, 100, how);
  Image img = frame();
  // Counter-clockwise on screen: the top-right corner goes to the top-left.
  EXPECT_TRUE(same(img.at(92, 92), kRedPx)) << str(img.at(92, 92));
  EXPECT_TRUE(same(img.at(107, 92), kGreenPx)) << str(img.at(107, 92));
  EXPECT_TRUE(same(img.at(92, 107), kGreenPx));
  // Clockwise: to the bottom-right.
  EXPECT_TRUE(same(img.at(207, 107), kRedPx)) << str(img.at(207, 107));
  EXPECT_TRUE(same(img.at(207, 92), kGreenPx));
  // Turning about the centre keeps the picture in place.
  EXPECT_TRUE(same(img.at(88, 100), kBack));
  EXPECT_TRUE(same(img.at(112, 100), kBack));
}

TEST_F(VideoTest, NegativeScalesMirrorAboutTheOrigin) {
  struct Case {
    double xs, ys;
    int red_x, red_y;  // where the red corner block ends up, around (100, 100)
  } cases[] = {
      {5, 5, 107, 92},    // as drawn
      {-5, 5, 92, 92},    // mirrored left to right
      {5, -5, 107, 107},  // upside down
      {-5, -5, 92, 107},  // both
  };
  // Scaled by 5 about its centre, the red block's middle is 7 pixels right and 8 up from the
  // anchor, which gives (107, 92) unmirrored; each negative scale flips one of the two.
  Sprite s = marked_corner();
  for (const Case& c : cases) {
    begin();
    SpriteDraw how;
    how.xscale = c.xs;
    how.yscale = c.ys;
    video.draw().sprite(s, 100, 100, how);
    Image img = frame();
    EXPECT_TRUE(same(img.at(c.red_x, c.red_y), kRedPx)) << c.xs << "," << c.ys;
    // 20 x 20 pixels exactly, so mirroring may neither lose a row or column nor draw one extra.
    EXPECT_EQ(drawn(img).count, 400) << c.xs << "," << c.ys;
  }
  // With the origin at the left edge a mirrored picture extends to the left of x.
  begin();
  // The two pixels scaled by -5 span x 40..50. Red is next to the origin and stays nearest to it
  // at 45..49, green lies beyond at 40..44.
  Sprite edge = make_sprite(8, 2, 1, {kRedPx, kGreenPx}, 0, 0);
  SpriteDraw how;
  how.xscale = -5;
  how.yscale = 5;
  video.draw().sprite(edge, 50, 10, how);
  Image img = frame();
  EXPECT_TRUE(same(img.at(47, 12), kRedPx));
  EXPECT_TRUE(same(img.at(42, 12), kGreenPx));
  EXPECT_TRUE(same(img.at(52, 12), kBack));
}

TEST_F(VideoTest, SpritePartDrawsItsRectangleFromTheGivenCorner) {
  begin();
  // The origin of 2 must play no part: the target point is where the top-left corner of the
  // cut-out goes. If the origin counted, the part would start at x 0 instead of 10.
  Sprite s = make_sprite(1, 4, 1, {kRedPx, kGreenPx, kBluePx, kWhitePx}, 2, 0);
  SpriteDraw how;
  how.xscale = how.yscale = 5;
  video.draw().sprite_part(s, 0, 1, 0, 2, 1, 10, 10, how);
  // Partly outside the picture: only the part inside is drawn, still anchored at the corner.
  video.draw().sprite_part(s, 0, -1, 0, 3, 1, 10, 30, how);
  video.draw().sprite_part(s, 0, 9, 9, 3, 3, 10, 50, how);  // wholly outside
  Image img = frame();
  EXPECT_TRUE(same(img.at(9, 12), kBack));
  EXPECT_TRUE(same(img.at(12, 12), kGreenPx));
  EXPECT_TRUE(same(img.at(17, 12), kBluePx));
  EXPECT_TRUE(same(img.at(20, 12), kBack));
  // The request starts one column before the picture, so that column's space at x 10..14 stays
  // empty. Red follows at 15..19 and green at 20..24, instead of both sliding left to fill the
  // gap.
  EXPECT_TRUE(same(img.at(12, 32), kBack));
  EXPECT_TRUE(same(img.at(17, 32), kRedPx));
  EXPECT_TRUE(same(img.at(22, 32), kGreenPx));
  EXPECT_TRUE(same(img.at(25, 32), kBack));
  EXPECT_TRUE(same(img.at(12, 52), kBack));
}

TEST_F(VideoTest, FramesAreChosenByWrappedIndexAndForgetPicksUpAReplacement) {
  Sprite s("s_anim", 1, 1, 0, 0);
  s.add_frame({kRedPx});
  s.add_frame({kGreenPx});
  s.id = 3;
  SpriteDraw how;
  how.xscale = how.yscale = 4;
  begin();
  // With two frames, 3 modulo 2 picks the green one. The same settings are reused for the sprites
  // that follow.
  how.frame = 3;  // wraps to frame 1
  video.draw().sprite(s, 0, 0, how);
  EXPECT_TRUE(same(frame().at(1, 1), kGreenPx));

  // The bank replaces the picture under the same id.
  Sprite blue("s_anim", 1, 1, 0, 0);
  blue.add_frame({kBluePx});
  blue.add_frame({kBluePx});
  blue.id = 3;
  // The new sprite carries the same id, so forgetting it must come before the draw; it makes the
  // renderer give up the old picture and build a new one.
  video.sdl_draw()->forget(3);
  begin();
  video.draw().sprite(blue, 0, 0, how);
  EXPECT_TRUE(same(frame().at(1, 1), kBluePx));

  // A sprite outside any bank is drawn all the same.
  Sprite loose("s_loose", 1, 1, 0, 0);
  // No id is assigned to this sprite, so it keeps whatever a fresh one has.
  loose.add_frame({kWhitePx});
  begin();
  video.draw().sprite(loose, 0, 0, how);
  EXPECT_TRUE(same(frame().at(1, 1), kWhitePx));

  // Frame 3 is still asked for, but there are no frames to wrap it into; the draw must give up
  // before taking the remainder.
  Sprite empty("s_empty", 4, 4, 0, 0);
  empty.id = 4;
  begin();
  video.draw().sprite(empty, 0, 0, how);
  EXPECT_TRUE(drawn(frame()).empty());
}

// ---- text

struct Script {
  const char* name;
  const char* text;
  int font;
};
// Each row pairs a text with the font id to draw it in. The rows ending in _in_en use the Latin
// font for scripts it has no glyphs for, so they pass only through the fallback font.
const Script kScripts[] = {
    {"latin", "Hello", f_en},         {"cyrillic", "Привет", f_en},   {"chinese", "你好", f_cn_t},
    {"korean", "안녕", f_kr},         {"korean_in_en", "안녕", f_en}, {"chinese_in_en", "你好", f_en},
    {"japanese", "こんにちは", f_jp}, {"euro", "Grüße", f_euro},      {"simplified", "你好", f_cn},
};

TEST_F(VideoTest, TextDrawsAndGrowsWithLengthInEveryScript) {
  for (const Script& sc : kScripts) {
    begin();
    TextStyle st;
    st.font = sc.font;
    video.draw().text(200, 200, sc.text, st);
    Extent e = drawn(frame());
    EXPECT_GT(e.count, 20) << sc.name;
    double one = video.draw().text_width(sc.text, sc.font);
    // Twice the text should be nearly twice as wide; the 1.6 leaves room for spacing that does not
    // double exactly.
    double two = video.draw().text_width(std::string(sc.text) + sc.text, sc.font);
    EXPECT_GT(one, 10) << sc.name;
    EXPECT_GT(two, one * 1.6) << sc.name;
    EXPECT_GT(video.draw().text_height(sc.text, sc.font), 20) << sc.name;
    // Room units equal pixels here, so the measure matches what was drawn.
    EXPECT_NEAR(e.right - e.left + 1, one, one * 0.2 + 3) << sc.name;
  }
}

TEST_F(VideoTest, LatinFontsFallBackToTheCjkFontForGlyphsTheyLack) {
  // Drawn with ft_en the glyphs must come from the CJK font, as with ft_cn_t: no boxes.
  for (const char* text : {"你好", "안녕"}) {
    // Both styles share the same anchor and size, so any differing pixel means that different
    // glyphs were used, such as placeholder boxes.
    TextStyle en, cjk;
    en.font = f_en;
    cjk.font = f_cn_t;
    begin();
    video.draw().text(200, 200, text, en);
    Image a = frame();
    begin();
    video.draw().text(200, 200, text, cjk);
    Image b = frame();
    // Sizes are compared first because std::equal walks the second picture without knowing where
    // it ends.
    EXPECT_TRUE(a.pixels.size() == b.pixels.size() &&
                std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin(),
                           [](Rgba p, Rgba q) { return same(p, q); }))
        << text;
  }
}

TEST_F(VideoTest, AlignmentPlacesTextAroundItsAnchor) {
  struct Case {
    HAlign h;
    VAlign v;
    bool left_of, right_of, above, below;  // pixels on each side of the anchor
  } cases[] = {
      {HAlign::center, VAlign::middle, true, true, true, true},
      {HAlign::left, VAlign::top, false, true, false, true},
      {HAlign::right, VAlign::bottom, true, false, true, false},
  };
  for (const Case& c : cases) {
    begin();
    TextStyle st;
    st.halign = c.h;
    st.valign = c.v;
    video.draw().text(200, 200, "Wide text", st);
    Extent e = drawn(frame());
    ASSERT_FALSE(e.empty());
    // The 5-pixel margin keeps small glyph overhangs from counting. Left-aligned text starts at
    // about 200, so its left edge is not below 195, while centred text reaches well past on both
    // sides.
    EXPECT_EQ(e.left < 195, c.left_of);
    EXPECT_EQ(e.right > 205, c.right_of);
    EXPECT_EQ(e.top < 195, c.above);
    EXPECT_EQ(e.bottom > 205, c.below);
  }
}

TEST_F(VideoTest, HashAndNewlineBreakLinesEachCentred) {
  Draw& d = video.draw();
  double one = d.text_height("Ag", f_en);
  // Loose, since the distance between lines need not equal the height of one line.
  EXPECT_NEAR(d.text_height("Ag#Ag", f_en), 2 * one, one * 0.3);
  EXPECT_DOUBLE_EQ(d.text_height("Ag#Ag", f_en), d.text_height("Ag\nAg", f_en));
  // The width of a block is that of its widest line, so the short first line adds nothing.
  EXPECT_DOUBLE_EQ(d.text_width("Short#A much longer line", f_en), d.text_width("A much longer line", f_en));

  begin();
  d.text(200, 200, "Ag#Ag", {});
  Image hash = frame();
  begin();
  d.text(200, 200, "Ag\nAg", {});
  Image newline = frame();
  EXPECT_TRUE(std::equal(hash.pixels.begin(), hash.pixels.end(), newline.pixels.begin(),
                         [](Rgba p, Rgba q) { return same(p, q); }));

  // A short line over a long one is centred on the same axis.
  begin();
  d.text(200, 200, "I#IIIIIIIIIIII", {});
  Image img = frame();
  Extent top, bottom;
  // Splitting at y 200 depends on the two-line block being centred on the anchor by default, which
  // puts the gap between the lines at that height.
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (same(img.at(x, y), kBack, 8)) continue;
      Extent& e = y < 200 ? top : bottom;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      ++e.count;
    }
  }
  ASSERT_FALSE(top.empty());
  ASSERT_FALSE(bottom.empty());
  EXPECT_NEAR((top.left + top.right) / 2.0, (bottom.left + bottom.right) / 2.0, 2.5);
  // One letter against twelve. If the break were not made, or the split fell in the wrong place,
  // the upper part would be far too wide.
  EXPECT_LT(top.right - top.left, (bottom.right - bottom.left) / 4);
}

TEST_F(VideoTest, TextColourAlphaAndScale) {
  TextStyle st;
  st.color = {255, 0, 0};
  begin();
  video.draw().text(200, 200, "MMMM", st);
  Image img = frame();
  Extent e = drawn(img);
  int pure_red = 0;
  // Counts solid glyph cores only; smoothed edges are mixed with the background and miss these
  // limits.
  for (const Rgba& p : img.pixels) pure_red += p.r > 200 && p.g < 40 && p.b < 40;
  EXPECT_GT(pure_red, 50);

  st.alpha = 0.5;
  begin();
  video.draw().text(200, 200, "MMMM", st);
  Image faded = frame();
  int brightest = 0;
  for (const Rgba& p : faded.pixels) brightest = std::max<int>(brightest, p.r);
  // Full red at half strength over the background's 10 gives 132.5. The background itself cannot
  // be the maximum, so this measures the solid cores.
  EXPECT_NEAR(brightest, 133, 4);

  // The style object is reused, so opacity has to go back to 1 before size is measured; a faded
  // edge could drop out of the drawn extent.
  st.alpha = 1;
  st.xscale = 2;
  st.yscale = 1.5;
  begin();
  video.draw().text(200, 200, "MMMM", st);
  Extent big = drawn(frame());
  EXPECT_NEAR(big.right - big.left, 2.0 * (e.right - e.left), 4);
  EXPECT_NEAR(big.bottom - big.top, 1.5 * (e.bottom - e.top), 4);

  st.xscale = st.yscale = 1;
  st.angle = 90;  // reads bottom to top
  begin();
  video.draw().text(200, 200, "MMMM", st);
  Extent turned = drawn(frame());
  // A quarter turn swaps width and height, so each side is compared with the other side of the
  // first, unturned text.
  EXPECT_NEAR(turned.bottom - turned.top, e.right - e.left, 3);
  EXPECT_NEAR(turned.right - turned.left, e.bottom - e.top, 3);
}

TEST_F(VideoTest, TextStaysTheSameSizeInRoomUnitsOnALargerScreen) {
  begin({0, 0, kPortW, kPortH});
  video.draw().text(200, 200, "Score 1234", {});
  Extent small = drawn(frame());

  SdlVideo large;
  VideoOptions o;
  o.headless = true;
  // Twice the pixels for the same view, so each room unit is two pixels wide here.
  o.display_w = 2 * kPortW;
  o.display_h = 2 * kPortH;
  ASSERT_TRUE(large.open(o, nullptr));
  // Fonts are registered per video; the ones the fixture added are unknown to this one.
  large.fonts().add(f_en, {"ft_en", 30});
  large.draw().begin_frame({0, 0, kPortW, kPortH}, kBack);
  large.draw().text(200, 200, "Score 1234", {});
  Image large_img = large.read_pixels();
  Extent big = drawn(large_img);
  EXPECT_NEAR(big.right - big.left, 2.0 * (small.right - small.left), 6);
  // Drawn from a font opened at twice the size, not stretched: glyph edges stay about a
  // pixel wide, so soft edge pixels are a smaller share of the larger text.
  auto soft_share = [](const Image& img) {
    // Counts drawn pixels whose red stays under 240 as soft and divides by all drawn ones; the
    // maximum with 1 avoids dividing by zero on an empty frame.
    int soft = 0, any = 0;
    for (const Rgba& p : img.pixels) {
      if (same(p, kBack, 8)) continue;
      ++any;
      soft += p.r < 240;
    }
    return static_cast<double>(soft) / std::max(any, 1);
  };
  // The fixture's video has not begun another frame since its text was drawn, so frame() still
  // returns the small version.
  double small_soft = soft_share(frame()), big_soft = soft_share(large_img);
  EXPECT_LT(big_soft, 0.8 * small_soft) << small_soft << " " << big_soft;
  // Exact equality, because the measure is in room units and must not depend on screen size, or
  // layouts would shift between screens.
  EXPECT_DOUBLE_EQ(large.draw().text_width("Score 1234", f_en), video.draw().text_width("Score 1234", f_en));
}

TEST_F(VideoTest, ScaledTextIsRasterisedAtItsDrawnSize) {
  // Scale 3 of a 30-pixel font must look exactly like the font opened at 90 pixels,
  // not like a 30-pixel picture stretched and smoothed; mirrored scales count by size.
  video.fonts().add(f_euro, {"ft_en", 90});
  // The f_euro slot now holds the same face at 90. Dividing by 3 leaves only the sign, 1 or -1, so
  // the second text is drawn without any stretching.
  for (double xscale : {3.0, -3.0}) {
    begin();
    TextStyle scaled;
    scaled.xscale = xscale;
    scaled.yscale = 3;
    video.draw().text(200, 200, "88", scaled);
    Image stretched = frame();
    begin();
    TextStyle big;
    big.font = f_euro;
    big.xscale = xscale / 3;
    video.draw().text(200, 200, "88", big);
    Image opened = frame();
    int apart = 0;
    for (size_t i = 0; i < opened.pixels.size(); ++i) apart += !same(stretched.pixels[i], opened.pixels[i], 2);
    EXPECT_EQ(apart, 0) << "xscale " << xscale;
  }
  // Sizes: exact where a pixel matters, then a ladder fine enough for animated scales.
  struct Case {
    double wanted;
    int lo, hi;
  } cases[] = {{0.2, 1, 1}, {30, 30, 30}, {64, 64, 64}, {90, 90, 90}, {201.4, 200, 202}, {400, 396, 404}, {5000, 512, 512}};
  // The ends are limits: 0.2 is raised to 1 and 5000 is cut to 512. In between the result may be
  // off by about one percent, such as 396..404 for 400.
  for (const Case& c : cases) {
    EXPECT_GE(text_pixel_size(c.wanted), c.lo) << c.wanted;
    EXPECT_LE(text_pixel_size(c.wanted), c.hi) << c.wanted;
  }
}

TEST_F(VideoTest, TextCacheStaysBounded) {
  SdlDraw& d = *video.sdl_draw();
  begin();
  // Every number is a new text, more of them than the cache may hold, so older entries have to
  // make way.
  for (int i = 0; i < 700; ++i) d.text(200, 200, std::to_string(i), {});
  EXPECT_EQ(d.cached_texts(), SdlDraw::kTextCacheSize);
  begin();
  // The most recently drawn text, so it should still be cached; either way the count must not pass
  // the limit.
  d.text(200, 200, "699", {});
  EXPECT_EQ(d.cached_texts(), SdlDraw::kTextCacheSize);
  EXPECT_FALSE(drawn(frame()).empty());
  // Re-registering a font drops what was drawn with the old one.
  video.fonts().add(f_en, {"ft_en", 40});
  begin();
  d.text(200, 200, "699", {});
  // One rather than none, since the text has just been drawn again with the new font.
  EXPECT_EQ(d.cached_texts(), 1u);
}

// A long session keeps only what it still shows: pictures and texts left undrawn go, and
// come back as they were when drawn again.
TEST_F(VideoTest, TexturesLeftUndrawnAreDroppedAndMadeAgain) {
  SdlDraw& d = *video.sdl_draw();
  const Sprite shown = make_sprite(1, 1, 1, {kRedPx});
  const Sprite gone = make_sprite(2, 1, 1, {kGreenPx});
  SpriteDraw big;
  big.xscale = big.yscale = 40;
  begin();
  d.sprite(gone, 100, 100, big);
  d.text(200, 300, "gone", {});
  // Long enough for the idle limit to pass and then for a sweep to fall due, wherever in its
  // interval the counting began.
  const uint64_t frames = SdlDraw::kIdleFrames + 2 * SdlDraw::kSweepEvery;
  for (uint64_t i = 0; i < frames; ++i) {
    begin();
    d.sprite(shown, 10, 10, big);
    d.text(200, 200, "shown", {});
  }
  EXPECT_EQ(d.kept_textures(), 2u);  // the red square and "shown"
  // Drawn over the last frame without a new begin(), scaled to 40 pixels square, so (120, 120) is
  // its middle. The count goes up by one only, because the text "gone" is not drawn again.
  d.sprite(gone, 100, 100, big);
  EXPECT_TRUE(same(frame().at(120, 120), Color{0, 255, 0}));
  EXPECT_EQ(d.kept_textures(), 3u);
}

TEST_F(VideoTest, UnknownFontsEmptyAndMalformedTextAreHarmless) {
  begin();
  Draw& d = video.draw();
  TextStyle st;
  st.font = 99;
  d.text(200, 200, "Hello", st);
  EXPECT_EQ(d.text_width("Hello", 99), 0);
  d.text(200, 200, "", {});
  // Separators only, so each of the lines is empty and there is nothing to rasterise.
  d.text(200, 100, "###", {});
  EXPECT_TRUE(drawn(frame()).empty());
  // Bytes ff and fe never occur in UTF-8, and e4 bd is a three-byte character cut off at the end
  // of the string, so decoding must not read past it.
  d.text(200, 200, "bad \xff\xfe utf8 \xe4\xbd", {});
  EXPECT_GE(d.text_width(std::string("\xc3", 1), f_en), 0);
}

TEST(VideoFonts, MissingFontFilesSkipTextWithoutFailing) {
  // A software renderer on a plain surface needs no window, and its pixels can be read directly
  // from memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  {
    // This inner block ends before the renderer is destroyed, so the drawing object and its
    // textures go while the renderer still exists.
    FontFiles none;
    none.latin = {{"/nonexistent/latin.ttf", false}};
    none.cjk = {{"/nonexistent/cjk.ttc", true}};
    FontSet fonts(none);
    EXPECT_FALSE(fonts.any_file());
    fonts.add(0, {"ft_en", 30});
    fonts.add(1, {"ft_cn_t", 30});
    SdlDraw d(r, fonts);
    d.begin_frame({0, 0, 200, 100}, kBlack);
    d.text(100, 50, "Hello 你好", {});
    TextStyle cjk;
    cjk.font = 1;
    d.text(100, 50, "你好", cjk);
    EXPECT_EQ(d.text_width("Hello", 0), 0);
    EXPECT_EQ(d.text_height("Hello", 1), 0);
    // SDL queues drawing commands; without the flush the surface might still be blank and the
    // check below would prove nothing.
    SDL_RenderFlush(r);
    const auto* px = static_cast<const uint32_t*>(surface->pixels);
    bool any = false;
    // The mask drops the unused top byte of each 32-bit pixel, leaving only the colour to compare
    // with black.
    for (int i = 0; i < 200 * 100; ++i) any |= (px[i] & 0xFFFFFF) != 0;
    EXPECT_FALSE(any);
  }
  {
    // Only the CJK file present: Latin texts borrow its Latin glyphs.
    FontFiles cjk_only = FontFiles::installed();
    // Only the Latin list is replaced, so this part needs a CJK font installed on the machine
    // running the test.
    cjk_only.latin = {{"/nonexistent/latin.ttf", false}};
    FontSet fonts(cjk_only);
    fonts.add(0, {"ft_en", 30});
    SdlDraw d(r, fonts);
    EXPECT_GT(d.text_width("Hello", 0), 10);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// ---- frames, screenshots and PNG files

TEST_F(VideoTest, ScreenshotRoundTripsThroughPng) {
  TempDir dir;
  begin();
  video.draw().rect(10, 10, 100, 60, {255, 128, 0}, 1, false);
  video.draw().text(200, 300, "Shot", {});
  // Taken before present(), so the saved file is compared with the frame as it was drawn.
  Image before = frame();
  std::string path = dir.path() + "/screenshot0.png";
  ASSERT_TRUE(video.save_png(path));
  video.present();
  Image loaded;
  ASSERT_TRUE(load_png(path, loaded));
  ASSERT_EQ(loaded.width, kPortW);
  ASSERT_EQ(loaded.height, kPortH);
  // same() skips alpha, hence the separate test that every saved pixel is opaque.
  EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.end(), loaded.pixels.begin(),
                         [](Rgba p, Rgba q) { return same(p, q) && q.a == 255; }));
  // After present the frame is still there to save.
  EXPECT_TRUE(same(video.read_pixels().at(50, 30), Color{255, 128, 0}));
  // No .tmp file may be left beside the finished picture; it is closed if found so that a failing
  // test does not leak the handle.
  std::FILE* tmp = std::fopen((path + ".tmp").c_str(), "rb");
  EXPECT_EQ(tmp, nullptr);
  if (tmp) std::fclose(tmp);
}

TEST(PngFile, KeepsEveryChannelIncludingTranslucency) {
  TempDir dir;
  Image img(3, 2);
  // Alpha 4 with colours 1, 2, 3 is the hard case: multiplying colour by alpha on the way, as in 3
  // * 4 / 255, would round to 0 and could not be undone.
  img.at(0, 0) = {1, 2, 3, 4};
  img.at(1, 0) = {255, 0, 128, 255};
  img.at(2, 0) = {0, 0, 0, 0};
  img.at(0, 1) = {10, 200, 30, 128};
  img.at(2, 1) = {255, 255, 255, 255};
  std::string path = dir.path() + "/a.png";
  ASSERT_TRUE(save_png(path, img));
  Image back;
  ASSERT_TRUE(load_png(path, back));
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      Rgba a = img.at(x, y), b = back.at(x, y);
      // Colour under zero alpha is invisible and need not survive, so only the alpha is compared.
      if (a.a == 0) {
        EXPECT_EQ(b.a, 0);
        continue;
      }
      EXPECT_TRUE(same(a, b) && a.a == b.a) << x << "," << y << " " << str(b) << " a=" << int(b.a);
    }
  }
}

TEST(PngFile, FailuresReportFalseAndLeaveTheImageAndOldFileAlone) {
  TempDir dir;
  Image keep(2, 2, kRedPx);
  // Every failing load below writes to this same image, so one that changed it would be noticed at
  // once by the size or colour check.
  Image out = keep;
  std::string garbage = dir.path() + "/garbage.png";
  std::ofstream(garbage) << "this is not a picture at all";
  std::string empty_file = dir.path() + "/empty.png";
  std::ofstream(empty_file).close();
  std::string truncated = dir.path() + "/truncated.png";
  ASSERT_TRUE(save_png(truncated, Image(64, 64, kBluePx)));
  {
    // The whole file is read before it is reopened for truncation. Keeping the first half leaves a
    // valid header, so loading fails midway through the pixels rather than at the start.
    std::ifstream in(truncated, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(truncated, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  }
  for (const std::string& p :
       {dir.path() + "/missing.png", garbage, empty_file, truncated, dir.path(), std::string()}) {
    EXPECT_FALSE(load_png(p, out)) << p;
    EXPECT_EQ(out.width, 2) << p;
    EXPECT_TRUE(same(out.at(1, 1), kRedPx)) << p;
  }

  EXPECT_FALSE(save_png(dir.path() + "/no/such/folder/a.png", keep));
  EXPECT_FALSE(save_png(dir.path() + "/b.png", Image()));
  Image wrong(4, 4);
  // A 4x4 image should have 16 pixels and now has 3; writing it would read beyond the end of the
  // vector.
  wrong.pixels.resize(3);  // size does not match the pixels
  EXPECT_FALSE(save_png(dir.path() + "/c.png", wrong));
  EXPECT_FALSE(save_png(dir.path(), keep));  // a folder is in the way

  std::string old = dir.path() + "/old.png";
  ASSERT_TRUE(save_png(old, keep));
  // The failed save must leave the earlier file intact, which loading it again confirms.
  EXPECT_FALSE(save_png(old, Image()));
  Image still;
  ASSERT_TRUE(load_png(old, still));
  EXPECT_TRUE(same(still.at(0, 0), kRedPx));
}

// ---- events

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so position and device must go into the member that matches the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Adds one tracker and one event record that last the whole test. Flags stay in ev until something
// resets it, so tests clear it themselves before checking a new event.
class VideoEventsTest : public VideoTest {
 protected:
  void send(const SDL_Event& e) { video.handle(e, in, view, ev); }
  ViewRect view{100, 0, 852, 1136};  // half a pixel per unit, shifted 100 units
  InputTracker in;
  VideoEvents ev;
};

TEST_F(VideoEventsTest, MouseIsTouchZeroInRoomUnits) {
  send(mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is not a touch
  send(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  InputFrame f = in.next_frame();
  EXPECT_TRUE(f.touch(0).pressed);
  // Pixels double and the view's corner is added: 100 * 2 + 100 = 300 across and 200 * 2 + 0 = 400
  // down.
  EXPECT_DOUBLE_EQ(f.touch(0).x, 300);
  EXPECT_DOUBLE_EQ(f.touch(0).y, 400);
  send(mouse(SDL_MOUSEMOTION, 213, 284));
  f = in.next_frame();
  EXPECT_TRUE(f.touch(0).held);
  EXPECT_DOUBLE_EQ(f.touch(0).x, 526);
  EXPECT_DOUBLE_EQ(f.touch(0).y, 568);
  // Mouse events SDL makes up from fingers are not a second touch.
  send(mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(in.next_frame().touch(0).held);
  send(mouse(SDL_MOUSEBUTTONUP, 10, 10));
  f = in.next_frame();
  EXPECT_TRUE(f.touch(0).released);
  EXPECT_DOUBLE_EQ(f.touch(0).x, 120);
  // A release is reported on one frame; by the next the touch is gone.
  EXPECT_FALSE(in.next_frame().touch(0).held);
}

TEST_F(VideoEventsTest, FingersTakeTheFirstFreeSlot) {
  send(finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f));
  send(finger(SDL_FINGERDOWN, 72, 0.0f, 0.0f));
  send(finger(SDL_FINGERDOWN, 73, 1.0f, 1.0f));
  InputFrame f = in.next_frame();
  // Half of 426 pixels is 213, doubled to 426 units and shifted by 100; down, 0.25 * 568 * 2 =
  // 284.
  EXPECT_DOUBLE_EQ(f.touch(0).x, 100 + 426);
  EXPECT_DOUBLE_EQ(f.touch(0).y, 284);
  EXPECT_DOUBLE_EQ(f.touch(1).x, 100);
  EXPECT_DOUBLE_EQ(f.touch(2).y, 1136);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.touch(i).pressed) << i;
  EXPECT_FALSE(f.touch(3).held);

  // The release is read in its own frame before a new finger takes the slot, so the slot shows
  // released first and pressed later.
  send(finger(SDL_FINGERUP, 72, 0.1f, 0.1f));
  send(finger(SDL_FINGERMOTION, 73, 0.5f, 0.5f));
  f = in.next_frame();
  EXPECT_TRUE(f.touch(1).released);
  EXPECT_DOUBLE_EQ(f.touch(2).y, 568);
  send(finger(SDL_FINGERDOWN, 74, 0.5f, 0.5f));  // reuses slot 1
  // With 71, 74 and 73 in slots 0 to 2, fingers 75 and 76 take 3 and 4, and nothing is free for
  // 77.
  send(finger(SDL_FINGERDOWN, 75, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 76, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));    // a sixth finger is ignored
  send(finger(SDL_FINGERMOTION, 99, 0.9f, 0.9f));  // unknown finger
  f = in.next_frame();
  EXPECT_TRUE(f.touch(1).pressed);
  EXPECT_TRUE(f.touch(3).pressed);
  EXPECT_TRUE(f.touch(4).pressed);
  for (int i = 0; i < kMaxTouches; ++i) EXPECT_TRUE(f.touch(i).held) << i;
  // The ignored finger owns no slot, so lifting it must not release somebody else's touch.
  send(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  f = in.next_frame();
  for (int i = 0; i < kMaxTouches; ++i) EXPECT_FALSE(f.touch(i).released) << i;
}

TEST_F(VideoEventsTest, KeysMapToTheEngineKeysAndRepeatsAreNotPresses) {
  struct Case {
    SDL_Keycode sym;
    Key key;
  } cases[] = {{SDLK_SPACE, Key::space},   {SDLK_KP_PLUS, Key::keypad_plus}, {SDLK_ESCAPE, Key::escape},
               {SDLK_F11, Key::f11},       {SDLK_LEFT, Key::left},           {SDLK_RIGHT, Key::right},
               {SDLK_UP, Key::up},         {SDLK_DOWN, Key::down},           {SDLK_RETURN, Key::enter},
               {SDLK_KP_ENTER, Key::enter}};
  // Return and keypad Enter share one engine key, so each case lets go of its key before the next
  // one presses.
  for (const Case& c : cases) {
    send(key(SDL_KEYDOWN, c.sym));
    InputFrame f = in.next_frame();
    EXPECT_TRUE(f.key(c.key).pressed) << c.sym;
    send(key(SDL_KEYUP, c.sym));
    f = in.next_frame();
    EXPECT_TRUE(f.key(c.key).released) << c.sym;
    EXPECT_FALSE(f.key(c.key).held) << c.sym;
  }
  send(key(SDL_KEYDOWN, SDLK_a));
  send(key(SDL_KEYDOWN, SDLK_SPACE, true));  // a repeat with no first press
  InputFrame f = in.next_frame();
  for (int k = 0; k < static_cast<int>(Key::count); ++k)
    EXPECT_FALSE(f.keys[static_cast<size_t>(k)].held) << k;
}

TEST_F(VideoEventsTest, QuitResizeAndComingBackFromTheBackground) {
  send(SDL_Event{SDL_QUIT});
  EXPECT_TRUE(ev.quit);

  ev = {};
  // The event carries no size that is checked here; the reported size is the video's own.
  send(window_event(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_TRUE(ev.resized);
  EXPECT_EQ(ev.port_w, kPortW);
  EXPECT_EQ(ev.port_h, kPortH);

  // A finger down when the window goes away is released, not left held forever.
  send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  // Uses up the press, so the frame read after the steps shows the release alone.
  in.next_frame();
  struct Step {
    Uint8 event;
    bool went, back;
  } steps[] = {
      // A window set up hidden and shown again before it was ever on screen: not a return.
      {SDL_WINDOWEVENT_SHOWN, false, false},    {SDL_WINDOWEVENT_HIDDEN, false, false},
      {SDL_WINDOWEVENT_SHOWN, false, false},    {SDL_WINDOWEVENT_EXPOSED, false, false},
      {SDL_WINDOWEVENT_MINIMIZED, true, false}, {SDL_WINDOWEVENT_HIDDEN, false, false},
      {SDL_WINDOWEVENT_SHOWN, false, true},     {SDL_WINDOWEVENT_RESTORED, false, false},
      {SDL_WINDOWEVENT_HIDDEN, true, false},    {SDL_WINDOWEVENT_RESTORED, false, true},
      // The focus going to another window (the store page) and coming back is a return too;
      // a first focus, or the focus that comes with a restore, is not.
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, true},  {SDL_WINDOWEVENT_FOCUS_LOST, false, false},
      {SDL_WINDOWEVENT_MINIMIZED, true, false},     {SDL_WINDOWEVENT_RESTORED, false, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false},
  };
  // The record is cleared for each step, but the video remembers being away or out of focus from
  // step to step, so the order of the rows matters. Hiding after minimising reports nothing, as it
  // was already away, and the first of shown or restored reports the return, not both.
  for (const Step& s : steps) {
    ev = {};
    send(window_event(s.event));
    EXPECT_EQ(ev.went_to_background, s.went) << int(s.event);
    EXPECT_EQ(ev.returned_from_background, s.back) << int(s.event);
  }
  // No frame is taken during the steps, so the release caused by the first departure is still
  // waiting here.
  InputFrame f = in.next_frame();
  EXPECT_TRUE(f.touch(0).released);
  EXPECT_FALSE(in.next_frame().touch(0).held);
  send(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));  // its late release changes nothing
  EXPECT_FALSE(in.next_frame().touch(0).released);
}

TEST_F(VideoEventsTest, HeadlessPollTouchesNothing) {
  // Set beforehand to show that polling resets the record instead of adding to old flags.
  ev.quit = true;
  video.poll(in, view, ev);
  EXPECT_FALSE(ev.quit);
  InputFrame f = in.next_frame();
  EXPECT_FALSE(f.touch(0).held);
}

// ---- windows (SDL's dummy driver: a window with no screen behind it)

class EnvVar {
 public:
  // A null value means the variable is removed for the lifetime of the object. The old value is
  // copied first because setenv may invalidate the pointer. The name is kept as a pointer only, so
  // it must outlive the object, as a literal does.
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Distinguishes a variable that was unset from one that was empty and restores either state,
  // even when a fatal check leaves the test early.
  ~EnvVar() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(VideoWindow, PortraitWindowKeepsItsFrameReadableAfterPresent) {
  // Declared before the video, so it is destroyed after it and the driver setting holds until the
  // window is closed.
  EnvVar driver("SDL_VIDEODRIVER", "dummy");
  SdlVideo video;
  std::string error;
  ASSERT_TRUE(video.open({}, &error)) << error;
  EXPECT_FALSE(video.headless());
  // The dummy display is 1024x768: 85% of its height, nine sixteenths of that wide.
  EXPECT_EQ(video.port_h(), 653);
  // 768 * 0.85 = 652.8 rounds to 653, and 653 * 9 / 16 = 367.3 rounds to 367.
  EXPECT_EQ(video.port_w(), 367);
  video.draw().begin_frame({0, 0, 852, 1136}, kBack);
  // Half the view each way, so the first probe falls inside the green quarter and the second in
  // the opposite one.
  video.draw().rect(0, 0, 426, 568, {0, 255, 0}, 1, false);
  video.present();
  Image img = video.read_pixels();
  ASSERT_EQ(img.width, 367);
  EXPECT_TRUE(same(img.at(10, 10), kGreenPx)) << str(img.at(10, 10));
  EXPECT_TRUE(same(img.at(300, 500), kBack)) << str(img.at(300, 500));

  InputTracker in;
  VideoEvents ev;
  video.poll(in, {0, 0, 852, 1136}, ev);
  EXPECT_FALSE(ev.quit);

  VideoOptions sized;
  sized.display_w = 300;
  sized.display_h = 500;
  // Opens again on a video that is already open; the new size must replace the old one.
  ASSERT_TRUE(video.open(sized, &error)) << error;
  EXPECT_EQ(video.port_w(), 300);
  EXPECT_EQ(video.port_h(), 500);
}

TEST(VideoWindow, NoDisplaySaysToRunHeadless) {
  EnvVar display("DISPLAY", nullptr);
  EnvVar wayland("WAYLAND_DISPLAY", nullptr);
  {
    EnvVar driver("SDL_VIDEODRIVER", "x11");
    SdlVideo video;
    std::string error;
    EXPECT_FALSE(video.open({}, &error));
    EXPECT_NE(error.find("no display found; run with --headless"), std::string::npos) << error;
    // The message has to fit on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(video.is_open());
  }
  {
    // Left to itself SDL would fall back to a driver that shows nothing.
    EnvVar driver("SDL_VIDEODRIVER", nullptr);
    SdlVideo video;
    std::string error;
    // Either outcome is accepted, since a machine may have a working driver without these
    // variables. A driver that opens must be one that shows something, and a failure must carry
    // the same advice.
    if (video.open({}, &error)) {
      std::string used = SDL_GetCurrentVideoDriver();
      EXPECT_NE(used, "offscreen");
      EXPECT_NE(used, "dummy");
    } else {
      EXPECT_NE(error.find("no display found; run with --headless"), std::string::npos) << error;
    }
  }
}

// ---- a whole frame, many times over

TEST_F(VideoTest, RepeatedMixedFramesComeOutIdentical) {
  std::vector<Rgba> px(16 * 16);
  // The casts wrap at 256, giving varied colours, and every fifth pixel is fully transparent.
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Rgba{uint8_t(i * 7), uint8_t(i * 3), uint8_t(255 - i), uint8_t(i % 5 ? 255 : 0)};
  Sprite s = make_sprite(1, 16, 16, px, 8, 8);
  Image first;
  for (int n = 0; n < 30; ++n) {
    begin({0, 0, 852, 1136});
    Draw& d = video.draw();
    for (int i = 0; i < 200; ++i) {
      SpriteDraw how;
      how.xscale = how.yscale = 5;
      how.angle = i * 13;
      // Steps through 0.5, 0.75 and 1. Together with the two remainders below this mixes the
      // drawing modes, and at i 28 a sprite is both additive and a silhouette, so any state left
      // over from one draw would reach the next.
      how.alpha = 0.5 + (i % 3) * 0.25;
      how.additive = i % 4 == 0;
      how.silhouette = i % 7 == 0;
      d.sprite(s, (i * 37) % 852, (i * 53) % 1136, how);
    }
    d.circle(426, 568, 100, {255, 255, 0}, 0.3, false);
    d.line(0, 0, 852, 1136, 6, {0, 255, 255}, 0.8);
    for (int i = 0; i < 20; ++i) {
      TextStyle st;
      st.font = i % 2 ? f_en : f_cn_t;
      d.text(426, 40 + i * 50, "Score " + std::to_string(i) + " 分数", st);
    }
    video.present();
    Image img = frame();
    // The first frame is the reference for the others; the count makes sure that thirty equal but
    // nearly blank frames cannot pass.
    if (n == 0) {
      first = img;
      EXPECT_GT(drawn(img).count, 10000);
    } else {
      ASSERT_TRUE(std::equal(first.pixels.begin(), first.pixels.end(), img.pixels.begin(),
                             [](Rgba p, Rgba q) { return same(p, q); }))
          << "frame " << n;
    }
  }
  // Twenty different strings over thirty frames leave twenty entries, so repeated texts are reused
  // and not stored again.
  EXPECT_EQ(video.sdl_draw()->cached_texts(), 20u);
}

}  // namespace

TEST(PngWriter, WritesInTheBackgroundAndReportsWhatFailed) {
  TempDir dir;
  zv::Image img(64, 48);
  for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = {static_cast<uint8_t>(i), 40, 200, 255};
  std::vector<std::string> failed;
  {
    // The writer lives in this inner block because its destruction is part of the test; failed is
    // declared outside to outlast it.
    zv::PngWriter w;
    w.write(dir.path() + "/a.png", img);
    w.write(dir.path() + "/no/such/folder/b.png", img);
    w.write(dir.path() + "/c.png", zv::Image());  // nothing to write is a failure too
    // Waits until the queue has been worked off, so the failures taken next are complete.
    w.finish();
    failed = w.take_failures();
    EXPECT_TRUE(w.take_failures().empty()) << "each failure is told once";
    w.write(dir.path() + "/d.png", img);  // still queued when the writer goes: written all the same
  }
  // The failures come in the order the writes were queued.
  EXPECT_EQ(failed, (std::vector<std::string>{dir.path() + "/no/such/folder/b.png", dir.path() + "/c.png"}));
  for (const char* name : {"/a.png", "/d.png"}) {
    zv::Image back;
    ASSERT_TRUE(zv::load_png(dir.path() + name, back)) << name;
    // Must hold before the memory comparison, which reads the same number of bytes from both
    // pictures. Every pixel is opaque, so all four channels can be expected back exactly.
    ASSERT_EQ(back.pixels.size(), img.pixels.size());
    EXPECT_EQ(0, std::memcmp(back.pixels.data(), img.pixels.data(), img.pixels.size() * 4));
  }
}
