/*
 * Carries the boss-mode unlock from the first touch to the opened button. A touch on the locked
 * button shakes the padlock and creates the coin button, which builds the rest of the offer around
 * itself and raises the shared `ui` to its layer. Paying saves the unlock at once but only starts
 * the padlock's countdown; the padlock's last step then switches the button's picture and starts
 * its flash. Both ways out of the offer, paying and going back, must remove all three offer
 * widgets and set `ui` to 0 again.
 */
#include "menus/boss_mode_menu.h"

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "effects/pickup_effects.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/panel_text.h"

namespace zv {

namespace {

// The offer lies over every screen widget and under the floating messages.
constexpr double kOfferDimDepth = ui_depth(-45), kOfferFrameDepth = ui_depth(-46), kOfferButtonDepth = ui_depth(-47);
constexpr double kPadlockDepth = ui_depth(-21);
constexpr double kOfferDim = 0.9;
constexpr double kPanelScale = 5;
constexpr double kTextWidth = 240;  // inside the offer's frame
constexpr int kUnlockSparks = 30;

void set_picture(GameObject& o, const char* name, double frame) {
  o.sprite = o.world().sprites().id_of(name);
  o.image_speed = 0;
  o.image_index = frame;
}

// Leaves the coin button alone: both callers destroy that one themselves.
void close_offer(World& w) {
  w.each<ui_bsmd_kuang>([](ui_bsmd_kuang& k) { k.destroy(); });
  w.each<bt_bsmd_back>([](bt_bsmd_back& b) { b.destroy(); });
}

void flash_rect(Draw& d, double x, double y, double half_w, double half_h, Color c, double alpha) {
  d.rect(x - half_w, y - half_h, x + half_w, y + half_h, c, alpha, false);
}

}  // namespace

// The saved lock alone decides the starting look, so a button created after the purchase comes up
// unlocked and without a padlock.
void bt_start_boss::create() {
  bt_mother::create();
  ttt = 0;
  const bool locked = approx_eq(gs().bsmd_lock, 0);
  set_picture(*this, "s_bt_start_boss", locked ? 0 : 1);
  if (locked) world().create<ui_bsmd_lock>(x, y + kPadlockBelow);
}

void bt_start_boss::action() {
  GameState& s = gs();
  // Tests the picture, not the saved lock: `bsmd_lock` is already 1 while the padlock is still
  // opening, and the run may start only after it has burst.
  if (image_index >= 1) {
    world().goto_room(room_bsmd);
    s.level = 15;
    s.boss = 1;
    sound().play(snd::run_start);
    return;
  }
  if (!approx_eq(s.bsmd_lock, 0)) return;  // bought: the padlock is opening
  ui_bsmd_lock* lock = world().first<ui_bsmd_lock>();
  // A shake in progress blocks another one, and with it a second offer. A restart halfway would
  // also leave the padlock beside its place, since only a full shake adds up to zero.
  if (!lock || lock->shake > 0) return;
  lock->shake = 12;
  world().create<bt_bsmd_buy>(kRoomCentre, kRoomHeight / 2);
}

void bt_start_boss::draw() {
  Draw& d = world().draw();
  // The flash counter falls here, once per drawing. From 45 it gives eight flashes, at 40 down to
  // 5, and the sparks on the ninth drawing, when it reaches 0.
  if (ttt > 0) {
    ttt -= 5;
    if (ttt <= 0) sp_ptc_debris(*this, kUnlockSparks, kCyan, kBlue, kNavy, 20);
  }
  if (ttt > 0 && opaque()) {
    // The flash closes in while it gets denser: at 40 the blue half-width is 280 and the alpha
    // about 0.11, at 5 they are 35 and about 0.89.
    const double alpha = 1 - ttt / kUnlockFlash;
    flash_rect(d, x, y, ttt * 7, ttt * 5, kBlue, alpha);
    flash_rect(d, x, y, ttt * 5, ttt * 4, kCyan, alpha);
  }
  draw_self();
}

void ui_bsmd_lock::create() {
  depth = kPadlockDepth;
  set_picture(*this, "s_ui_bsmd_lock", 0);
}

void ui_bsmd_lock::step() {
  // Counts only after the purchase. From 40 it wobbles at 39 to 26, springs open at 25, stays open
  // and still down to 1, and bursts at 0.
  if (ttt >= 0) {
    ttt -= 1;
    if (ttt > 25) image_angle = static_cast<long>(ttt) % 2 == 1 ? 7 : -7;
    if (approx_eq(ttt, 25)) {
      image_angle = 0;
      image_index = 1;
    }
    if (ttt <= 0) {
      burst_open();
      return;
    }
  }
  if (shake > 0) {
    shake -= 1;
    // Twelve steps alternate -4 and +4, starting with -4 at 11 and ending with +4 at 0, so the
    // padlock ends where it began.
    x += static_cast<long>(shake) % 2 == 1 ? -4 : 4;
  }
}

void ui_bsmd_lock::burst_open() {
  World& w = world();
  buff_flash(w, x, y, s_flash_coin, kWhite, kYellow, kOrange);
  sp_ptc_debris(*this, 12, kYellow, kOrange, kOrange, 10);
  // Hands over to the button: frame 1 makes its next press start the boss run, and the counter
  // sets off the flash in its draw.
  if (bt_start_boss* b = w.first<bt_start_boss>()) {
    b->image_index = 1;
    b->ttt = kUnlockFlash;
  }
  trg_words* m = float_words(w, kRoomCentre, 730, text("text0"));
  m->ttt = 90;
  m->spd = 0.5;
  destroy();
}

void bt_bsmd_buy::create() {
  bt_mother::create();
  depth = kOfferButtonDepth;
  set_picture(*this, "s_bt_bsmd_buy", 0);
  image_xscale = image_yscale = kPanelScale;
  world().create<ui_bsmd_kuang>(x, y - 100);
  world().create<bt_bsmd_back>(x + 167, y - 253);
  // Moves only after the frame and the back button have been placed from the old y; moving first
  // would shift them up by 85 too.
  y -= 85;
  yyy = y;
  cost = kBossModePrice;
  mode = kBossModeLayer;
  gs().ui = kBossModeLayer;
  txt0 = game().text("bt_relive_coin", "text0");
  txt1 = text("text1");
  txt2 = text("text2");
}

void bt_bsmd_buy::action() {
  GameState& s = gs();
  // Too little gold refuses the press but keeps the offer open. A balance equal to the price is
  // enough.
  if (!approx_ge(s.gold, cost)) {
    refuse_from(txt0, kRoomCentre, 300);
    return;
  }
  s.gold -= cost;
  s.ui = 0;
  close_offer(world());
  if (ui_bsmd_lock* lock = world().first<ui_bsmd_lock>()) {
    lock->ttt = kPadlockOpening;
    sound().play(snd::gift_box);
  }
  s.bsmd_lock = 1;
  // The payment and the unlock go into one save call, after both have changed.
  save_fields({&s.gold, &s.bsmd_lock});
  destroy();
}

// The two texts hang on `yyy` and keep still, while the price uses the live y and sinks with the
// button.
void bt_bsmd_buy::draw() {
  draw_self();
  const GameState& s = gs();
  const double drop = shadow_drop(s, 5, 2);
  draw_panel_text(*this, x, yyy - 130, txt1, 1.2, kWhite, kGrey, drop, kTextWidth);
  draw_panel_text(*this, x, yyy - 80, txt2, 0.8, kWhite, kGrey, drop, kTextWidth);
  // The price on the coin button, beside the coin the picture shows.
  draw_panel_text(*this, x + 15, y - 2, std::to_string(static_cast<long>(cost)), 1, kWhite, kEmber,
                  shadow_drop(s, 3, 2));
}

void ui_bsmd_kuang::create() {
  depth = kOfferFrameDepth;
  set_picture(*this, "s_ui_bsmd_kuang", 0);
  image_xscale = image_yscale = kPanelScale;
}

void bt_bsmd_back::create() {
  bt_mother::create();
  depth = kOfferDimDepth;
  mode = kBossModeLayer;
  set_picture(*this, "s_bt_panel_close", 0);
  image_xscale = image_yscale = kPanelScale;
}

void bt_bsmd_back::action() {
  world().each<bt_bsmd_buy>([](bt_bsmd_buy& b) { b.destroy(); });
  close_offer(world());
  gs().ui = 0;
}

void bt_bsmd_back::draw() {
  const GameState& s = gs();
  // The dark rectangle comes first, so that this button's own picture is not covered by it.
  world().draw().rect(s.edge_l, 0, s.edge_r, kRoomHeight, kBlack, kOfferDim, false);
  draw_self();
}

}  // namespace zv
