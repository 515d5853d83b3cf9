/*
 * Presents the bonus card and its two buttons, one to take it and one to triple its time by
 * watching an advert. The card is driven from draw(): it grows while rising, then circles and
 * waits, and after take() it shrinks away, stamps the time and restarts the card strip of the
 * current screen. `move` separates waiting (-1) from leaving (0). The advert payment reaches these
 * objects through set_field(), setting `up` on the card and `get` on the advert button.
 */
#include "menus/bonus_card.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/widget_depth.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/plane_effects.h"
#include "engine/numbers.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "menus/card_strip.h"
#include "menus/game_over_screen.h"
#include "menus/home_screen.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

constexpr double kCardDepth = ui_depth(-42);  // over the gift box
constexpr double kCardButtonDepth = ui_depth(-41);  // over the dimming of the open layer
constexpr int kSparks = 40;
constexpr Color kLabelShadow{204, 74, 34}, kSilver{192, 192, 192};

void sparks(World& w, double x, double y) { sp_ptc_debris_laser(w, kSparks, kYellow, kOrange, kRed, 0, 359, x, y); }

// Three copies of a caption, the lowest first.
void caption(GameObject& b, double scale, const std::string& t, const double ys[3], const Color cs[3]) {
  TextStyle st;
  st.font = b.font();
  st.xscale = st.yscale = scale;
  Draw& d = b.world().draw();
  // Counting down draws entry 0 last, which puts the face of the caption over its two shadows.
  for (int i = 2; i >= 0; --i) {
    st.color = cs[i];
    d.text(b.x, b.y + ys[i], t, st);
  }
}

}  // namespace

std::string card_picture(double card) {
  const long k = std::lround(card);
  // Cards 1 to 5 use pictures 0 to 4, so card 3 gives "s_ui_card2"; any other number falls back to
  // picture 0.
  return "s_ui_card" + std::to_string(k >= 1 && k <= 5 ? k - 1 : 0);
}

void ui_card::create() {
  depth = kCardDepth;
  sprite = world().sprites().id_of(card_picture(gs().card));
  image_speed = 0;
  // A tenth of the starting height, used by leave() as the rise per draw: a card created at y =
  // 800 leaves at 80 units a draw.
  step_ = y / 10;
  image_xscale = image_yscale = 0;
  move = -1;
  up = ttt = size = 0;
  sparks(world(), x, y - 50);
}

void ui_card::set_field(const std::string& name, double value) {
  if (name == "up") up = value;
}

// Twenty additions of 0.05 may not sum to exactly 1, so the comparison needs its tolerance.
bool ui_card::grown() const { return approx_ge(size, 1); }

void ui_card::pressed() {
  if (move < 0 && grown()) take();
}

void ui_card::take() {
  World& w = world();
  // The card and its button can both get here, so a second call must not restart the exit.
  if (move >= 0) return;
  move = 0;
  sound().play(snd::confirm);
  w.each<bt_card_get>([](bt_card_get& b) { b.destroy(); });
  w.each<bt_card_x2>([](bt_card_x2& b) { b.destroy(); });
}

void ui_card::draw() {
  draw_self();
  if (move < 0) {
    ttt += 1;
    if (!grown()) grow();
    else circle();
    draw_duration();
  } else {
    leave();
  }
}

void ui_card::grow() {
  GameState& s = gs();
  size += 0.05;
  y -= 10;
  image_yscale = size;
  // The width factor runs 0.5, 0, -0.5, 1 as `ttt` goes 1, 2, 3, 4, which makes the card seem to
  // spin about its upright axis. Growing takes 20 draws and lifts the card 200 units.
  image_xscale = size * (2 - std::fmod(ttt, 4)) / 2;
  if (!grown()) return;
  set_speed(2);
  image_xscale = 1;
  // The plain bonus is stored and saved as soon as the card is full size, before any button
  // exists. A later advert payment can then raise it to 3 without being overwritten here.
  s.card_bonus = 1;
  save_fields({&s.card_bonus});
  const double by = world().room() == room_over ? 720 : 870;
  world().create<bt_card_get>(kRoomCentre - 100, by);
  world().create<bt_card_x2>(kRoomCentre + 100, by);
}

void ui_card::circle() {
  // The steady turn bends the speed set in grow() into a closed path, so the card hovers instead
  // of drifting off.
  set_direction(direction() - 2);
  if (up > 0) celebrate();
}

void ui_card::celebrate() {
  World& w = world();
  up -= 1;
  // With `up` set to 30, the thirtieth draw lands here. Setting it to exactly 0 lets
  // draw_duration(), called later in the same draw, switch its label together with the fanfare.
  if (approx_eq(up, 0) || up < 0) {
    up = 0;
    sparks(w, x, y + 156);
    sound().play(snd::reward_fanfare);
  }
  Random& r = w.rng();
  // A nonzero result skips the streak, so streaks appear on some draws only.
  if (r.irandom(1) != 0) return;
  const double sx = x - 150 + r.random(300), sy = y + 157 + r.random(100);
  ptc_debris_lt* e = sp_streak(w, sx, sy, 90, 10, 25, -0.1);
  e->num = 2;
  if (ParticleType* t = e->part.type(w)) t->set_color(kYellow, kYellow, kDarkGreen);
}

