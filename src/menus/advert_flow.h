#pragma once
// The rewarded-advert controller: one instance from start-up to the end of the process,
// on every screen. It takes the advert service's events, remembers which reward the
// advert now showing pays for, pays it when the advert closes, covers the screen with a
// waiting overlay while an advert is expected (with a dismiss control once the wait is
// over) and draws the playfield's two side borders.
//
// A screen that offers a reward starts the advert with start_rewarded_advert(), or does
// the same steps itself: game-state `reward` := 0; on trg_ads `sta`, `ttt` (the wait),
// `show` := 1 and, for free coins, `gold`; then the service's show().
#include "core/game.h"

namespace zv {

struct AdvertEvent;

// Values of trg_ads::sta: what the advert now showing pays for.
enum AdvertRewardState : int {
  ad_reward_none = 0,
  ad_reward_card = 1,         // the bonus card lasts three times as long
  ad_reward_free_revive = 2,  // settles the free revive already granted
  ad_reward_free_coins = 3,   // trg_ads::gold coins
  ad_reward_run_coins = 4,    // the last run's earnings once more
  ad_reward_gift_box = 5,     // the gift box is ready at once
  ad_reward_level_start = 6,  // a run at the level the caller has set up
};

// Frames before the dismiss control shows once an advert is on screen.
constexpr double kAdvertOnScreenWait = 2700;

struct trg_ads : GameObject {
  ZV_OBJECT(trg_ads, GameObject)
  double sta = 0;     // reward state (AdvertRewardState)
  double show = 0;    // 1 from the request until the advert closes or is dismissed
  double ttt = 0;     // frames left before the dismiss control is drawn
  double reward = 0;  // 1 once the current advert's reward is owed (not game-state `reward`)
  double gold = 0;    // coins paid in the free-coins state

  void create() override;
  void step() override;  // takes the events the service has gathered since the last frame
  void draw() override;
  void draw_overlay();         // the side borders, and the wait for an advert
  void draw_service_advert();  // an advert the game draws for its service
  void pressed() override;  // on the dismiss control
  void set_field(const std::string& name, double value) override;

  // The service's events, one by one.
  void take(const AdvertEvent& e);
  void reward_loaded(int value);
  void shown(int value);
  void reward_result(int value);
  void hidden();
  // The player gives up waiting: nothing is paid.
  void dismiss();
};

// The controller, or null while it does not exist.
trg_ads* advert_controller(World& w);

// Starts a rewarded advert paying `sta`, with `wait` frames before the dismiss control
// (and `coins` for the free-coins state). Only while game-state `reward` is 1, which it
// clears, so one loaded advert starts one offer, and not while another advert is still
// awaited, whose reward it would take over. False, with nothing changed, otherwise.
bool start_rewarded_advert(Game& g, int sta, double wait, double coins = 0);

// After the advert closes or is given up: all sound resumes and the music playing is
// brought back to full volume.
void restore_advert_sound(Game& g);

}  // namespace zv
