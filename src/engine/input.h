#pragma once
// Touches and keys as the world sees them in one frame. Positions are room units.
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

enum class Key : int { space, keypad_plus, escape, f11, left, right, up, down, enter, count };

struct KeyState {
  bool held = false, pressed = false, released = false;
};

struct InputFrame {
  std::array<TouchPoint, kMaxTouches> touches{};
  std::array<KeyState, static_cast<int>(Key::count)> keys{};

  const TouchPoint& touch(int i) const { return touches[static_cast<std::size_t>(i)]; }
  const KeyState& key(Key k) const { return keys[static_cast<std::size_t>(k)]; }
  // Whether any touch went down this frame.
  bool any_pressed() const {
    for (const TouchPoint& t : touches)
      if (t.pressed) return true;
    return false;
  }
};

// Raw touch transitions in room units, turned into per-frame state by InputTracker.
enum class TouchAction { down, move, up };

// Keeps touch and key state across frames: a touch that went down and up within one
// frame still reports pressed and released in that frame.
class InputTracker {
 public:
  void touch(TouchAction action, int index, double x, double y);
  void key(Key k, bool down);
  // Returns the state for the frame about to run and clears the edge flags.
  InputFrame next_frame();

 private:
  InputFrame state_;
  std::array<bool, kMaxTouches> up_pending_{};
};

}  // namespace zv
