/*
 * Runs two sliders, each a captioned track and a separate knob that share a kind, which picks the
 * volume in Game. A drag turns the knob's x into a volume, while a key step sets the volume first
 * and places the knob from it. Both end in on_volumes_changed, with false while a drag goes on and
 * true on release or after a key step. The knob of kind 0 reads the keys for both, so both must
 * exist for keys to work.
 */
#include "core/volume_sliders.h"

#include <algorithm>
#include <cmath>

#include "core/button.h"
#include "core/game_colors.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "engine/world.h"
#include "core/slider_track.h"

namespace zv {

namespace {

double& volume_of_kind(Game& g, double kind) { return kind == 0 ? g.music_volume : g.effects_volume; }

constexpr double kKeyStep = 5;
// A held key repeats after this many frames, then every few frames.
constexpr int kRepeatDelay = 12, kRepeatEvery = 3;
// The focus frame: around the caption, the track and a knob at either end.
constexpr double kFocusLeft = -32, kFocusRight = kSliderLength + 32, kFocusTop = -80, kFocusBottom = 38;
constexpr double kFocusLine = 4;

}  // namespace

double volume_knob_x(double left_end, double percent) {
  return left_end + std::clamp(percent / 100 * kSliderLength, 0.0, kSliderLength);
}

double volume_step(double percent, int direction) {
  // From 47 (9.4 steps) up gives mark 10, so 50; down gives mark 9, so 45. The 1e-9 keeps a
  // rounding error from turning a volume on a mark into one just beside it.
  const double steps = percent / kKeyStep;
  // From between two marks the first step goes to the next mark that way.
  const double mark = direction > 0 ? std::floor(steps + 1e-9) + 1 : std::ceil(steps - 1e-9) - 1;
  return std::clamp(mark * kKeyStep, 0.0, 100.0);
}

void create_volume_sliders(World& w) {
  const double lefts[] = {kMusicTrackLeft, kEffectsTrackLeft};
  for (int kind = 0; kind < 2; ++kind) {
    ui_volume_pannel* track = w.create<ui_volume_pannel>(lefts[kind], kVolumeSliderY);
    track->kind = kind;
    track->word = track->text(kind == 0 ? "text0" : "text1");
    // Created at 0 because its x depends on the volume, known only once kind and xxx are set.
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
  if (kind == 0) follow_keys();
  // Read before drag_knob, so that a press ended in there still stores its volume this frame.
  const bool held = press == 1;
  const bool let_go = drag_knob(*this, xxx, press, touch);
  if (!held) return;
  Game& g = game();
  double& volume = volume_of_kind(g, kind);
  const double now = std::round((x - xxx) / kSliderLength * 100);
  // A finger resting on one whole percent reports nothing, but letting go reports even an
  // unchanged volume.
  if (now == volume && !let_go) return;
  volume = now;
  if (g.on_volumes_changed) g.on_volumes_changed(let_go);
}

void ui_volume_bt::follow_keys() {
  World& w = world();
  if (gs().ui != 1) return;
  ui_volume_bt* knobs[2] = {nullptr, nullptr};
  w.each<ui_volume_bt>([&](ui_volume_bt& k) { knobs[k.kind == 0 ? 0 : 1] = &k; });
  if (!knobs[0] || !knobs[1]) return;
  int focus = knobs[0]->focused ? 0 : knobs[1]->focused ? 1 : -1;
  if (w.key(Key::up).pressed || w.key(Key::down).pressed) focus = focus < 0 ? 0 : 1 - focus;

  // Only a press seen here starts a repeat: a key held since the run does not.
  int step = 0;
  if (w.key(Key::right).pressed || w.key(Key::left).pressed) {
    held_direction = w.key(Key::right).pressed ? 1 : -1;
    held_frames = 0;
    step = held_direction;
  } else if (held_direction != 0 && w.key(held_direction > 0 ? Key::right : Key::left).held) {
    ++held_frames;
    // The press itself steps at count 0; held on, the key steps again at counts 12, 15, 18 and so
    // on.
    if (held_frames >= kRepeatDelay && (held_frames - kRepeatDelay) % kRepeatEvery == 0) step = held_direction;
  } else {
    held_direction = 0;
  }
  // Left or right without a focus takes slider 0 and moves it on the same press; this also keeps
  // -1 from indexing knobs below.
  if (step != 0 && focus < 0) focus = 0;
  for (int k = 0; k < 2; ++k) knobs[k]->focused = focus == k;
  if (step != 0) knobs[focus]->nudge(step);
}

void ui_volume_bt::nudge(int direction) {
  if (press == 1) return;  // the finger on it decides
  Game& g = game();
  double& volume = volume_of_kind(g, kind);
  const double next = volume_step(volume, direction);
  // At 0 or 100 the clamp returns the same volume, so a key held at the end stays silent.
  if (next == volume) return;
  volume = next;
  x = volume_knob_x(xxx, volume);
  sound().play(snd::slider);
  if (g.on_volumes_changed) g.on_volumes_changed(true);
}

void ui_volume_bt::draw() {
  if (focused && image_alpha > 0) {
    Draw& d = world().draw();
    // Measured from the track's left end, not the knob's x, so the frame stays put while the knob
    // moves.
    const double l = xxx + kFocusLeft, r = xxx + kFocusRight, t = y + kFocusTop, b = y + kFocusBottom;
    d.rect(l, t, r, t + kFocusLine, kYellow, image_alpha, false);
    d.rect(l, b - kFocusLine, r, b, kYellow, image_alpha, false);
    d.rect(l, t, l + kFocusLine, b, kYellow, image_alpha, false);
    d.rect(r - kFocusLine, t, r, b, kYellow, image_alpha, false);
  }
  draw_self();
}

}  // namespace zv
