/*
 * Shows the desktop controls as a modal panel and returns to where the player came from. Opening
 * hides the screen's widgets, creates the panel and its button and sets `ui` to 1; closing undoes
 * this. The panel's `back` field remembers whether the settings panel has to follow.
 */
#include "menus/controls_panel.h"

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/text_boxes.h"
#include "core/widget_depth.h"
#include "engine/world.h"
#include "menus/panel_frame.h"
#include "menus/settings_panel.h"

namespace zv {

namespace {

constexpr double kPanelDepth = ui_depth(-40), kButtonOverPanel = ui_depth(-41);
constexpr double kTop = 210, kBottom = 1000, kHalfWidth = 300;
// Six rows start at 350 and the last at 780, its key text at 816, which stays above the button at
// 925.
constexpr double kFirstRow = kTop + 140, kRowStep = 86;

std::string key_of(int n) { return "text" + std::to_string(n); }

}  // namespace

void open_controls_panel(Game& g, bool from_settings) {
  World& w = *g.world;
  // A second call while the panel is open does nothing, so there is never a second panel to close.
  if (w.count<ui_controls>() > 0) return;
  // Hides before creating, so this call meets only the widgets that were there before the panel.
  hide_screen_widgets(w);
  w.create<ui_controls>(kRoomCentre, kTop)->back = from_settings ? 1 : 0;
  w.create<bt_controls_ok>(kRoomCentre, kBottom - 75);
  g.gs.ui = 1;
}

void close_controls_panel(Game& g) {
  World& w = *g.world;
  bool to_settings = false;
  w.each<ui_controls>([&](ui_controls& p) {
    to_settings = p.back == 1;
    p.destroy();
  });
  w.each<bt_controls_ok>([](bt_controls_ok& b) { b.destroy(); });
  show_screen_widgets(w);
  g.gs.ui = 0;
  // Comes last, when the widgets are back and `ui` is 0, so the settings panel opens on a restored
  // screen.
  if (to_settings) open_settings_panel(g);
}

void ui_controls::create() {
  depth = kPanelDepth;
  heading = text("text0");
  for (int i = 0; i < kControlRows; ++i) {
    // The texts alternate after the heading: row 0 takes text1 for its keys and text2 for its
    // action, row 5 takes text11 and text12.
    keys[i] = text(key_of(1 + 2 * i));
    action[i] = text(key_of(2 + 2 * i));
  }
}

void ui_controls::draw() {
  Draw& d = world().draw();
  draw_modal_panel(d, gs(), x - kHalfWidth, kTop, x + kHalfWidth, kBottom);
  // The key passed along must be the one the text was loaded from, since it selects the box the
  // text is fitted to.
  auto put = [&](const std::string& text, const std::string& key, double at_y, Color c) {
    draw_fitted_text(d, x, at_y, text, font(), text_box("ui_controls", key), c, kBlack);
  };
  put(heading, "text0", kTop + 65, kPanelEdge);
  for (int i = 0; i < kControlRows; ++i) {
    const double row_y = kFirstRow + i * kRowStep;
    put(action[i], key_of(2 + 2 * i), row_y, kWhite);
    put(keys[i], key_of(1 + 2 * i), row_y + 36, kYellow);
  }
}

void bt_controls_ok::create() {
  bt_mother::create();
  depth = kButtonOverPanel;
  mode = 1;
  sprite = world().sprites().id_of("s_bt_back2");
  image_speed = 0;
}

void bt_controls_ok::step() {
  bt_mother::step();
  act_on_key(Key::escape);
  act_on_key(Key::enter);
}

void bt_controls::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_controls");
  image_speed = 0;
}

void bt_controls::action() {
  Game& g = game();
  // The settings panel must go first: both panels work in layer 1.
  close_settings_panel(g);
  open_controls_panel(g, true);
}

}  // namespace zv
