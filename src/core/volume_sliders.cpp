#include "core/volume_sliders.h"

#include <algorithm>
#include <cmath>

#include "core/button.h"
#include "core/text_boxes.h"
#include "engine/world.h"
#include "core/slider_track.h"

namespace zv {

namespace {

double& volume_of_kind(Game& g, double kind) { return kind == 0 ? g.music_volume : g.effects_volume; }

}  // namespace

double volume_knob_x(double left_end, double percent) {
  return left_end + std::clamp(percent / 100 * kSliderLength, 0.0, kSliderLength);
}

void create_volume_sliders(World& w) {
  const double lefts[] = {kMusicTrackLeft, kEffectsTrackLeft};
  for (int kind = 0; kind < 2; ++kind) {
    ui_volume_pannel* track = w.create<ui_volume_pannel>(lefts[kind], kVolumeSliderY);
    track->kind = kind;
    track->word = track->text(kind == 0 ? "text0" : "text1");
    ui_volume_bt* knob = w.create<ui_volume_bt>(0, kVolumeSliderY);
    knob->kind = kind;
    knob->xxx = lefts[kind];
    knob->x = volume_knob_x(knob->xxx, volume_of_kind(knob->game(), kind));
  }
}

void destroy_volume_sliders(World& w) {
  w.each<ui_volume_pannel>([](Instance& i) { i.destroy(); });
  w.each<ui_volume_bt>([](Instance& i) { i.destroy(); });
}

void ui_volume_pannel::create() {
  depth = kButtonDepth;
  sprite = world().sprites().id_of("s_ui_ctrl_pannel");
  image_speed = 0;
}

void ui_volume_pannel::draw() {
  draw_self();
  draw_slider_caption(*this, x + kSliderLength / 2, word, text_box("ui_volume_pannel", kind == 0 ? "text0" : "text1"));
}

void ui_volume_bt::create() { set_up_knob(*this); }

void ui_volume_bt::pressed() { grab_knob(*this, press, touch); }

void ui_volume_bt::step() {
  const bool held = press == 1;
  const bool let_go = drag_knob(*this, xxx, press, touch);
  if (!held) return;
  Game& g = game();
  double& volume = volume_of_kind(g, kind);
  const double now = std::round((x - xxx) / kSliderLength * 100);
  if (now == volume && !let_go) return;
  volume = now;
  if (g.on_volumes_changed) g.on_volumes_changed(let_go);
}

}  // namespace zv
