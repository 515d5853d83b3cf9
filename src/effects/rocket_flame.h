#pragma once
// The short flame a falling rocket leaves behind it every frame: a bar of violet fire
// that narrows and fades over 5 frames.
#include "core/game.h"

namespace zv {

constexpr double kRocketFlameDepth = 1;  // just under the rocket

struct ptc_fire : GameObject {
  ZV_OBJECT(ptc_fire, GameObject)
  double ttt = 4;
  void create() override;
  void draw() override;
};

}  // namespace zv
