/*
 * Carries a button from touch to action. pressed records the touch and sinks the button, released
 * runs action if that same touch lifts on it, and step raises the button wherever the touch ends.
 */
#include "core/button.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/sound_names.h"
#include "engine/world.h"

namespace zv {

void bt_mother::create() { depth = kButtonDepth; }

void bt_mother::pressed() {
  if (press != 0 || shake != 0 || gs().ui != mode) return;
  press = 1;
  touch = world().event_touch();
  y += kButtonSink;
  sound().play(snd::press);
}

void bt_mother::released() {
  // Only the touch that pressed it makes it act (another finger lifting on it does not).
  if (press == 1 && world().event_touch() == touch) action();
}

void bt_mother::step() {
  if (press == 1 && touch >= 0 && world().touch(touch).released) {
    y -= kButtonSink;
    press = 0;
    touch = -1;
    sound().play(snd::release);
  }
  if (shake > 0) {
    shake -= 1;
    // A shake of 12 moves x by -4 on odd counts and +4 on even ones, six of each, so the button
    // ends where it began.
    x += 4 - 8 * std::fmod(shake, 2);
  }
}

void bt_mother::act_on_key(Key k) {
  if (!world().key(k).pressed || gs().ui != mode || shake > 0) return;
  sound().play(snd::release);
  action();
}

void bt_mother::refuse(const std::string& reason) { refuse_from(reason, x, y - 80); }

void bt_mother::refuse_from(const std::string& reason, double at_x, double at_y) {
  shake = 12;
  sound().play(snd::refuse);
  if (!reason.empty()) float_words(world(), at_x, at_y, reason);
}

}  // namespace zv
