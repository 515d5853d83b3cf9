/*
 * Swaps the running fight for a menu and back. open_pause_menu() freezes the run, builds the
 * controls, lowers the music and removes the pause button; resume_from_pause() thaws the run,
 * takes the controls away and leaves the lead-in count in gs.pause. gs.ui carries the active layer
 * between them, and bt_resume takes keys only while it equals the button's own mode.
 */
#include "run/pause_menu.h"

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_button.h"
#include "core/sound_gate.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/volume_sliders.h"
#include "core/widget_depth.h"
#include "engine/named_type.h"
#include "engine/world.h"
#include "run/run_freeze.h"

namespace zv {

namespace {

constexpr double kBoardDepth = ui_depth(-19);  // under the menu's buttons

const NamedType kPauseButton("bt_pause"), kHome("bt_home"), kSlider("ui_ctrl_pannel"), kKnob("ui_ctrl_bt"),
    kSideSwitch("bt_left");

void music_gain(SoundGate& s, double gain) {
  for (const char* track : {kMusicTracks[1], kMusicTracks[2]})
    if (s.playing(track)) s.set_gain(track, gain, 500);
}

}  // namespace

void open_pause_menu(Game& g, double layer) {
  World& w = *g.world;
  freeze_run(w);

  w.create<bt_resume>(kRoomCentre, 950);
  spawn(g, "bt_left", kRoomCentre, 800);
  spawn(g, "bt_home", kRoomCentre - 150, 800);
  w.create<bt_sound>(kRoomCentre + 150, 800);
  spawn(g, "ui_ctrl_pannel", kRoomCentre - 78, 660);
  create_volume_sliders(w);
  w.create<ui_staff>(kRoomCentre, 330);

  g.sound.play(snd::press);
  music_gain(g.sound, 0.3);
  g.sound.loops_pause(0);

  destroy_all(w, kPauseButton);
  w.room_speed = 30;
  g.gs.ui = layer;
}

void resume_from_pause(Game& g) {
  World& w = *g.world;
  w.activate_all();
  w.room_speed = kLeadInSpeed;
  g.gs.ui = 0;
  // 20 frames at 15 a second make a lead-in of about 1.3 seconds.
  g.gs.pause = kLeadInFrames;
  music_gain(g.sound, 1);
  // bt_pause sets its own y to 85 in create(), so the 50 given here has no effect on where it ends
  // up.
  spawn(g, "bt_pause", kRoomCentre + 280, 50);

  // Whatever open_pause_menu() creates needs its removal here, or it would stay on the screen over
  // the resumed fight.
  destroy_all(w, kHome);
  destroy_all(w, kSlider);
  destroy_all(w, kKnob);
  destroy_all(w, kSideSwitch);
  destroy_volume_sliders(w);
  w.each<bt_sound>([](bt_sound& b) { b.destroy(); });
  w.each<ui_staff>([](ui_staff& s) { s.destroy(); });
  w.each<bt_resume>([](bt_resume& b) { b.destroy(); });
}

void bt_resume::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_resume");
  image_speed = 0;
  opened_at = world().frame();
}

// The key that opened the menu is still pressed in the frame it opens.
void bt_resume::step() {
  bt_mother::step();
  const World& w = world();
  // A menu opened in layer 4 does not match mode 1, so these keys do nothing there.
  if (w.frame() == opened_at || gs().ui != mode) return;
  if (w.key(Key::pause).pressed || w.key(Key::escape).pressed || w.key(Key::enter).pressed) {
    sound().play(snd::release);
    // This destroys the button itself, so it stays the last thing the step does.
    action();
  }
}

void bt_resume::action() { resume_from_pause(game()); }

void ui_staff::create() {
  depth = kBoardDepth;
  // The same board heads the settings panel of the menu screens, with a gear.
  const int r = world().room();
  sprite = world().sprites().id_of(r == room_game || r == room_bsmd ? "s_ui_staff" : "s_ui_staff_setting");
  image_speed = 0;
}

}  // namespace zv
