/*
 * Carries out the payment for the advert that has just closed, chosen by the controller's `sta`.
 * Each pay function changes the game state, and those that touch lasting values save exactly those
 * fields; most also give feedback with a sound, rising words, sparks or a spray of coins. The card
 * and its button are reached by type name through set_field(), so this code needs no knowledge of
 * their classes.
 */
#include "menus/advert_rewards.h"

#include <cmath>
#include <string>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/advert_flow.h"
#include "platform/device_facts.h"
#include "progression/shop_button.h"
#include "run/coin_counter.h"

namespace zv {

namespace {

constexpr int kSparks = 40;
constexpr double kSparkSpeed = 25;
constexpr double kFreeCoinSpray = 8;

const NamedType kCard("ui_card"), kCardButton("bt_card_x2");

// The tolerance keeps a sum that a rounding error left just under 300 from printing as 299; a true
// fraction such as 299.7 is still cut to 299.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v + kTolerance))); }

// A reward message: 90 frames, rising one unit a frame.
trg_words* reward_words(trg_ads& ads, double y, const std::string& text) {
  trg_words* m = float_words(ads.world(), kRoomCentre, y, text);
  m->ttt = 90;
  m->spd = 1;
  return m;
}

void sparks_at(const Instance& at) { sp_ptc_debris(at, kSparks, kYellow, kOrange, kRed, kSparkSpeed); }

// Sets a field on every instance of a type that may not be in the game yet.
void set_on_all(World& w, const NamedType& type, const char* field, double value) {
  const TypeDesc* t = type.get();
  if (!t) return;
  // each_instance() also visits deactivated instances, so activity is tested here. The GameObject
  // test must come before the cast, which does no checking of its own.
  w.each_instance([&](Instance& i) {
    if (i.active() && i.is_kind_of(*t) && i.is_kind_of(GameObject::desc))
      static_cast<GameObject&>(i).set_field(field, value);
  });
}

void spray_coins(World& w, double n) {
  if (n < 1) return;
  // The spray is only for show: the gold is added by the caller, so a screen without a counter
  // loses nothing.
  if (ui_coin* counter = w.first<ui_coin>()) {
    counter->earn = 1;
    counter->num = n;
  }
}

void coins_paid(trg_ads& ads, double amount) {
  reward_words(ads, 500, ads.text("text3") + whole(amount));
}

void pay_card(trg_ads& ads) {
  GameState& s = ads.gs();
  ads.sound().play(snd::buff_machine_gun);
  s.card_bonus = 3;
  ads.save_fields({&s.card_bonus});
  // Starts the card's 30-draw celebration, while `get` = 1 stops the button from offering the
  // advert again.
  set_on_all(ads.world(), kCard, "up", 30);
  set_on_all(ads.world(), kCardButton, "get", 1);
  sparks_at(*reward_words(ads, 300, ads.text("text2")));
}

void pay_free_coins(trg_ads& ads) {
  GameState& s = ads.gs();
  Game& g = ads.game();
  s.gold += ads.gold;
  s.free_coin_timer = g.device ? g.device->now() : 0;
  // Comes after the gold is added, so the shop entries are checked against the new balance.
  recheck_shop_entries(ads.world());
  coins_paid(ads, ads.gold);
  spray_coins(ads.world(), kFreeCoinSpray);
  ads.save_fields({&s.gold, &s.free_coin_timer});
  ads.sound().play(snd::coin_get);
}

void pay_run_coins(trg_ads& ads) {
  GameState& s = ads.gs();
  s.gold += s.earn;
  // One coin flies per full hundred: earnings of 250 send 2, and less than 100 sends none.
  spray_coins(ads.world(), std::floor(s.earn / 100 + kTolerance));
  ads.save_fields({&s.gold});
  ads.sound().play(snd::coin_get);
  coins_paid(ads, s.earn);
  // Cleared last, because the spray and the message above still read it. Once it is zero, a
  // repeated payment would add nothing.
  s.earn = 0;
}

void pay_gift_box(trg_ads& ads) {
  GameState& s = ads.gs();
  s.prize = 0;
  ads.save_fields({&s.prize});
  ads.sound().play(snd::reward_fanfare);
  sparks_at(*reward_words(ads, 500, ads.text("text4")));
}

void pay_level_start(trg_ads& ads) {
  GameState& s = ads.gs();
  Game& g = ads.game();
  s.ui = 0;
  // The change of screen waits for the end of the frame, so the lines below still run on the old
  // one.
  ads.world().goto_room(room_game);
  ads.sound().play(snd::run_start);
  // The caption's key is 100 plus the boss number: boss 3 reads "text103".
  std::string name = g.text("mother_lv_choose", "text" + whole(100 + s.boss));
  // Shown on the run screen, so it must outlive the change of screen.
  float_words(ads.world(), kRoomCentre, 300, name)->persistent = true;
}

}  // namespace

void pay_advert_reward(trg_ads& ads) {
  // `sta` is a double, so it is rounded to the nearest state. No reward and unknown values pay
  // nothing.
  switch (static_cast<int>(std::lround(ads.sta))) {
    case ad_reward_card: pay_card(ads); break;
    case ad_reward_free_revive: ads.gs().free_re = 0; break;
    case ad_reward_free_coins: pay_free_coins(ads); break;
    case ad_reward_run_coins: pay_run_coins(ads); break;
    case ad_reward_gift_box: pay_gift_box(ads); break;
    case ad_reward_level_start: pay_level_start(ads); break;
    default: break;
  }
}

}  // namespace zv
