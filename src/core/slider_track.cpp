/*
 * Shares the press, drag and caption code of sliders. The caller keeps press and touch between
 * calls: grab_knob sets them, drag_knob follows that finger and resets them to 0 and -1 on
 * release.
 */
#include "core/slider_track.h"

#include <algorithm>

#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/world.h"

namespace zv {

namespace {

constexpr double kKnobDepth = ui_depth(-22);  // above the track

}  // namespace

void set_up_knob(GameObject& knob) {
  knob.depth = kKnobDepth;
  knob.sprite = knob.world().sprites().id_of("s_ui_ctrl_bt");
  knob.image_speed = 0;
}

bool grab_knob(GameObject& knob, double& press, int& touch) {
  if (press != 0 || knob.gs().ui != 1) return false;
  press = 1;
  touch = knob.world().event_touch();
  knob.sound().play(snd::slider);
  return true;
}

bool drag_knob(GameObject& knob, double left_end, double& press, int& touch) {
  if (press != 1 || touch < 0) return false;
  const TouchPoint& t = knob.world().touch(touch);
  // A finger beyond the track does not pull the knob to the end: with left_end 100 the track ends
  // at 366, and a finger at 400 leaves a knob at 300 where it is. The clamp matters only for a
  // knob already off the track.
  if (t.x >= left_end && t.x <= left_end + kSliderLength) knob.x = t.x;
  else knob.x = std::clamp(knob.x, left_end, left_end + kSliderLength);
  if (!t.released) return false;
  press = 0;
  touch = -1;
  return true;
}

void draw_slider_caption(GameObject& track, double centre_x, const std::string& word, const TextBox& box) {
  const bool cjk = track.gs().language == 1;
  Draw& d = track.world().draw();
  TextStyle st;
  st.font = track.font();
  st.xscale = st.yscale = fit_scale(d, word, st.font, box);
  st.color = Color{128, 128, 128};
  // Its foot stays above the knob's top wherever the knob stands.
  const double label_y = track.y - kKnobHalfHeight - 6 - d.text_height(word, st.font) * st.yscale / 2;
  // The grey copy is drawn first and slightly lower, so the white one on top leaves it showing as
  // a shadow.
  d.text(centre_x, label_y + (cjk ? 2 : 5), word, st);
  st.color = kWhite;
  d.text(centre_x, label_y, word, st);
}

}  // namespace zv
