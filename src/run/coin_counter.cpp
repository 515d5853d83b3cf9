#include "run/coin_counter.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {
constexpr double kCounterDepth = ui_depth(-30);
constexpr double kScale = 1.2;
constexpr double kGapBeforeIcon = 8;

// With a card the strip's icon stands to the right: a long balance shrinks to end before it.
double balance_scale(ui_coin& c, const std::string& balance, double tx) {
  if (c.gs().card == 0) return kScale;
  const Sprite* icon = c.world().sprites().get(c.world().sprites().id_of("s_ui_card_icon"));
  const double icon_left = kCardIconX - (icon ? icon->origin_x() : 0);
  TextBox box;
  box.width = icon_left - kGapBeforeIcon - tx;
  box.height = 1e9;
  box.scale = kScale;
  box.min_scale = 0.4;
  return fit_scale(c.world().draw(), balance, c.font(), box);
}
}  // namespace

void ui_coin::create() {
  depth = kCounterDepth;
  sprite = world().sprites().id_of("s_ui_coin");
  image_speed = 0;
  ParticleType coins;
  coins.sprite = world().sprites().get(sprite);
  coins.size_min = 0.8;
  coins.size_max = 1.1;
  coins.speed_min = 5;
  coins.speed_max = 10;
  coins.heading_min = 30;
  coins.heading_max = 180;
  coins.gravity = 1;
  coins.gravity_direction = 270;
  coins.set_alpha(1, 0);
  coins.life_min = 25;
  coins.life_max = 35;
  shower.make(*this, kCounterDepth - 1, coins);
}

void ui_coin::celebrate(int n) {
  sound().play(snd::coin_counter);
  sp_ptc_debris(*this, n, kOrange, kOrange, kRed, 8);
  shower.emit(world(), x, y, n);
}

void ui_coin::step() {
  if (earn == 1) {
    earn = 0;
    celebrate(static_cast<int>(num));
  }
  // Developer key: only in a developer build, since every desktop player has a keypad.
  if (game().options.dev && world().key(Key::keypad_plus).pressed) {
    gs().gold += 10000;
    save_fields({&gs().gold});
    celebrate(10);
  }
}

void ui_coin::draw() {
  if (!opaque()) return;  // hidden with the other screen widgets
  const GameState& s = gs();
  Draw& d = world().draw();
  std::string balance = std::to_string(floor_to_int64(s.gold));
  TextStyle st;
  st.font = font();
  st.halign = HAlign::left;
  const double tx = x + 30;
  st.xscale = st.yscale = balance_scale(*this, balance, tx);
  const bool cjk = s.language == 1;
  // A shrunk number keeps its middle on the strip's text line.
  const double y = this->y + (kScale - st.yscale) * d.text_height(balance, st.font) / 2;
  if (s.card != 0) {
    st.color = kBlack;
    st.alpha = 0.3;
    d.text(tx, y + (cjk ? 4 : 6), balance, st);
    st.alpha = 1;
  }
  st.color = Color{128, 128, 128};
  d.text(tx, y + 2, balance, st);
  st.color = kWhite;
  d.text(tx, cjk ? y : y - 2, balance, st);
  draw_self();
}

}  // namespace zv
