#pragma once
// Touches, keys, a controller's stick and the window's focus as the world sees them in
// one frame. Positions are room units. Every desktop device is mapped onto these few
// fields by the platform, so a frame can be recorded and played back as it stands.
#include <array>
#include <cstddef>

namespace zv {

constexpr int kMaxTouches = 5;

struct TouchPoint {
  bool held = false;      // down during this frame
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  double x = 0, y = 0;
};

// Game actions rather than physical keys: arrows and WASD are left/right/up/down, a
// controller's d-pad too; `enter` is also the controller's A, `escape` its B, `pause`
// P and start, `bomb` B and the controller's X. space and keypad_plus are developer keys.
enum class Key : int { space, keypad_plus, escape, f11, left, right, up, down, enter, pause, bomb, count };

struct KeyState {
  bool held = false, pressed = false, released = false;
};

struct InputFrame {
  std::array<TouchPoint, kMaxTouches> touches{};
  std::array<KeyState, static_cast<int>(Key::count)> keys{};
  // A controller's left stick, each axis in [-1, 1], 0 inside the dead zone.
  double stick_x = 0, stick_y = 0;
  // The window lost the focus or was minimised since the last frame.
  bool focus_lost = false;

  const TouchPoint& touch(int i) const { return touches[static_cast<std::size_t>(i)]; }
  const KeyState& key(Key k) const { return keys[static_cast<std::size_t>(k)]; }
  // Whether any touch went down this frame.
  bool any_pressed() const {
    for (const TouchPoint& t : touches)
      if (t.pressed) return true;
    return false;
  }
  // Where the direction keys and the stick steer, each axis in [-1, 1].
  double steer_x() const;
  double steer_y() const;
};

// Raw touch transitions in room units, turned into per-frame state by InputTracker.
enum class TouchAction { down, move, up };

// Keeps touch and key state across frames: a touch that went down and up within one
// frame still reports pressed and released in that frame.
class InputTracker {
 public:
  void touch(TouchAction action, int index, double x, double y);
  void key(Key k, bool down);
  void stick(double x, double y);
  void focus_lost() { state_.focus_lost = true; }
  // Returns the state for the frame about to run and clears the edge flags.
  InputFrame next_frame();

 private:
  InputFrame state_;
  std::array<bool, kMaxTouches> up_pending_{};
};

}  // namespace zv
