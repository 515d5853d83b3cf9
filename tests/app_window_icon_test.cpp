// The window's icon: the first plane, whole, centred and scaled with hard edges.
#include <gtest/gtest.h>

#include "app/window_icon.h"

using namespace zv;

TEST(WindowIcon, ThePlaneScaledWholeIntoTheSquare) {
  SpriteBank bank;
  Sprite plane("s_plane0", 4, 2, 0, 0);
  std::vector<Rgba> px(8);
  px[1] = px[2] = {255, 0, 0, 255};                    // top row: two red pixels
  px[4] = px[5] = px[6] = px[7] = {0, 0, 255, 255};    // bottom row: blue
  plane.add_frame(px);
  bank.add(plane);
  Image icon = window_icon(bank, 16);
  ASSERT_EQ(icon.width, 16);
  ASSERT_EQ(icon.height, 16);
  // Box 4x2 scaled 4x: 16x8, centred vertically (rows 4..11).
  EXPECT_EQ(icon.at(0, 3).a, 0);
  EXPECT_EQ(icon.at(0, 4).a, 0);  // the top row's first pixel is clear
  EXPECT_EQ(icon.at(4, 4).r, 255);
  EXPECT_EQ(icon.at(7, 7).r, 255);
  EXPECT_EQ(icon.at(0, 8).b, 255);
  EXPECT_EQ(icon.at(15, 11).b, 255);
  EXPECT_EQ(icon.at(15, 12).a, 0);

  EXPECT_EQ(window_icon(SpriteBank{}).width, 0);  // no plane picture: no icon
}
