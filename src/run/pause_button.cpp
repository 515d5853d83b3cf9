#include "run/pause_button.h"

#include "platform/device_facts.h"
#include "run/pause_menu.h"
#include "engine/world.h"

namespace zv {

void bt_pause::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_pause");
  image_speed = 0;
  y = kPauseButtonY;
  // A return noted before this run could be paused (on another screen, or while the
  // menu was open) is not a return during it.
  if (DeviceFacts* device = game().device) device->take_returned_from_background();
}

void bt_pause::pressed() { open_pause_menu(game()); }

void bt_pause::step() {
  DeviceFacts* device = game().device;
  const World& w = world();
  const bool asked = w.key(Key::pause).pressed || w.key(Key::escape).pressed || w.input().focus_lost;
  if ((device && device->take_returned_from_background()) || asked) open_pause_menu(game());
}

}  // namespace zv
