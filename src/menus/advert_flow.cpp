/*
 * Runs a rewarded advert from request to payment through the lasting `trg_ads` object.
 * start_rewarded_advert() records what is being paid for and asks the service to show; step() then
 * hands each gathered event to take(), which marks the reward as owed, ends the wait early or, on
 * closing, pays through pay_advert_reward(). Drawing also drives the state, since the wait before
 * the dismiss control counts down in draw_overlay(). The game state's `reward` says an advert is
 * loaded, while the object's own `reward` says a payment is owed.
 */
#include "menus/advert_flow.h"

#include "core/floating_words.h"
#include "core/screen_layout.h"
#include "core/text_draw.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "menus/advert_rewards.h"
#include "menus/house_advert.h"
#include "platform/services.h"

namespace zv {

namespace {

constexpr double kAdsDepth = -80;  // over widgets and messages, under the fade from black
constexpr double kWaitTextY = 550;
constexpr double kSpinnerY = 450;
constexpr double kVeilAlpha = 0.6;
constexpr int kMusicFadeMs = 500;
constexpr Color kShadow{64, 64, 64};

AdvertService* advert_service(Game& g) { return g.services ? g.services->adverts.get() : nullptr; }

}  // namespace

void trg_ads::create() {
  depth = kAdsDepth;
  sprite = world().sprites().id_of("s_ads_close");
  image_speed = 0;
}

void trg_ads::set_field(const std::string& name, double value) {
  if (name == "sta") sta = value;
  else if (name == "show") show = value;
  else if (name == "ttt") ttt = value;
  else if (name == "reward") reward = value;
  else if (name == "gold") gold = value;
}

void trg_ads::step() {
  // The oldest lasting object, so its step comes before every screen object's.
  if (AdvertService* ads = advert_service(game()))
    for (const AdvertEvent& e : ads->take_events()) take(e);
}

void trg_ads::take(const AdvertEvent& e) {
  switch (e.kind) {
    case AdvertEventKind::loaded:
      reward_loaded(e.value);
      break;
    case AdvertEventKind::shown:
      shown(e.value);
      break;
    case AdvertEventKind::reward:
      // A late answer to an advert already given up pays nothing.
      if (approx_eq(show, 1)) reward_result(e.value);
      break;
    case AdvertEventKind::hidden:
      // Payment comes before the sound is restored, and it hangs on the owed flag alone, not on
      // `show`.
      hidden();
      restore_advert_sound(game());
      break;
  }
}

void trg_ads::reward_loaded(int value) { gs().reward = value; }

void trg_ads::shown(int value) {
  if (value == 1) {
    ttt = kAdvertOnScreenWait;
    // Owed from here on: leaving the video early still pays.
    reward = 1;
    sound().pause_all();
  } else {
    // Nothing reached the screen, so nothing is owed and the player may leave at once.
    ttt = 0;
  }
}

void trg_ads::reward_result(int value) {
  // Any value but 1 ends the wait and leaves an already owed reward as it is.
  if (value == 1) reward = 1;
  else ttt = 0;
}

void trg_ads::hidden() {
  if (approx_eq(reward, 1)) {
    // Cleared before paying, so a second closing event finds nothing owed and pays nothing.
    reward = 0;
    pay_advert_reward(*this);
  }
  show = 0;
}

void trg_ads::dismiss() {
  show = 0;
  gold = 0;
  restore_advert_sound(game());
  // Wakes every deactivated instance, whichever screen object put it to sleep.
  world().activate_all();
  trg_words* m = float_words(world(), kRoomCentre, 500, text("text1"));
  m->ttt = 90;
}

void trg_ads::pressed() {
  // Presses during the wait are ignored; the control counts from the moment `ttt` has run out.
  if (approx_eq(show, 1) && approx_le(ttt, 0)) dismiss();
}

void trg_ads::draw() {
  draw_overlay();
  draw_service_advert();
}

void trg_ads::draw_overlay() {
  const GameState& s = gs();
  Draw& d = world().draw();
  const SpriteBank& bank = world().sprites();
  const bool waiting = approx_eq(show, 1);
  if (waiting) {
    // The shaken view is used, so the veil still covers the whole screen while the screen shakes.
    const ViewRect v = world().visible_view();
    d.rect(v.x, v.y, v.x + v.w, v.y + v.h, kBlack, kVeilAlpha, false);
  }
  if (const Sprite* border = bank.find("s_ui_border")) {
    d.sprite(*border, s.edge_l, 0, SpriteDraw{});
    SpriteDraw mirrored;
    mirrored.xscale = -1;
    d.sprite(*border, s.edge_r, 0, mirrored);
  }
  if (!waiting) return;
  if (ttt > 0) {
    // One unit goes per draw. The draw that takes `ttt` from 1 to 0 still shows the spinner, and
    // the next one shows the dismiss control.
    ttt -= 1;
    if (const Sprite* spinner = bank.find("s_ads_wait")) {
      SpriteDraw how;
      // Each picture lasts four frames: with three pictures, frame 13 gives 13 / 4 = 3, and 3 % 3
      // = 0 is the first again.
      how.frame = static_cast<int>(world().frame() / 4 % spinner->frame_count());
      d.sprite(*spinner, kRoomCentre, kSpinnerY, how);
    }
  } else {
    draw_self();
  }
  TextStyle st;
  st.font = font();
  st.color = kWhite;
  draw_text_shadowed(d, kRoomCentre, kWaitTextY, text("text0"), st, kShadow);
}

void trg_ads::draw_service_advert() {
  // An advert the service cannot show itself covers the whole screen, waiting or not.
  if (AdvertService* ads = advert_service(game())) {
    const AdvertScreen on = ads->screen();
    if (on.on_screen) draw_house_advert(*this, on);
  }
}

trg_ads* advert_controller(World& w) { return w.first<trg_ads>(); }

bool start_rewarded_advert(Game& g, int sta, double wait, double coins) {
  trg_ads* ads = advert_controller(*g.world);
  // All refusals are decided here, before anything is written, so a false return leaves the state
  // untouched.
  if (!ads || !approx_eq(g.gs.reward, 1) || approx_eq(ads->show, 1)) return false;
  g.gs.reward = 0;
  ads->sta = sta;
  ads->ttt = wait;
  ads->show = 1;
  if (sta == ad_reward_free_coins) ads->gold = coins;
  // Called last, so `sta` and `show` are in place when the resulting events are taken. With no
  // service the offer still counts as started, and the player can dismiss it once the wait ends.
  if (AdvertService* service = advert_service(g)) service->show();
  return true;
}

void restore_advert_sound(Game& g) {
  SoundGate& s = g.sound;
  s.resume_all();
  // The fight track is tried first, and just the first one found playing is faded up, over 500 ms.
  for (const char* track : {"sd_bgm_fight", "sd_bgm_boss"})
    if (s.playing(track)) {
      s.set_gain(track, 1, kMusicFadeMs);
      return;
    }
}

}  // namespace zv
