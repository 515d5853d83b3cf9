#pragma once
// The two ways to revive on the offer: pay coins, or take the revive now against a
// rewarded advert that the game-over or home screen shows later.
#include <string>

#include "core/button.h"

namespace zv {

// Pays `cost` coins, fixed when the offer opens: 500 and 100 more per 400 points.
struct bt_relive_coin : bt_mother {
  ZV_OBJECT(bt_relive_coin, bt_mother)
  double cost = 500;
  std::string txt0;  // not enough coins

  void create() override;
  void draw() override;
  void action() override;
};

// Lit and blinking while an advert is ready.
struct bt_relive_free : bt_mother {
  ZV_OBJECT(bt_relive_free, bt_mother)
  std::string txt0, txt1, txt2;  // label, no advert ready, free revive
  double ttt = 0;                // blink counter

  void create() override;
  void draw() override;
  void action() override;
};

// The coin revive's price for a run's score.
double revive_price(double score);

}  // namespace zv
