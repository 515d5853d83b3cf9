#include "menus/gift_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "menus/reminders.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

constexpr double kGiftRowDepth = ui_depth(-26);  // its overlay dimming covers the panel and the other row
constexpr double kBoxDepth = ui_depth(-40);
// Half the badge's width, the gap kept beside the time, the ready text's room beside its icon.
constexpr double kBadgeHalf = 42, kTimeGap = 10, kReadyTextWidth = 240, kRowEndMargin = 12;
constexpr Color kBlueInk{7, 130, 192}, kGoldShadow{173, 120, 29}, kGold{255, 240, 69};

double now_of(const GameObject& o) { return o.game().device ? o.game().device->now() : 0; }

}  // namespace

long gift_wait_left(double prize, double now) {
  const long passed = seconds_between(prize, now);
  return passed >= kGiftWaitSeconds ? 0 : kGiftWaitSeconds - passed;
}

std::string gift_wait_text(long seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return buf;
}

void ui_board_blue::create() {
  board_band::create();
  set_picture("s_ui_board_blue");
  world().create<ui_board_blue_text>(kRoomCentre, y);
}

void ui_board_blue_text::create() {
  depth = kGiftRowDepth;
  sprite = world().sprites().id_of("s_ui_board_blue_text");
  mask = world().sprites().id_of("s_ui_board_hit");
  image_speed = 0;
  ttt = static_cast<double>(world().rng().irandom(50));
  GameState& s = gs();
  // A box opened "later than now" (the clock was turned back, or a damaged save) would
  // otherwise wait for longer than three hours: it counts as opened now.
  const double now = now_of(*this);
  if (!std::isfinite(s.prize) || s.prize > now) {
    s.prize = now;
    save_fields({&s.prize});
  }
  image_index = gift_wait_left(s.prize, now) > 0 ? 1 : 0;
  reload_texts();
}

void ui_board_blue_text::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
  txt3 = text("text3");
  txt4 = text("text4");
}

void ui_board_blue_text::pressed() {
  GameState& s = gs();
  if (s.ui != 0) return;
  if (ready()) {
    s.prize = now_of(*this);
    world().create<ui_box>(kRoomCentre, y - 50);
    world().create<trg_push>(0, 0);  // tells the player when the next gift is ready
    image_index = 1;
    save_fields({&s.prize});
    sound().play(snd::press);
  } else if (s.reward == 1 && s.card == 0) {
    start_rewarded_advert(game(), ad_reward_gift_box, 90);
  }
}

void ui_board_blue_text::draw() {
  if (!approx_eq(image_alpha, 1)) return;
  GameState& s = gs();
  const bool cjk = approx_eq(s.language, 1);
  Draw& d = world().draw();
  const long left = gift_wait_left(s.prize, now_of(*this));
  if (!ready() && left == 0) image_index = 0;
  if (!ready()) {
    const std::string wait = gift_wait_text(left);
    const double time_half = d.text_width(wait, font()) / 2 + kTimeGap;
    if (s.reward == 0 || s.card != 0) {
      draw_icon(*this, x - 150, 0);
      draw_layered(*this, x - 40, y, wait, 1, HAlign::center, kBlueInk, kGrey, kWhite);
      // Left-aligned from its place, so it has the row up to the playfield's edge: centred
      // there, the time beside it would leave it too little room to read.
      const double tx = std::max(x + (cjk ? 130 : 100), x - 40 + time_half + kTimeGap);
      draw_layered(*this, tx, y, txt4, boxed_scale(*this, txt4, "text4", s.edge_r - kRowEndMargin - tx), HAlign::left,
                   kBlueInk, kGrey, kWhite);
    } else {
      draw_icon(*this, x - (cjk ? 230 : 190), 0);
      const double bx = x + (cjk ? 80 : 100);
      const double tilt = wiggle(*this, ttt, bx, y);
      if (const Sprite* badge = world().sprites().find("s_ui_board_green_text")) {
        SpriteDraw how;
        how.angle = tilt;
        d.sprite(*badge, bx, y, how);
      }
      const double time_x = x - (cjk ? 112 : 82);
      draw_layered(*this, time_x, y, wait, 1, HAlign::center, kBlueInk, kGrey, kWhite);
      // The words on either side of the badge are kept clear of it and of the time.
      const double tx0 = cjk ? x : x + 20, tx3 = x + 190, scale = cjk ? 1.1 : 1;
      const double room0 = 2 * std::min(bx - kBadgeHalf - tx0, tx0 - (time_x + time_half));
      draw_layered(*this, tx0, y, txt0, boxed_scale(*this, txt0, "text0", scale, room0), HAlign::center, kBlueInk,
                   kGrey, kWhite);
      draw_layered(*this, tx3, y, txt3, boxed_scale(*this, txt3, "text3", scale, 2 * (tx3 - bx - kBadgeHalf)),
                   HAlign::center, kBlueInk, kGoldShadow, kGold);
    }
  } else {
    maybe_sweep(*this);
    draw_icon(*this, x - 150, wiggle(*this, ttt, x - 150, y));
    draw_layered(*this, x + 10, y, txt1, boxed_scale(*this, txt1, "text1", kReadyTextWidth), HAlign::center, kBlueInk,
                 kGoldShadow, kGold);
  }
  if (s.ui == 1) d.rect(s.edge_l, 0, s.edge_r, kRoomHeight, kBlack, 0.8, false);
}

void ui_box::create() {
  depth = kBoxDepth;
  sprite = world().sprites().id_of("s_ui_box");
  image_speed = 0;
  GameState& s = gs();
  s.ui = 1;
  world().create<ui_box_cap>(x, y + 2);
  card_before = s.card;
  s.card = 1 + static_cast<double>(world().rng().irandom(4));
  sound().play(snd::gift_box);
}

void ui_box::step() {
  ttt += 1;
  if (approx_eq(ttt, 48)) card_shown = spawn(game(), "ui_card", x, y) != nullptr;
  if (ttt >= 56) {
    image_alpha -= 0.1;
    if (image_alpha <= kTolerance) destroy();
  }
}

void ui_box::destroyed() {
  // The card closes the overlay when it is done; without one nothing else would, and
  // no card is active.
  if (!card_shown) {
    gs().ui = 0;
    gs().card = card_before;
  }
}

void ui_box_cap::create() {
  depth = ui_depth(-41);
  sprite = world().sprites().id_of("s_ui_box_cap");
  image_speed = 0;
}

void ui_box_cap::step() {
  ttt += 1;
  if (approx_le(ttt, 19)) {
    const long k = static_cast<long>(ttt) % 4;
    if (k == 1 || k == 3) {
      image_angle = k == 1 ? 7 : -3;
      x = xstart + (k == 1 ? 10 : -10);
      y -= 20;
      sp_ptc_debris(*this, 6, kYellow, kOrange, kOrange, 12);
      if (world().rng().irandom(2) == 0) sp_ptc_debris_exp(*this, 1, s_flash_coin, 0.2);
    } else {
      image_angle = 0;
      x = xstart;
      y += 20;
    }
    // The last hop still throws its sparks, but the lid lands level where it started.
    if (approx_eq(ttt, 19)) {
      image_angle = 0;
      x = xstart;
      y = ystart;
    }
  } else if (ttt >= 45) {
    y -= rise;
    rise -= 5;
    image_alpha -= 0.1;
    if (image_alpha <= kTolerance) destroy();
  }
}

}  // namespace zv
