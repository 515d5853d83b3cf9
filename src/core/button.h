#pragma once
// The press behaviour every button shares: it sinks when touched, pops up with a
// click when that touch lifts anywhere, and acts only when the touch lifts on it.
// A button answers only while its modal layer (`mode`) is the open one (`ui`).
#include <string>

#include "core/game.h"
#include "core/screen_widget.h"
#include "engine/input.h"
#include "core/widget_depth.h"

namespace zv {

struct bt_mother : ui_mother {
  ZV_OBJECT(bt_mother, ui_mother)
  double press = 0;  // 1 while held down after a valid press
  double shake = 0;  // frames of refusal shake left
  double mode = 0;   // the layer the button belongs to

  void create() override;
  void pressed() override;
  void released() override;
  void step() override;

  // The button's own action, when a press is released on it.
  virtual void action() {}
  // Acts as a completed press when key `k` went down and the button's layer is open:
  // the keyboard's and a controller's way to the same button.
  void act_on_key(Key k);
  // Shakes for 12 frames, plays the refusal sound and floats the reason.
  void refuse(const std::string& reason);
  // The same with the reason floating from (x, y) instead of from the button.
  void refuse_from(const std::string& reason, double x, double y);

 protected:
  int touch = -1;  // the touch that pressed it
};

// How far a pressed button sinks.
constexpr double kButtonSink = 10;
constexpr double kButtonDepth = ui_depth(-20);

}  // namespace zv
