/*
 * Shows the start offer for a bought level and carries out the choice. The panel spawns its three
 * buttons on its first draw and copies its level into the two that start a run. The coin button
 * charges, sets up the run and changes room itself; the advert button sets up the run, then hands
 * over to the rewarded-advert flow. Closing and a paid start both put game-state `ui` back to 0.
 */
#include "menus/level_start_panel.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "menus/level_choose.h"
#include "menus/panel_text.h"

namespace zv {

namespace {

// Over the list and the screen's widgets, under the floating messages.
constexpr double kPanelDepth = ui_depth(-40), kPanelButtonDepth = ui_depth(-41);
constexpr double kPanelScale = 5;
constexpr double kPanelDim = 0.8;
constexpr double kTextWidth = 250;  // inside the panel
constexpr double kAdvertWait = 300;
constexpr Color kPriceLight{216, 188, 161}, kPriceDark{173, 102, 13};

// Rounds before clamping, so 2.9999 gives 3, and a level outside the list lands on 0 or 7.
int level_of(double L) { return std::clamp(static_cast<int>(std::lround(L)), 0, kStartingLevels - 1); }

// The qualified call runs the base create(); a plain b.create() would dispatch to the button's own
// create(), which calls this again without end. Layer, depth and picture come afterwards so that
// the base cannot overwrite them.
void panel_button(bt_mother& b, const char* picture) {
  b.bt_mother::create();
  b.mode = kLevelStartLayer;
  b.depth = kPanelButtonDepth;
  b.sprite = b.world().sprites().id_of(picture);
  b.image_speed = 0;
  b.image_index = 0;
}

// The start message outlives the change to the run screen.
void announce_start(Game& g, int L) {
  float_words(*g.world, kRoomCentre, 300, starting_level_name(g, L))->persistent = true;
}

}  // namespace

void ui_kuang_lv_choose::create() {
  depth = kPanelDepth;
  sprite = world().sprites().id_of("s_ui_kuang_lv_choose");
  image_speed = 0;
  image_xscale = image_yscale = kPanelScale;
  cre = 0;
}

void ui_kuang_lv_choose::draw() {
  const GameState& s = gs();
  World& w = world();
  w.draw().rect(s.edge_l, 0, s.edge_r, kRoomHeight, kBlack, kPanelDim, false);
  draw_self();
  // The buttons wait for the first draw so that a `level` assigned after create() still reaches
  // them; `cre` keeps later draws from making them again.
  if (cre == 0) {
    cre = 1;
    w.create<bt_lv_skip_coin>(x - 65, y + 75)->level = level;
    w.create<bt_lv_skip_ads>(x + 95, y + 75)->level = level;
    w.create<bt_lv_skip_back>(x + 165, y - 155);
    txt0 = text("text0");
    txt1 = text("text1");
  }
  const double drop = shadow_drop(s, 5, 2);
  draw_panel_text(*this, x, y - 100, txt0, 1.5, kWhite, kGrey, drop, kTextWidth);
  draw_panel_text(*this, x, y - 30, txt1, 1, kWhite, kGrey, drop, kTextWidth);
}

void bt_lv_skip_coin::create() {
  panel_button(*this, "s_bt_lv_skip_coin");
  image_xscale = image_yscale = kPanelScale;
}

void bt_lv_skip_coin::action() {
  GameState& s = gs();
  const int L = level_of(level);
  const double price = level_start_price(L);
  // A refusal returns before anything changes, so coins and panel stay. Level 3, for example,
  // costs 500 * (3 + 1) = 2000 coins.
  if (!approx_ge(s.gold, price)) {
    refuse_from(game().text("bt_relive_coin", "text0"), kRoomCentre, 300);
    return;
  }
  s.gold -= price;
  save_fields({&s.gold});
  s.ui = 0;
  set_up_level_start(s, L);
  world().goto_room(room_game);
  sound().play(snd::run_start);
  announce_start(game(), L);
}

void bt_lv_skip_coin::draw() {
  draw_self();
  const std::string price = std::to_string(static_cast<long>(level_start_price(level_of(level))));
  const bool cjk = gs().language == 1;
  TextStyle st;
  st.font = font();
  // Each copy sits higher than the one under it: at y 400 they lie at 401, 397 and 393, or at 399,
  // 397 and 395 in the CJK layout.
  const double at[3] = {cjk ? y - 1 : y + 1, cjk ? y - 3 : y - 3, cjk ? y - 5 : y - 7};
  const Color ink[3] = {kPriceDark, kPriceLight, kWhite};
  for (int i = 0; i < 3; ++i) {
    st.color = ink[i];
    world().draw().text(x + 10, at[i], price, st);
  }
}

void bt_lv_skip_ads::create() {
  panel_button(*this, "s_bt_lv_skip_ads");
  image_xscale = image_yscale = kPanelScale;
  ttt = 0;
}

void bt_lv_skip_ads::action() {
  Game& g = game();
  if (image_index < 1) {
    refuse_from(g.text("bt_relive_free", "text1"), kRoomCentre, 300);
    return;
  }
  set_up_level_start(gs(), level_of(level));
  // It pops up at once: the advert covers the screen before the finger lifts.
  y -= kButtonSink;
  press = 0;
  touch = -1;
  image_index = 0;
  if (!start_rewarded_advert(g, ad_reward_level_start, kAdvertWait)) refuse_from(g.text("bt_relive_free", "text1"), kRoomCentre, 300);
}

void bt_lv_skip_ads::draw() {
  if (image_index < 1) {
    draw_self();
    // Readiness is latched here: the next draw shows frame 1, and until then action() refuses.
    if (approx_eq(gs().reward, 1)) image_index = 1;
    return;
  }
  if (ttt == 0) {
    ttt = 60;
    draw_self();
    return;
  }
  // `ttt` runs from 60 down to 0 and restarts, a cycle of 61 draws; its last eight values, 7 to 0,
  // tilt the picture by 6 and -6 in turn.
  ttt -= 1;
  if (ttt < 8) {
    SpriteDraw how;
    how.frame = 1;
    how.xscale = how.yscale = kPanelScale;
    how.angle = static_cast<long>(ttt) % 2 == 1 ? 6 : -6;
    if (const Sprite* pic = world().sprites().get(sprite)) world().draw().sprite(*pic, x, y, how);
  } else {
    draw_self();
  }
}

void bt_lv_skip_back::create() {
  panel_button(*this, "s_bt_panel_close");
  image_xscale = image_yscale = kPanelScale;
}

void bt_lv_skip_back::action() {
  World& w = world();
  w.each<bt_lv_skip_coin>([](bt_lv_skip_coin& b) { b.destroy(); });
  w.each<bt_lv_skip_ads>([](bt_lv_skip_ads& b) { b.destroy(); });
  w.each<ui_kuang_lv_choose>([](ui_kuang_lv_choose& p) { p.destroy(); });
  destroy();
  gs().ui = 0;
}

}  // namespace zv
