/*
 * Runs the free-coins button, whose picture frame is also its state: 0 is waiting, 1 is ready. The
 * drawing moves it between the two from the time left and the advert's readiness, and a press
 * starts an advert only in the ready state. The amount is cached in `gold` until someone sets
 * `count` to 0, and the same figure goes to the advert and to the flying tag. Tag and coins are
 * separate objects that end themselves.
 */
#include "menus/free_coins.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "menus/gift_box.h"
#include "platform/device_facts.h"

namespace zv {

namespace {

constexpr double kWiggleCycle = 60;
constexpr double kWiggleFrames = 8;
constexpr double kWiggleTilt = 6;
constexpr int kCoinTossLife = 40;
constexpr double kCoinPixels = 5;  // the coin picture is drawn at the play objects' 5x

double now_of(const GameObject& o) { return o.game().device ? o.game().device->now() : 0; }

}  // namespace

double free_coins_amount(const GameState& gs) {
  const auto& l = gs.upgrade_level;
  const double s = 0.6 * (l[0] + l[1]) + 0.4 * (l[2] + l[4] + l[5] + l[7]) + 1.0 * (l[3] + l[6]);
  return 30 * std::floor(10 + s / 1.5 + kTolerance);
}

// If 50 seconds have passed, 130 are left.
long free_coins_wait_left(double last_reward, double now) {
  const long passed = seconds_between(last_reward, now);
  return passed >= kFreeCoinsWaitSeconds ? 0 : kFreeCoinsWaitSeconds - passed;
}

void recount_free_coins(World& w) {
  w.each<bt_coin_free>([](bt_coin_free& b) { b.count = 0; });
}

void bt_coin_free::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_coin_free");
  image_speed = 0;
  image_index = 0;
  reload_texts();
}

void bt_coin_free::reload_texts() { txt0 = game().text("bt_relive_free", "text1"); }

void bt_coin_free::action() {
  Game& g = game();
  // The advert is asked for only in the ready state. If it does not start, the press falls through
  // to the same refusal as during the wait.
  if (!approx_eq(image_index, 0) && start_rewarded_advert(g, ad_reward_free_coins, kFreeCoinsAdvertWait, gold)) {
    // The advert covers the screen before the finger lifts: the button comes up now.
    y -= kButtonSink;
    press = 0;
    touch = -1;
    image_index = 0;
    return;
  }
  shake = 12;
  float_words(world(), kRoomCentre, 500, txt0);
  sound().play(snd::refuse);
}

void bt_coin_free::draw() {
  World& w = world();
  const GameState& s = gs();
  if (approx_eq(count, 0)) {
    gold = free_coins_amount(s);
    count = 1;
  }
  const long left = free_coins_wait_left(s.free_coin_timer, now_of(*this));
  const bool advert = approx_eq(s.reward, 1);
  // The ready look needs both the wait to be over and an advert. With the wait over but no advert,
  // the button stays in frame 0 and shows no time.
  if (approx_eq(image_index, 0)) {
    draw_self();
    if (left == 0 && advert) {
      image_index = 1;
    } else if (left > 0) {
      TextStyle st;
      st.font = font();
      st.xscale = st.yscale = 0.5;
      st.alpha = image_alpha;
      w.draw().text(x, y + 45, gift_wait_text(left), st);
    }
    return;
  }
  // The change shows from the next drawing on; this one still finishes as ready.
  if (left > 0 || !advert) image_index = 0;
  // From 60 the button stays still down to 8 and wiggles at 7 to 0, eight drawings, before the
  // cycle starts again. The first cycle starts at 30, so the first wiggle comes sooner.
  if (approx_eq(ttt, 0)) {
    ttt = kWiggleCycle;
    draw_self();
    return;
  }
  ttt -= 1;
  if (!(ttt < kWiggleFrames)) {
    draw_self();
    return;
  }
  const Sprite* pic = w.sprites().get(sprite);
  if (pic) {
    SpriteDraw how;
    how.frame = 1;
    // Odd counts tilt one way and even ones the other, so the tilt flips at each drawing.
    how.angle = static_cast<long long>(ttt) % 2 == 1 ? kWiggleTilt : -kWiggleTilt;
    how.xscale = image_xscale;
    how.yscale = image_yscale;
    how.alpha = image_alpha;
    w.draw().sprite(*pic, x, y, how);
  }
  // An open panel or card reveal has the player's eyes: no coins fly over it.
  if (!approx_eq(s.ui, 0)) return;
  // The tag leaves once, on the first wiggle frame at 7, while a coin leaves on each of the eight.
  if (approx_eq(ttt, kWiggleFrames - 1)) w.create<tip_words_gold>(x - 30, y - 35)->gold = gold;
  w.create<ptc_coin_toss>(x, y - 27);
}

void tip_words_gold::create() {
  sprite = world().sprites().id_of("s_tip_words_gold");
  image_speed = 0;
  image_xscale = image_yscale = 0.7;
  depth = ui_depth(-22);
}

void tip_words_gold::draw() {
  if (ttt <= 0) {
    destroy();
    return;
  }
  // Fully opaque down to 15, then fading over the last frames: at 3 the alpha is 0.2.
  image_alpha = std::min(1.0, ttt / 15);
  draw_self();
  TextStyle st;
  st.font = font();
  st.halign = HAlign::left;
  st.xscale = st.yscale = 0.5;
  st.alpha = image_alpha;
  world().draw().text(x + 12, y + 1, "+" + std::to_string(static_cast<long long>(std::llround(gold))), st);
  y -= 1;
  ttt -= 1;
}

void ptc_coin_toss::create() {
  depth = ui_depth(-21);
  ParticleType t;
  t.sprite = world().sprites().get(world().sprites().id_of("s_coin"));
  t.size_min = 0.5 * kCoinPixels;
  t.size_max = 0.7 * kCoinPixels;
  t.set_alpha(1, 1, 0);
  t.gravity = 1;
  t.gravity_direction = 270;
  t.life_min = t.life_max = kCoinTossLife;
  // Half of the coins fly wide and slow, the other half steeper and faster, so the tosses do not
  // look alike.
  if (world().rng().irandom(1) == 0) {
    t.heading_min = 40;
    t.heading_max = 140;
    t.speed_min = 4;
    t.speed_max = 9;
  } else {
    t.heading_min = 60;
    t.heading_max = 120;
    t.speed_min = 7;
    t.speed_max = 12;
  }
  part.make(*this, depth, t);
}

void ptc_coin_toss::step() {
  ttt += 1;
  if (ttt == 1) part.emit(world(), x, y, 1);
  // Outlives its single coin, which is emitted at step 1 and lives 40 frames, because destroying
  // this object releases the particles.
  if (ttt > kCoinTossLife) destroy();
}

}  // namespace zv
