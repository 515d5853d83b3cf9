#pragma once
// A full-screen flash: the whole visible view in `ccc` at opacity `ttt` / 7, one step
// fainter each frame. It draws before it counts down, so `ttt` 1 shows one frame at 1/7.
// Red when the plane is hit, white for bombs, black for the fade-in of every screen.
#include "core/game.h"

namespace zv {

class World;

constexpr double kFadeInDepth = -100;
constexpr double kFadeInFrames = 10;

struct ptc_shine : GameObject {
  ZV_OBJECT(ptc_shine, GameObject)
  Color ccc{255, 0, 0};
  double ttt = 5;
  void draw() override;
};

// The 10-frame fade from black that every screen opens with, above everything.
ptc_shine* screen_fade_in(World& w);

}  // namespace zv
