/*
 * Opens and closes a confirmation over the current screen and turns the chosen answer into either
 * a quit flag or a return to layer 0. Opening hides the screen's widgets, creates the panel with
 * its two keys and sets `ui` to 1; closing undoes each of these. Both keys are one type, told
 * apart by `yes`, which picks the keyboard key, picture, caption box and action.
 */
#include "menus/quit_panel.h"

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/world.h"
#include "menus/panel_frame.h"

namespace zv {

namespace {

// Above the screen's widgets and the coin counter; its keys above it.
constexpr double kPanelDepth = ui_depth(-40), kAnswerDepth = ui_depth(-41);
// The answers hang from the bottom edge, at y 660 and 790.
constexpr double kTop = 330, kBottom = 870, kHalfWidth = 280;
constexpr double kAnswerScale = 1.5;  // the wide key, large enough for the longest answer

}  // namespace

void open_quit_panel(Game& g) {
  World& w = *g.world;
  // A second request while the panel is up must not add another set of keys.
  if (w.count<ui_quit_panel>() > 0) return;
  // Before the panel and its keys are created, so that they are not hidden as well.
  hide_screen_widgets(w);
  ui_quit_panel* panel = w.create<ui_quit_panel>(kRoomCentre, 600);
  bt_quit_answer* yes = w.create<bt_quit_answer>(kRoomCentre, kBottom - 210);
  yes->yes = 1;
  yes->word = panel->text("text2");
  // Its `yes` keeps the default 0, which makes it the answer that stays.
  w.create<bt_quit_answer>(kRoomCentre, kBottom - 80)->word = panel->text("text3");
  g.sound.play(snd::alert);
  g.gs.ui = 1;
}

void close_quit_panel(Game& g) {
  World& w = *g.world;
  w.each<bt_quit_answer>([](bt_quit_answer& b) { b.destroy(); });
  w.each<ui_quit_panel>([](ui_quit_panel& p) { p.destroy(); });
  show_screen_widgets(w);
  g.gs.ui = 0;
}

void bt_quit::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_quit");
  image_speed = 0;
}

void bt_quit::step() {
  bt_mother::step();
  act_on_key(Key::escape);
}

void ui_quit_panel::create() {
  depth = kPanelDepth;
  txt0 = text("text0");
  txt1 = text("text1");
}

void ui_quit_panel::draw() {
  Draw& d = world().draw();
  draw_modal_panel(d, gs(), x - kHalfWidth, kTop, x + kHalfWidth, kBottom);
  draw_fitted_text(d, x, kTop + 70, txt0, font(), text_box("ui_quit_panel", "text0"), kPanelEdge, kBlack);
  const TextBox& box = text_box("ui_quit_panel", "text1");
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = box.scale;
  st.color = kWhite;
  draw_text_shadowed(d, x, kTop + 185, wrapped_text(d, txt1, st.font, box, box.scale), st, kGrey);
}

void bt_quit_answer::create() {
  bt_mother::create();
  depth = kAnswerDepth;
  mode = 1;
  sprite = world().sprites().id_of("s_bt_wide");
  image_speed = 0;
  image_xscale = image_yscale = kAnswerScale;
}

void bt_quit_answer::step() {
  bt_mother::step();
  act_on_key(yes == 1 ? Key::enter : Key::escape);
}

void bt_quit_answer::action() {
  Game& g = game();
  // Only raises a flag; the panel stays open and the widgets stay hidden.
  if (yes == 1) g.quit_requested = true;
  else close_quit_panel(g);
}

void bt_quit_answer::draw() {
  image_index = yes == 1 ? 1 : 0;
  draw_self();
  draw_fitted_text(world().draw(), x, y, word, font(), text_box("ui_quit_panel", yes == 1 ? "text2" : "text3"),
                   kWhite, kBlack);
}

}  // namespace zv
