// Displays narrower than 9:16: the bands above and below the room, and mouse and finger
// positions mapped through the taller view, in window coordinates as a high-DPI
// display gives them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/screen_layout.h"
#include "engine/input.h"
#include "engine/world.h"
#include "platform/sdl_draw.h"
#include "platform/sdl_video.h"

using namespace zv;

namespace {

constexpr int kNarrowW = 720, kNarrowH = 1560;  // a 9:19.5 phone

ViewRect narrow_view() {
  const ViewGeometry g = view_geometry(kNarrowW, kNarrowH);
  return {g.view_x, g.view_y, g.view_w, g.view_h};
}

SDL_Event mouse_button(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A headless window of the narrow phone's size.
bool open_narrow(SdlVideo& video) {
  VideoOptions o;
  o.headless = true;
  o.display_w = kNarrowW;
  o.display_h = kNarrowH;
  return video.open(o, nullptr);
}

}  // namespace

TEST(ViewBands, TheRoomIsDrawnWholeBetweenBlackBands) {
  SdlVideo video;
  ASSERT_TRUE(open_narrow(video));
  World world(1);
  world.port_w = kNarrowW;
  world.port_h = kNarrowH;
  world.view = narrow_view();
  Draw& d = video.draw();
  d.begin_frame(world.visible_view(), Color{200, 200, 200});
  d.rect(-2000, -2000, 3000, 3000, Color{255, 255, 255}, 1, false);  // anything, everywhere
  draw_bands(d, world);
  d.end_frame();
  const Image img = video.read_pixels();
  ASSERT_EQ(img.height, kNarrowH);
  const int band = static_cast<int>(-world.view.y * kNarrowH / world.view.h);  // (1560 - 1280) / 2
  EXPECT_EQ(band, 140);
  for (int x : {0, kNarrowW / 2, kNarrowW - 1}) {
    for (int y : {0, band - 1, kNarrowH - band, kNarrowH - 1}) EXPECT_EQ(img.at(x, y).r, 0) << x << "," << y;
    for (int y : {band + 1, kNarrowH / 2, kNarrowH - band - 2}) EXPECT_EQ(img.at(x, y).r, 255) << x << "," << y;
  }

  // 9:16 and wider have no bands.
  World wide(1);
  wide.port_w = 720;
  wide.port_h = 1280;
  const ViewGeometry g = view_geometry(720, 1280);
  wide.view = {g.view_x, g.view_y, g.view_w, g.view_h};
  SdlVideo plain;
  ASSERT_TRUE(plain.open(VideoOptions{true, 720, 1280, {}}, nullptr));
  plain.draw().begin_frame(wide.visible_view(), Color{255, 255, 255});
  draw_bands(plain.draw(), wide);
  plain.draw().end_frame();
  EXPECT_EQ(plain.read_pixels().at(360, 0).r, 255);
}

TEST(ViewBands, MouseAndFingersLandWhereTheRoomIsDrawn) {
  SdlVideo video;
  ASSERT_TRUE(open_narrow(video));
  const ViewRect view = narrow_view();
  InputTracker in;
  VideoEvents ev;
  // The pause button's place on the screen: 140 pixels of band, then the room at 720/639.
  const double sx = kNarrowW / view.w;
  const int px = static_cast<int>((706 - view.x) * sx), py = static_cast<int>(140 + 50 * sx);
  video.handle(mouse_button(true, px, py), in, view, ev);
  InputFrame f = in.next_frame();
  EXPECT_NEAR(f.touch(0).x, 706, 1.5);
  EXPECT_NEAR(f.touch(0).y, 50, 1.5);
  video.handle(mouse_button(false, px, py), in, view, ev);
  in.next_frame();

  // In a band the press lies off the room, on no button.
  video.handle(mouse_button(true, kNarrowW / 2, 20), in, view, ev);
  f = in.next_frame();
  EXPECT_LT(f.touch(0).y, 0);
  video.handle(mouse_button(false, kNarrowW / 2, 20), in, view, ev);
  in.next_frame();

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  video.handle(finger, in, view, ev);
  f = in.next_frame();
  EXPECT_NEAR(f.touch(0).x, 426, 1e-3);
  EXPECT_NEAR(f.touch(0).y, 568, 1e-3) << "the screen's middle is the room's";
}

TEST(ViewBands, WindowCoordinatesMapTheSameAtAnyPixelScale) {
  const ViewRect view = narrow_view();
  struct Case {
    const char* what;
    int window_w, window_h;  // the window in its own coordinates
  } cases[] = {
      {"one pixel a window unit", kNarrowW, kNarrowH},
      {"a high-DPI window: two pixels a unit", kNarrowW / 2, kNarrowH / 2},
      {"a fractional scale of 1.5", kNarrowW * 2 / 3, kNarrowH * 2 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same spot of the screen: the top left of the room, the bottom band's edge.
    const double band = (c.window_h - c.window_w * 16.0 / 9.0) / 2;
    RoomPoint corner = window_to_room(view, c.window_w, c.window_h, 0, band);
    EXPECT_NEAR(corner.x, 106.5, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    RoomPoint foot = window_to_room(view, c.window_w, c.window_h, c.window_w, c.window_h - band);
    EXPECT_NEAR(foot.x, 745.5, 1e-9);
    EXPECT_NEAR(foot.y, 1136, 1e-9);
  }
}

// The dummy driver's windows have one pixel a window unit, so this checks the window
// path end to end at scale 1 only; a real high-DPI scale is covered by the mapping above.
TEST(ViewBands, AWindowNarrowerThan916MapsItsMouseThroughTheBands) {
  SdlVideo video;
  VideoOptions o;
  o.display_w = 400;
  o.display_h = 900;
  std::string error;
  if (!video.open(o, &error)) GTEST_SKIP() << "no window on this driver: " << error;
  ASSERT_EQ(video.port_w(), 400) << "drawing uses the drawable's size";
  ASSERT_EQ(video.port_h(), 900);
  const ViewGeometry g = view_geometry(video.port_w(), video.port_h());
  const ViewRect view{g.view_x, g.view_y, g.view_w, g.view_h};
  InputTracker in;
  VideoEvents ev;
  video.handle(mouse_button(true, 200, 450), in, view, ev);
  InputFrame f = in.next_frame();
  EXPECT_NEAR(f.touch(0).x, 426, 1.5);
  EXPECT_NEAR(f.touch(0).y, 568, 1.5);
  video.handle(mouse_button(false, 200, 450), in, view, ev);
  in.next_frame();
  video.handle(mouse_button(true, 200, 10), in, view, ev);
  EXPECT_LT(in.next_frame().touch(0).y, 0) << "the top band lies above the room";
}
