/*
 * Offers the advert for a run's coins on a band and draws the matching text over it. The band
 * creates its text widget at its own height and takes the touches; the text widget only draws, and
 * each reads the offer's state from the game state for itself.
 */
#include "menus/coins_offer.h"

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"

namespace zv {

namespace {
constexpr Color kGreenInk{12, 185, 52}, kAmber{215, 126, 0};
}  // namespace

bool coins_offer_open(const GameState& s) { return s.reward == 1 && s.ui == 0 && s.earn != 0; }

void ui_board_green::create() {
  board_band::create();
  set_picture("s_ui_board_green");
  world().create<ui_board_green_text>(kRoomCentre, y);
}

void ui_board_green::pressed() {
  // The touch is checked against the current state, so without a ready advert, without earned
  // coins or under an overlay it does nothing, not even a sound.
  if (!coins_offer_open(gs())) return;
  sound().play(snd::press);
  start_rewarded_advert(game(), ad_reward_run_coins, 300);
}

void ui_board_green_text::create() {
  depth = kRowDepth;
  sprite = world().sprites().id_of("s_ui_board_green_text");
  image_speed = 0;
  // A random start keeps the icon's wiggle from beginning at the same point each time.
  ttt = static_cast<double>(world().rng().irandom(50));
  reload_texts();
}

void ui_board_green_text::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
}

void ui_board_green_text::draw() {
  if (!approx_eq(image_alpha, 1)) return;
  const GameState& s = gs();
  // Leaves out the `ui` test that the touch makes, so opening an overlay does not switch the text
  // behind it.
  const bool offer = s.reward == 1 && s.earn != 0;
  const double right = s.edge_r - 12;  // where a left-aligned text must end
  if (!offer) {
    draw_icon(*this, x - 140, 0);
    const double tx = x - 100;
    draw_layered(*this, tx, y, txt0, boxed_scale(*this, txt0, "text0", right - tx), HAlign::left, kGreenInk, kGrey, kWhite);
  } else {
    maybe_sweep(*this);
    draw_icon(*this, x - 160, wiggle(*this, ttt, x - 160, y));
    const double tx = x - (approx_eq(s.language, 1) ? 90 : 110);
    draw_layered(*this, tx, y, txt1, boxed_scale(*this, txt1, "text1", right - tx), HAlign::left, kGreenInk, kAmber,
                 kYellow);
  }
}

}  // namespace zv
