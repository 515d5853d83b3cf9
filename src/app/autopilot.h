#pragma once
// --autoplay: a built-in player that uses the same touches a person would. In a run it
// holds one finger down and drags it, so that every rule of the drag applies: it lines up
// under the boss, else the lowest monster, and keeps out of the way of what would hit it
// in the next second. Between runs it taps the start button (the boss-mode button after
// a boss rush), and on the revive offer takes a revive when it can (advert first, then
// coins) or lets the offer run out; it reads the guided tips and the falling-blocks
// boss's first-time panel with a tap, resumes the pause menu the tips open and
// declines a request to rate the game, so unattended play never stops.
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/collision.h"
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
  int room_ = -1;                         // the screen last looked at
  InstanceId coin_tried_ = kNoInstance;   // the coin revive already tried on this offer
  std::unordered_map<InstanceId, std::pair<double, double>> last_seen_;  // hostiles' last places
};

// Frames between two taps, long enough for a refused button to stop shaking.
constexpr int kAutopilotTapRest = 15;
constexpr double kAutopilotSpeed = 14;  // units the pilot moves the plane per frame
constexpr int kLookAhead = 30;          // frames the pilot looks ahead for what could hit
constexpr double kPlaneHalf = 28;       // half the plane's size, with a margin
constexpr double kAutopilotHeight = 960;  // low, for time to see shots come
constexpr double kColumnBottom = 2000;    // below the screen

// Something that hurts on contact, with the box it covers now and its motion.
struct Threat {
  Aabb box;
  double hspeed, vspeed;
};
// How much of `threats` the plane would meet on its way from `from_x` to `to_x` at
// height y, moving at the pilot's speed; sooner counts more.
double danger_along(const std::vector<Threat>& threats, double from_x, double to_x, double y);

}  // namespace zv
