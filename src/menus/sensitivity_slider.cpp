/*
 * Maps the saved sensitivity to a knob position and back: the panel creates the knob at the place
 * for `ctrl`, and the knob writes `ctrl` when its drag is done.
 */
#include "menus/sensitivity_slider.h"

#include <algorithm>

#include "core/button.h"
#include "core/text_boxes.h"
#include "engine/world.h"

namespace zv {

// With a track of 266 a step is 133, so 2 lands in the middle and 9 is held at the right end.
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
  draw_slider_caption(*this, x + 128, word, text_box("ui_ctrl_pannel", "text0"));
}

void ui_ctrl_bt::create() { set_up_knob(*this); }

void ui_ctrl_bt::pressed() { grab_knob(*this, press, touch); }

void ui_ctrl_bt::step() {
  // At 66.5 units from the left end, `ctrl` becomes 1.5.
  if (!drag_knob(*this, xxx, press, touch)) return;
  GameState& s = gs();
  s.ctrl = 1 + (x - xxx) / kSliderStep;
  save_fields({&s.ctrl});
}

}  // namespace zv
