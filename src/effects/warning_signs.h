#pragma once
// Warnings of what is about to enter: a pulsing sign and a red glow at the entry point
// on the screen's edge. Both last 60 frames; creators only place them (the rocket rain
// stretches its glow along the top edge through the image scales).
#include "core/game.h"

namespace zv {

constexpr double kWarningDepth = -35;  // over the play objects, under the score display
constexpr double kWarningFrames = 60;

struct ptc_warn : GameObject {
  ZV_OBJECT(ptc_warn, GameObject)
  double ttt = kWarningFrames;
  void create() override;
  void step() override;
};

// Drawn at twice its image scales and opacity 0.8, fading out over its last 15 frames.
struct ptc_warn_point : GameObject {
  ZV_OBJECT(ptc_warn_point, GameObject)
  double ttt = kWarningFrames;
  void create() override;
  void draw() override;
};

}  // namespace zv
