#pragma once
// The star that falls onto a level star after an upgrade is bought: it fades in while
// shrinking faster each frame from four times its size, then bursts into sparks.
// The creator picks the look with `image_index`: 1 below level 6, 2 from level 6.
#include "core/game.h"

namespace zv {

constexpr int kStarBurstFrames = 7;

struct ptc_star : GameObject {
  ZV_OBJECT(ptc_star, GameObject)
  double ttt = 0;
  double size = 0;  // how much the scale shrinks this frame; grows by 0.15 a frame
  void create() override;
  void draw() override;
};

}  // namespace zv