void ui_card::draw_duration() {
  const GameState& s = gs();
  // The longer time shows only when the bonus is not 1 and the celebration is over. After an
  // advert `card_bonus` is already 3, yet the label stays at 5:00 until `up` reaches 0.
  const bool doubled = !(approx_eq(s.card_bonus, 1) || !approx_eq(up, 0));
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 1.2;
  const double drop = approx_eq(s.language, 1) ? 2 : 5;
  const std::string label = doubled ? "15:00" : "5:00";
  Draw& d = world().draw();
  st.color = doubled ? kLabelShadow : kGrey;
  d.text(x + 22, y + 158 + drop, label, st);
  st.color = doubled ? kYellow : kWhite;
  d.text(x + 22, y + 158, label, st);
}

void ui_card::leave() {
  GameState& s = gs();
  y -= step_;
  size -= 0.1;
  // Tests the width set by the previous draw. From full size, ten draws of 0.1 bring it to zero,
  // and the next one ends the card.
  if (approx_eq(image_xscale, 0)) {
    // The object stays in memory until the end of the frame, so the rest of this branch may still
    // use its members.
    destroy();
    Game& g = game();
    s.card_t = g.device ? g.device->now() : 0;
    save_fields({&s.card_t, &s.card});
    s.ui = 0;
    World& w = world();
    if (w.room() == room_over) {
      if (trg_over* c = w.first<trg_over>()) restart_card_strip(*c, c->ttt);
    } else if (w.room() == room_home) {
      if (trg_ui* c = w.first<trg_ui>()) restart_card_strip(*c, c->ttt);
    }
    return;
  }
  // Clamped at zero, since a negative scale would mirror the card and miss the test above.
  image_xscale = image_yscale = size < 0 ? 0 : size;
}

void bt_card_get::create() {
  bt_mother::create();
  depth = kCardButtonDepth;
  mode = 1;
  sprite = world().sprites().id_of("s_bt_card_get");
  image_speed = 0;
  txt0 = text("text0");
}

void bt_card_get::action() {
  // The card may already be gone; if it is, the press has no effect.
  if (ui_card* card = world().first<ui_card>()) card->take();
}

void bt_card_get::draw() {
  draw_self();
  const bool cjk = approx_eq(gs().language, 1);
  const double ys[3] = {25, cjk ? 27.0 : 29.0, cjk ? 29.0 : 33.0};
  const double cjk_ys[3] = {27, 29, 31};
  const Color cs[3] = {{255, 255, 29}, {244, 165, 8}, {47, 187, 66}};
  caption(*this, 1, txt0, cjk ? cjk_ys : ys, cs);
}

void bt_card_x2::create() {
  bt_mother::create();
  depth = kCardButtonDepth;
  mode = 1;
  sprite = world().sprites().id_of("s_bt_card_x2");
  image_speed = 0;
  image_index = 0;
  get = ttt = 0;
  txt0 = text("text0");
  txt1 = text("text1");
}

void bt_card_x2::set_field(const std::string& name, double value) {
  if (name == "get") get = value;
}

void bt_card_x2::draw() {
  if (approx_eq(gs().reward, 1) && approx_eq(get, 0)) {
    ttt += 1;
    // The picture alternates between 1 and 2 every 11 draws: `ttt` 1 to 10 gives 1, 11 to 21 gives
    // 2, 22 gives 1 again. Both are above 0.5, the mark that action() reads as an advert on offer.
    image_index = 1 + static_cast<long>(std::floor(ttt / 11)) % 2;
  } else {
    image_index = 0;
  }
  draw_self();
  const bool cjk = approx_eq(gs().language, 1);
  const bool lit = image_index > 0.5;
  const Color cs[3] = {kWhite, lit ? Color{243, 154, 79} : kSilver, lit ? Color{220, 105, 37} : kGrey};
  const double ys[3] = {25, 29, 33}, cjk_ys[3] = {28, 29, 30};
  caption(*this, cjk ? 0.9 : 1, txt1, cjk ? cjk_ys : ys, cs);
}

void bt_card_x2::action() {
  if (image_index > 0.5) {
    // The button shows released at once; the advert controller clears `reward`.
    y -= kButtonSink;
    press = 0;
    touch = -1;
    // Dimmed at once, so another press before the next draw is refused.
    image_index = 0;
    // A refused start clears the loaded flag here, as a successful one does itself, so the button
    // stays dim until an advert is reported loaded again. The wait is 300 frames, 10 seconds at 30
    // a second.
    if (!start_rewarded_advert(game(), ad_reward_card, 300)) gs().reward = 0;
    return;
  }
  // No advert is on offer, or this card was already extended: the button shakes and says so
  // instead.
  shake = 12;
  float_words(world(), kRoomCentre, 500, txt0);
  sound().play(snd::refuse);
}

}  // namespace zv
