#include "menus/sensitivity_slider.h"

#include <algorithm>

#include "core/button.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/world.h"

namespace zv {

namespace {

constexpr double kKnobDepth = ui_depth(-22);  // above the track
constexpr double kKnobHalfHeight = 30;         // the knob picture is 60 units high

}  // namespace

double knob_x_for(double left_end, double ctrl) {
  // A damaged save could hold any number; the knob stays reachable so it can be fixed.
  return left_end + std::clamp((ctrl - 1) * kSliderStep, 0.0, kSliderLength);
}

void ui_ctrl_pannel::create() {
  depth = kButtonDepth;
  sprite = world().sprites().id_of("s_ui_ctrl_pannel");
  image_speed = 0;
  ui_ctrl_bt* knob = world().create<ui_ctrl_bt>(knob_x_for(x, gs().ctrl), y);
  knob->xxx = x;
  word = text("text0");
}

void ui_ctrl_pannel::draw() {
  draw_self();
  const bool cjk = gs().language == 1;
  Draw& d = world().draw();
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = fit_scale(d, word, st.font, text_box("ui_ctrl_pannel", "text0"));
  st.color = Color{128, 128, 128};
  // Its foot stays above the knob's top wherever the knob stands.
  const double label_y = y - kKnobHalfHeight - 6 - d.text_height(word, st.font) * st.yscale / 2;
  d.text(x + 128, label_y + (cjk ? 2 : 5), word, st);
  st.color = kWhite;
  d.text(x + 128, label_y, word, st);
}

void ui_ctrl_bt::create() {
  depth = kKnobDepth;
  sprite = world().sprites().id_of("s_ui_ctrl_bt");
  image_speed = 0;
}

void ui_ctrl_bt::pressed() {
  if (press != 0 || gs().ui != 1) return;
  press = 1;
  touch = world().event_touch();
  sound().play(snd::slider);
}

void ui_ctrl_bt::step() {
  if (press != 1 || touch < 0) return;
  const TouchPoint& t = world().touch(touch);
  if (t.x >= xxx && t.x <= xxx + kSliderLength) x = t.x;
  else x = std::clamp(x, xxx, xxx + kSliderLength);
  if (!t.released) return;
  press = 0;
  touch = -1;
  GameState& s = gs();
  s.ctrl = 1 + (x - xxx) / kSliderStep;
  save_fields({&s.ctrl});
}

}  // namespace zv
