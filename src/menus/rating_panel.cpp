/*
 * Holds a rating request in an invisible panel until layer 0 is free, then shows it as a dialog
 * with two answers. The panel's step does the opening once: it hides the widgets, takes layer 1
 * and creates the keys. Either key ends in the panel's close, which removes the keys, shows the
 * widgets again and frees the layer.
 */
#include "menus/rating_panel.h"

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/offer_rows.h"
#include "menus/panel_frame.h"

namespace zv {

namespace {

// Above the results panel and the coin counter; its keys above it.
constexpr double kPanelDepth = ui_depth(-40), kAnswerDepth = ui_depth(-41);
constexpr double kTop = 330, kBottom = 860, kHalfWidth = 280;

}  // namespace

void open_rating_panel(Game& g, const RatingDialogRequest& request) {
  World& w = *g.world;
  // A panel still waiting counts too, so a further request is dropped, not queued.
  if (w.count<ui_rate_panel>() > 0) return;
  // The request arrives after create has run, so create cannot use it; step and draw can.
  w.create<ui_rate_panel>(kRoomCentre, 560)->request = request;
}

void ui_rate_panel::create() {
  depth = kPanelDepth;
  visible = false;
  txt0 = text("text0");
}

void ui_rate_panel::step() {
  GameState& s = gs();
  // `shown` keeps the opening from running twice: once the keys are closed and `ui` is 0 again,
  // the layer test alone would let it through.
  if (shown == 1 || !approx_eq(s.ui, 0)) return;
  shown = 1;
  visible = true;
  hide_screen_widgets(world());
  // The panel already exists when the widgets are hidden, so its own alpha is set back to full.
  image_alpha = 1;
  s.ui = 1;
  sound().play(snd::alert);
  bt_rate_answer* yes = world().create<bt_rate_answer>(x, kBottom - 160);
  yes->yes = 1;
  yes->word = request.button;
  world().create<bt_rate_answer>(x, kBottom - 70)->word = txt0;
}

void ui_rate_panel::close() {
  world().each<bt_rate_answer>([](bt_rate_answer& b) { b.destroy(); });
  show_screen_widgets(world());
  gs().ui = 0;
  destroy();
}

void ui_rate_panel::draw() {
  Draw& d = world().draw();
  draw_modal_panel(d, gs(), x - kHalfWidth, kTop, x + kHalfWidth, kBottom);
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 1.3;
  st.color = kPanelEdge;
  draw_text_shadowed(d, x, kTop + 55, request.title, st, kBlack);
  st.xscale = st.yscale = 1;
  st.color = kWhite;
  // The request's message is the results panel's text1; it is wrapped in that text's box.
  const TextBox& box = text_box("ui_logo_gameover", "text1");
  draw_text_shadowed(d, x, kTop + 175, wrapped_text(d, request.message, st.font, box, box.scale), st, kGrey);
}

void bt_rate_answer::create() {
  bt_mother::create();
  depth = kAnswerDepth;
  mode = 1;
  sprite = world().sprites().id_of("s_bt_wide");
  image_speed = 0;
}

void bt_rate_answer::action() {
  Game& g = game();
  ui_rate_panel* panel = world().first<ui_rate_panel>();
  // The store is opened before the panel closes, because the address lives in the panel's request.
  if (yes == 1 && g.services && g.services->store && panel) g.services->store->open_store(panel->request.url);
  if (panel) panel->close();
}

void bt_rate_answer::draw() {
  // The picture numbers run opposite to the quit panel's: here 0 is the `yes` key.
  image_index = yes == 1 ? 0 : 1;
  draw_self();
  // Both keys share one size of box; the "no" key's entry stands for both.
  draw_fitted_text(world().draw(), x, y, word, font(), text_box("ui_rate_panel", "text0"), kWhite, kBlack);
}

}  // namespace zv
