#pragma once
// --autoplay: a built-in player that uses the same touches a person would. In a run it
// holds one finger down and drags it, so that every rule of the drag applies; between
// runs it taps the start button, and on the revive offer takes a revive when it can
// (advert first, then coins) or lets the offer run out, so unattended play never stops.
#include "engine/input.h"
#include "engine/instance.h"

namespace zv {

struct Game;

class Autopilot {
 public:
  // Adds this frame's touches for touch 0 to the tracker.
  void steer(Game& g, InputTracker& input);

 private:
  void fly(Game& g, InputTracker& input, Instance& plane);
  void tap_buttons(Game& g, InputTracker& input);

  bool down_ = false;
  double anchor_x_ = 0, anchor_y_ = 0;  // the plane when the finger went down
  double finger_x_ = 0, finger_y_ = 0;  // where it went down
  double target_x_ = 426;

  // A tap: down in one frame, up on the same point in the next.
  bool tapping_ = false;
  double tap_x_ = 0, tap_y_ = 0;
  int rest_ = 0;                          // frames to wait before the next tap
  InstanceId coin_tried_ = kNoInstance;   // the coin revive already tried on this offer
};

// Frames between two taps, long enough for a refused button to stop shaking.
constexpr int kAutopilotTapRest = 15;

}  // namespace zv
