#pragma once
// Free coins on the shop screens: against a rewarded advert, at most once every three
// minutes, for an amount that grows with the upgrade levels. While the offer is ready
// the button wiggles every two seconds and throws out coins and a "+amount" tag; while
// it is not, it shows the time left.
#include <string>

#include "core/button.h"
#include "core/game.h"
#include "effects/owned_particles.h"

namespace zv {

constexpr long kFreeCoinsWaitSeconds = 180;
constexpr double kFreeCoinsAdvertWait = 300;

// 30 x floor(10 + S / 1.5), S weighing the eight upgrade levels.
double free_coins_amount(const GameState& gs);
// Seconds until the offer may be taken again; 0 once the wait is over.
long free_coins_wait_left(double last_reward, double now);

struct bt_coin_free : bt_mother {
  ZV_OBJECT(bt_coin_free, bt_mother)
  double gold = 0;   // the amount offered
  double count = 0;  // 0: the amount is worked out again at the next drawing
  double ttt = 30;   // wiggle cycle while ready
  std::string txt0;  // why a press is refused

  void create() override;
  void draw() override;
  void action() override;
  void reload_texts() override;
};

// Every free-coins button works its amount out again: a purchase has changed it.
void recount_free_coins(World& w);

// The "+amount" tag the ready button throws out.
struct tip_words_gold : GameObject {
  ZV_OBJECT(tip_words_gold, GameObject)
  double gold = 0;
  double ttt = 45;
  void create() override;
  void draw() override;
};

// One coin tossed up from the ready button, falling and fading.
struct ptc_coin_toss : GameObject {
  ZV_OBJECT(ptc_coin_toss, GameObject)
  double ttt = 0;
  OwnedParticles part;
  void create() override;
  void step() override;
  void draw() override {}
  void destroyed() override { part.release(world()); }
};

}  // namespace zv
