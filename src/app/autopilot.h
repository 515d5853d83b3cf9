#pragma once
// --autoplay: a built-in pilot that steers the plane the way a player does, by
// holding one finger down and dragging it, so that every rule of the drag applies.
#include "engine/input.h"

namespace zv {

struct Game;

class Autopilot {
 public:
  // Adds this frame's touches for touch 0 to the tracker.
  void steer(Game& g, InputTracker& input);

 private:
  bool down_ = false;
  double anchor_x_ = 0, anchor_y_ = 0;  // the plane when the finger went down
  double finger_x_ = 0, finger_y_ = 0;  // where it went down
  double target_x_ = 426;
};

}  // namespace zv
