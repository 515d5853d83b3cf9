/*
 * Builds a settings layer over the current screen and takes it down again. Opening hides the
 * screen's widgets, creates the controls and sets `ui` to 1; closing destroys them by type, shows
 * the widgets and returns to layer 0. A widget added to one function therefore needs its
 * counterpart in the other.
 */
#include "menus/settings_panel.h"

#include "core/language_button.h"
#include "core/screen_layout.h"
#include "core/screen_widget.h"
#include "core/sound_button.h"
#include "engine/world.h"
#include "menus/achievements.h"
#include "menus/controls_panel.h"
#include "menus/sensitivity_slider.h"
#include "menus/side_switch.h"
#include "core/volume_sliders.h"
#include "platform/device_facts.h"
#include "run/pause_menu.h"

namespace zv {

void open_settings_panel(Game& g) {
  World& w = *g.world;
  // First, so that the panel's own widgets stay visible.
  hide_screen_widgets(w);
  w.create<bt_back2>(kRoomCentre, 950);
  w.create<bt_down>(kRoomCentre - 50, 800);
  w.create<bt_language>(kRoomCentre - 150, 800);
  w.create<bt_sound>(kRoomCentre + 150, 800);
  w.create<bt_left>(kRoomCentre + 50, 800);
  // The track starts here and runs 266 units right, to 188 past the centre.
  w.create<ui_ctrl_pannel>(kRoomCentre - 78, 660);
  create_volume_sliders(w);
  // With no device facts the platform counts as a desktop, so the key is still offered.
  if (!g.device || g.device->desktop()) w.create<bt_controls>(kRoomCentre - 200, 950);
  w.create<ui_staff>(kRoomCentre, 330);
  g.gs.ui = 1;
}

void close_settings_panel(Game& g) {
  World& w = *g.world;
  // Takes the common base, so one function serves every widget type below.
  auto gone = [](Instance& i) { i.destroy(); };
  w.each<bt_back2>(gone);
  w.each<bt_language>(gone);
  w.each<bt_down>(gone);
  w.each<bt_left>(gone);
  w.each<bt_sound>(gone);
  w.each<ui_ctrl_pannel>(gone);
  // The slider panel created this knob, but it is an object of its own and must be removed
  // separately.
  w.each<ui_ctrl_bt>(gone);
  w.each<ui_staff>(gone);
  destroy_volume_sliders(w);
  w.each<bt_controls>(gone);
  show_screen_widgets(w);
  g.gs.ui = 0;
}

void bt_setting::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_setting");
  image_speed = 0;
}

void bt_back2::create() {
  bt_mother::create();
  // This key belongs to layer 1, which the panel opens.
  mode = 1;
  sprite = world().sprites().id_of("s_bt_back2");
  image_speed = 0;
}

void bt_back2::step() {
  bt_mother::step();
  act_on_key(Key::escape);
}

}  // namespace zv
