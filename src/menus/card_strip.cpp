/*
 * Runs a bonus card's clock on the menu screens and draws it. The length in seconds lives in the
 * caller's `ttt`, while the kind and the start time are in the game state, so the time left is
 * worked out afresh from the device clock at each drawing. The drawing also changes state: it
 * corrects a start time in the future and clears a card that has run out, saving either change.
 */
#include "menus/card_strip.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/gift_box.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

struct Band {
  double y1, y2;
  Color c;
};

// The bands meet without gaps or overlaps from 0 to 70, so their order here does not matter.
const Band kBands[] = {
    {0, 5, {163, 97, 255}},  {60, 65, {163, 97, 255}}, {5, 10, {78, 2, 185}},
    {10, 15, {96, 12, 212}}, {15, 60, {108, 2, 255}},  {65, kCardStripBottom, {55, 2, 128}},
};

double now_of(const GameObject& o) { return o.game().device ? o.game().device->now() : 0; }

}  // namespace

// Kind 1 gives frame 6 and kind 5 frame 7; a value outside 1 to 5 falls back to frame 0.
int card_icon_frame(double card) {
  static const int kFrames[5] = {6, 0, 3, 1, 7};
  int k = floor_to_int(card);
  return k >= 1 && k <= 5 ? kFrames[k - 1] : 0;
}

void set_up_card_strip(GameObject& controller, double& ttt) {
  controller.sprite = controller.world().sprites().id_of("s_ui_card_icon");
  controller.image_speed = 0;
  controller.x = kCardIconX;
  controller.y = 35;
  restart_card_strip(controller, ttt);
}

void restart_card_strip(GameObject& controller, double& ttt) {
  // A factor of 3 gives 900 seconds.
  ttt = kCardSeconds * controller.gs().card_bonus;
  controller.image_index = card_icon_frame(controller.gs().card);
}

// With a length of 300 and 20 seconds passed, 280 are left. The tolerance keeps a length a hair
// under 300 from being cut to 299.
long card_seconds_left(const GameState& gs, double ttt, double now) {
  const long passed = seconds_between(gs.card_t, now);
  const long length = static_cast<long>(std::floor(ttt + kTolerance));
  if (passed >= length) return 0;
  return passed <= 0 ? length : length - passed;
}

std::string card_time_text(long seconds) { return gift_wait_text(seconds); }

void draw_card_strip(GameObject& controller, double ttt, bool with_panels) {
  GameState& s = controller.gs();
  // Returning here also skips the expiry check, so behind an open panel a card ends only once the
  // strip is drawn again.
  if (!(s.card > 0) || (!with_panels && s.ui != 0)) return;
  Draw& d = controller.world().draw();
  for (const Band& b : kBands) d.rect(s.edge_l, b.y1, s.edge_r, b.y2, b.c, 1, false);

  const double now = now_of(controller);
  // A card taken "later than now" (the clock was turned back) would outlast its length.
  if (s.card_t > now) {
    s.card_t = now;
    controller.save_fields({&s.card_t});
  }
  const long left = card_seconds_left(s, ttt, now);
  if (left <= 0) {
    s.card = 0;
    controller.save_fields({&s.card});
    return;
  }
  const bool cjk = approx_eq(s.language, 1);
  TextStyle st;
  st.font = controller.font();
  st.halign = HAlign::left;
  const std::string t = card_time_text(left);
  // The same text is drawn three times, lowest first: a faint black shadow, a grey edge, then the
  // white face.
  const double tx = controller.x + (cjk ? 50 : 45);
  st.color = kBlack;
  st.alpha = 0.3;
  d.text(tx, cjk ? 38 : 42, t, st);
  st.alpha = 1;
  st.color = kGrey;
  d.text(tx, cjk ? 36 : 37, t, st);
  st.color = kWhite;
  d.text(tx, cjk ? 34 : 32, t, st);
  controller.draw_self();
}

}  // namespace zv
