#pragma once
// The boss rush: `trg_bsmd` runs the eight bosses one after the other, 1 to 8 and round
// again, each announced by its logos and timed against its bonus time, with the same
// rating and reward as a boss encounter of a normal run. The difficulty rises by 2 with
// every boss; rocks fall and weapon power-ups come in threes, also between bosses; no
// ordinary monsters come. The run ends only through the death hand-off.
#include "core/game.h"

namespace zv {

// Boss rush timing, in frames.
constexpr double kRushFirstIntro = 120;   // from the screen opening to the first boss
constexpr double kRushNextIntro = 150;    // from the next countdown to the next boss
constexpr double kRushLogoAt = 90;        // countdown value at which the logos come
constexpr double kRushRatingAt = 30;      // after the last boss object is gone
constexpr double kRushNextAt = 180;       // the next countdown starts
constexpr double kRushFirstPowerUps = 190;
constexpr double kRushLevelStep = 2;      // game-state `level` per boss
constexpr double kRushLargeRockHp = 25;

struct trg_bsmd : GameObject {
  ZV_OBJECT(trg_bsmd, GameObject)
  double start = kRushFirstIntro;  // countdown to the next boss
  double ttt = 0;                  // frames since the last boss was gone
  double boss_t = 0;               // fight time of the current boss
  double t_bonus = 600;            // its bonus time
  double t_max = 0.25;             // shrink of the time bar per frame
  double buff_t = kRushFirstPowerUps;
  double t_rock = 0;

  void create() override;
  void draw() override;

 private:
  void boss_sequence();
  void between_bosses();
  void power_ups();
};

}  // namespace zv
