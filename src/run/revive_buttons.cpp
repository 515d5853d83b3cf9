/*
 * Charges for a revive, in coins or as an owed advert, and leaves the restart itself to revive().
 * Each action() tests its condition first: a failed test goes to refuse_at(), which shakes the
 * button and leaves the offer open. The coin price is worked out once in create(), so the sum
 * drawn and the sum charged come from the same value. `reward` is read afresh at each draw and
 * press, so the free button can light up or go dark while the offer stands.
 */
#include "run/revive_buttons.h"

#include <algorithm>
#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "run/revive_offer.h"

namespace zv {

namespace {

constexpr Color kPriceShade{23, 136, 192}, kLitMid{163, 201, 125}, kLitLow{79, 177, 1};
constexpr double kShakeFrames = 12;
constexpr double kBlinkFrames = 11;

void put_text(Draw& d, FontId font, double x, double y, const std::string& s, Color c, double scale) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = scale;
  st.color = c;
  d.text(x, y, s, st);
}

// A refusal that floats its reason from a fixed spot rather than from the button.
void refuse_at(bt_mother& b, const char* sound, double y, const std::string& reason) {
  b.shake = kShakeFrames;
  b.sound().play(sound);
  if (!reason.empty()) float_words(b.world(), kRoomCentre, y, reason);
}

}  // namespace

// Only full blocks of 400 points raise the price: 399 gives 500, 400 gives 600 and 1000 gives 700.
// The tolerance puts a score that is a rounding error short of a multiple of 400 into the higher
// block.
double revive_price(double score) { return 500 + 100 * std::floor(score / 400 + kTolerance); }

void bt_relive_coin::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_relive_coin");
  image_speed = 0;
  cost = revive_price(gs().score);
  txt0 = text("text0");
}

void bt_relive_coin::draw() {
  draw_self();
  Draw& d = world().draw();
  const bool cjk = gs().language == 1;
  const std::string price = std::to_string(static_cast<long long>(std::floor(cost + kTolerance)));
  // Three copies, each a little higher than the one before, give the digits a raised edge; the
  // white one has to come last to lie on top.
  put_text(d, font(), x + 20, y + (cjk ? 24 : 25), price, kPriceShade, 1);
  put_text(d, font(), x + 20, y + (cjk ? 22 : 20), price, kLightGrey, 1);
  put_text(d, font(), x + 20, y + (cjk ? 20 : 15), price, kWhite, 1);
}

void bt_relive_coin::action() {
  GameState& s = gs();
  if (!approx_ge(s.gold, cost)) {
    refuse_at(*this, snd::alert, 300, txt0);
    return;
  }
  Game& g = game();
  revive(g);
  // Within the tolerance the wallet may be a hair short; it never goes below zero.
  s.gold = std::max(0.0, s.gold - cost);
  save_fields({&s.gold});
}

void bt_relive_free::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_relive_free");
  image_speed = 0;
  txt0 = text("text0");
  txt1 = text("text1");
  txt2 = text("text2");
  ttt = 0;
}

void bt_relive_free::draw() {
  Draw& d = world().draw();
  const FontId f = font();
  const bool cjk = gs().language == 1;
  const bool ready = approx_eq(gs().reward, 1);
  if (ready) {
    ttt += 1;
    // Picture 0 is the unlit button, while 1 and 2 take turns every 11 frames: ttt 10 gives 1 + 0,
    // ttt 11 gives 1 + 1, and ttt 22 is back at 1.
    image_index = 1 + static_cast<long>(std::floor(ttt / kBlinkFrames)) % 2;
  } else {
    image_index = 0;
  }
  draw_self();
  if (ready) {
    const double under = fit_scale(d, txt2, f, text_box("bt_relive_free", "text2"));
    put_text(d, f, x, y + 95, txt2, kDarkGrey, under);
    put_text(d, f, x, y + 92, txt2, kLightGrey, under);
  }
  const Color low = ready ? kLitLow : kGrey, mid = ready ? kLitMid : kLightGrey;
  const double scale = fit_scale(d, txt0, f, text_box("bt_relive_free", "text0"));
  // The offset shrinks with the label, so the edge keeps its proportion: at scale 0.5 the copies
  // stand 2 apart instead of 4, or 1 instead of 2 for language 1.
  const double drop = (cjk ? 2 : 4) * scale;
  put_text(d, f, x - 25, y + 20 + drop, txt0, low, scale);
  put_text(d, f, x - 25, y + 20, txt0, mid, scale);
  put_text(d, f, x - 25, y + 20 - drop, txt0, kWhite, scale);
}

void bt_relive_free::action() {
  GameState& s = gs();
  if (!approx_eq(s.reward, 1)) {
    refuse_at(*this, snd::refuse, 500, txt1);
    return;
  }
  // The advert is owed, not shown: `reward` stays set for the screen that shows it.
  s.free_re = 1;
  revive(game());
  if (trg_words* m = float_words(world(), kRoomCentre, 500, txt2)) m->ttt = 90;
}

}  // namespace zv
