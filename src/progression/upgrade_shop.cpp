/*
 * Runs the ring of upgrade tracks and the screen around it. trg_shop_up opens the screen, creates
 * the buy button, which in turn creates the first ring item, and feeds swipes into the game state.
 * Each ring item leaves its movement to carousel_item_step and acts on the result. An item
 * entering the centre calls offer, which publishes its level in star_lv and then updates the
 * panel.
 */
#include "progression/upgrade_shop.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/card_strip.h"
#include "menus/home_screen.h"
#include "menus/menu_screen.h"
#include "platform/services.h"
#include "progression/carousel.h"
#include "progression/upgrade_panel.h"
#include "progression/upgrade_tracks.h"

namespace zv {

namespace {

constexpr double kAsideScale = 0.5, kAsideAlpha = 0.7;

// Serves as the ring's test for whether a track already has an item on the screen.
bool item_exists(World& w, int bf) {
  bool found = false;
  w.each<mother_ui_buff>([&](mother_ui_buff& i) { found = found || i.bf == bf; });
  return found;
}

}  // namespace

// Any number outside 0..7 gives null, so a further track needs its own case here.
mother_ui_buff* create_upgrade_item(World& w, int bf, double x, double y) {
  switch (bf) {
    case 0: return w.create<ui_buff0>(x, y);
    case 1: return w.create<ui_buff1>(x, y);
    case 2: return w.create<ui_buff2>(x, y);
    case 3: return w.create<ui_buff3>(x, y);
    case 4: return w.create<ui_buff4>(x, y);
    case 5: return w.create<ui_buff5>(x, y);
    case 6: return w.create<ui_buff6>(x, y);
    case 7: return w.create<ui_buff7>(x, y);
    default: return nullptr;
  }
}

void trg_shop_up::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  open_menu_screen(g);
  // Set before the widgets are created, since they read star_lv as the level on offer.
  s.star_lv = s.upgrade_level[0];
  // A scroll still coasting from the garage must not turn this ring on its own.
  s.msx = 0;
  s.press = 0;
  set_up_card_strip(*this, ttt);
  w.create<bt_upgrade>(kRoomCentre, kShopButtonY);
  w.create<ui_logo_shop_up>(kRoomCentre, 130);
  w.create<trg_bgm>(0, 0);
}

void trg_shop_up::step() {
  touch_sparkle(world());
  carousel_swipe(world(), gs(), xxx);
}

void trg_shop_up::draw() { draw_card_strip(*this, ttt); }

void ui_logo_shop_up::create() {
  sprite = world().sprites().id_of("s_ui_logo_shop_up");
  image_speed = 0;
}

void mother_ui_buff::create() {
  GameState& s = gs();
  sprite = world().sprites().id_of("s_ui_buff");
  image_speed = 0;
  image_index = bf;
  level = s.upgrade_level[bf];
  cost = upgrade_track(bf).base_price;
  // Only an item created at the centre may set star_lv; one created aside would overwrite the
  // level of the track on offer, so it just starts small and dimmed.
  if (approx_eq(x, kRoomCentre)) {
    s.star_lv = level;
  } else {
    image_xscale = image_yscale = kAsideScale;
    image_alpha = kAsideAlpha;
  }
}

void mother_ui_buff::step() {
  World& w = world();
  CarouselRing ring;
  ring.count = kUpgradeTracks;
  ring.exists = [&w](int i) { return item_exists(w, i); };
  ring.create = [&w](int i, double nx, double ny) { create_upgrade_item(w, i, nx, ny); };
  const CarouselMove move = carousel_item_step(*this, bf, ring, centred);
  // A removed item must do nothing more, neither offer itself nor play a burst.
  if (move == CarouselMove::removed) return;
  // Reacts to the moment of entering, so the offer is not repeated on each step spent in the
  // centre.
  if (move == CarouselMove::entered) offer();
  if (!centred) {
    image_xscale = image_yscale = kAsideScale;
    image_alpha = kAsideAlpha;
  }
  // bt_upgrade::action leaves 1 here for a bought level and 2 for a completed track.
  if (approx_eq(ttt, 1)) {
    sp_ptc_debris(*this, 25, kCyan, kBlue, kNavy, 25);
  } else if (approx_eq(ttt, 2)) {
    sp_ptc_debris_exp(*this, 2, s_flash_coin, 0.5);
    sp_ptc_debris(*this, 40, kYellow, kOrange, kOrange, 30);
  }
  // Clearing the signal makes each purchase burst once.
  ttt = 0;
}

void mother_ui_buff::offer() {
  image_xscale = image_yscale = 1;
  image_alpha = 1;
  // The level goes first because offer_upgrade_track prices the next level from star_lv.
  gs().star_lv = level;
  offer_upgrade_track(world(), bf);
}

}  // namespace zv
