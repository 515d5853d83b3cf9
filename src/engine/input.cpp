/*
 * Collects device events into one running state that next_frame copies out once per frame.
 * Positions, held flags and the stick carry over between frames, while pressed, released and
 * focus_lost are cleared after the copy. Steering is worked out from a snapshot when asked for.
 */
#include "engine/input.h"

#include <algorithm>

namespace zv {

namespace {

double axis(const InputFrame& f, Key minus, Key plus, double stick) {
  // Opposite keys cancel; a held left key with the stick at 0.5 gives -0.5.
  double keys = (f.key(plus).held ? 1.0 : 0.0) - (f.key(minus).held ? 1.0 : 0.0);
  return std::clamp(keys + stick, -1.0, 1.0);
}

}  // namespace

double InputFrame::steer_x() const { return axis(*this, Key::left, Key::right, stick_x); }
double InputFrame::steer_y() const { return axis(*this, Key::up, Key::down, stick_y); }

void InputTracker::stick(double x, double y) {
  state_.stick_x = std::clamp(x, -1.0, 1.0);
  state_.stick_y = std::clamp(y, -1.0, 1.0);
}

void InputTracker::touch(TouchAction action, int index, double x, double y) {
  if (index < 0 || index >= kMaxTouches) return;
  TouchPoint& t = state_.touches[static_cast<std::size_t>(index)];
  switch (action) {
    case TouchAction::down:
      t.held = true;
      t.pressed = true;
      // A new press in the same frame cancels the pending lift, so the touch stays held.
      up_pending_[static_cast<std::size_t>(index)] = false;
      break;
    case TouchAction::move:
      break;
    case TouchAction::up:
      if (t.pressed) {
        up_pending_[static_cast<std::size_t>(index)] = true;  // keep it held for the frame it began
      } else {
        t.held = false;
      }
      t.released = true;
      break;
  }
  t.x = x;
  t.y = y;
}

void InputTracker::key(Key k, bool down) {
  KeyState& s = state_.keys[static_cast<std::size_t>(k)];
  // Repeated down events for a held key do not raise pressed again.
  if (down && !s.held) s.pressed = true;
  if (!down && s.held) s.released = true;
  s.held = down;
}

InputFrame InputTracker::next_frame() {
  InputFrame out = state_;
  for (std::size_t i = 0; i < state_.touches.size(); ++i) {
    TouchPoint& t = state_.touches[i];
    t.pressed = false;
    t.released = false;
    if (up_pending_[i]) {
      // The delayed lift lands after the copy, so the next frame sees it unheld.
      t.held = false;
      up_pending_[i] = false;
    }
  }
  for (auto& k : state_.keys) {
    k.pressed = false;
    k.released = false;
  }
  state_.focus_lost = false;
  return out;
}

}  // namespace zv
