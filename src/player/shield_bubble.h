#pragma once
// The bubble `buff_shield` around an invulnerable plane. It spins, pulses and, through
// its last three seconds, blinks. It does not end by itself: the plane moves it along and
// removes it when its shield runs out. While the plane is frozen the bubble holds still;
// one left without any plane goes on its own, so none stays behind after the plane.
#include "core/game.h"

namespace zv {

constexpr double kShieldBubbleDepth = -2;  // over the plane

struct buff_shield : GameObject {
  ZV_OBJECT(buff_shield, GameObject)
  double ttt = 60;   // frames left
  double agl = 5;    // spin, degrees a frame
  double size = 1;   // pulse scale
  void create() override;
  void step() override;
  void set_field(const std::string& name, double value) override;
};

}  // namespace zv
