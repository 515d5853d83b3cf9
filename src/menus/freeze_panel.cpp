/*
 * Stops the run and the screen's widgets when the tip appears and wakes them when it is dismissed.
 * The tip itself is no `ui_mother`, so it stays active and its draw does all the work: fitting the
 * text, counting the delay down and watching for a press.
 */
#include "menus/freeze_panel.h"

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/widget_depth.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "run/run_freeze.h"

namespace zv {

namespace {

constexpr double kPanelDepth = ui_depth(-54);  // over the frozen fight and the messages
const NamedType kWidgets("ui_mother");

}  // namespace

void ui_tip_tetris::create() {
  depth = kPanelDepth;
  World& w = world();
  freeze_run(w);
  // The type is looked up by name and may be absent; then there are no widgets to put to sleep.
  if (const TypeDesc* widgets = kWidgets.get()) w.set_active_of(*widgets, false);
  sprite = w.sprites().id_of("s_ui_tip_tetris");
  image_speed = 0;
  image_xscale = image_yscale = 5;
  reload_texts();
}

void ui_tip_tetris::draw() {
  draw_self();
  World& w = world();
  const bool cjk = approx_eq(gs().language, 1);
  TextStyle st;
  st.font = font();
  Draw& d = w.draw();
  // Double size, wrapped to stay inside the playfield and above the picture.
  if (shown_of != txt0 || shown.empty()) {
    const TextBox& box = text_box("ui_tip_tetris", "text0");
    shown_scale = wrapped_scale(d, txt0, st.font, box);
    shown = wrapped_text(d, txt0, st.font, box, shown_scale);
    shown_of = txt0;
  }
  st.xscale = st.yscale = shown_scale;
  // The grey copy lies 5 pixels under the white text as its edge; language 1 goes without it.
  if (!cjk) {
    st.color = kGrey;
    d.text(x, y - 330, shown, st);
  }
  st.color = kWhite;
  d.text(x, y - (cjk ? 334 : 335), shown, st);
  if (approx_eq(ttt, 0) || ttt < 0) {
    // Presses are looked at only once the count is at 0, so an earlier one is dropped, not
    // remembered. One call then wakes the run and the widgets together.
    if (w.input().any_pressed()) {
      destroy();
      sound().play(snd::press);
      w.activate_all();
    }
  } else {
    ttt -= 1;
  }
}

}  // namespace zv
