/*
 * Builds the home room when its controller is created, leaving an owed free-revive advert to the
 * last step. After that the controller has little to do: its step throws touch sparks and its draw
 * paints the card strip.
 */
#include "menus/home_screen.h"

#include "core/game_colors.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "menus/controls_panel.h"
#include "menus/menu_screen.h"
#include "menus/quit_panel.h"
#include "menus/title_logo.h"
#include "platform/device_facts.h"
#include "platform/services.h"

namespace zv {

void touch_sparkle(World& w) {
  for (int i = 0; i < kMaxTouches; ++i) {
    const TouchPoint& t = w.touch(i);
    if (t.pressed) sp_ptc_debris_laser(w, 5, kYellow, kOrange, kRed, 0, 359, t.x, t.y);
    // Tested apart from the press, so a frame that reports both throws 5 + 2 = 7 sparks.
    if (t.held) sp_ptc_debris_laser(w, 2, kYellow, kOrange, kRed, 0, 359, t.x, t.y);
  }
}

void trg_ui::create() {
  Game& g = game();
  GameState& s = gs();
  open_menu_screen(g);
  s.goto_ = 0;
  sound().loops_pause(1);
  s.font_t = 1;
  world().create<ui_logo3>(kRoomCentre, 530);
  set_up_card_strip(*this, ttt);
  world().create<trg_bgm>(0, 0);
  // A phone's system leaves the app; a desktop player expects a way out.
  if (!g.device || g.device->has_quit_entry()) world().create<bt_quit>(kQuitKeyX, kQuitKeyY);
  // Cleared before the panel opens, so the controls are shown once and not again on each return
  // home.
  if (g.controls_due) {
    g.controls_due = false;
    open_controls_panel(g, false);
  }
  if (approx_eq(s.free_re, 1) && approx_eq(s.reward, 1)) start_rewarded_advert(g, ad_reward_free_revive, kOwedAdvertWait);
}

void trg_ui::step() { touch_sparkle(world()); }

void trg_ui::draw() { draw_card_strip(*this, ttt); }

}  // namespace zv
