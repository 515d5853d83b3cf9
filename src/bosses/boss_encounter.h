#pragma once
// The boss encounter of every fifth stage: `trg_boss` announces the next boss of the
// cycle, releases it, times the fight against the boss's bonus time with a shrinking
// bar, drops weapon power-ups, and once no boss is left rates the fight, pays the
// bonus, may give the boss's plane, keeps the record and hands the run back.
#include <string>

#include "core/game.h"

namespace zv {

// What belongs to each boss of the cycle 1..8.
struct BossFacts {
  const char* type;      // the boss object
  const char* logo;      // its name logo
  double logo_y;         // height of the name logo
  double t_bonus;        // bonus time in frames
};
const BossFacts& boss_facts(int boss);  // boss 1..8; anything else reads as boss 1

// How a fight of T frames against a boss with bonus time `t_bonus` rates.
struct BossRating {
  int stars;            // 3, 2, 1 or 0
  const char* picture;  // the panel's picture
  const char* bonus;    // the bonus text
  double score;         // added to the run score
};
BossRating rate_boss_fight(double t, double t_bonus);

// The boss number after `boss`: 1..8 in a cycle.
int next_boss(double boss);
// `boss` itself when it is 1..8, else boss 1.
int boss_number(double boss);

// The pieces of a boss fight that the encounter and the boss rush share.
// Frames between two power-up trios during a fight.
constexpr double kPowerUpTrioPeriod = 600;
// Both logos for 90 frames (the name logo at `logo_y`) and the boss-intro sound.
void announce_boss(Game& g, int boss, double logo_y);
// The shrinking bar of the fight time against the bonus time, with its star markers.
void draw_boss_time_bar(World& w, double boss_t, double t_bonus, double t_max);
// Three weapon power-ups across the top of the playfield.
void release_power_up_trio(Game& g);
// Once the boss is gone: the score pulse, a random fraction below 1 added to `boss_t`,
// the combo reset, the posts, the boss-clear panel with its rating and score, the boss's
// plane on three stars and the record.
void boss_clear_reward(Game& g, int boss, double& boss_t, double t_bonus);

struct trg_boss : GameObject {
  ZV_OBJECT(trg_boss, GameObject)
  double start = 150;   // intro countdown
  double ttt = 0;       // frames since the boss was gone
  double boss_t = 0;    // fight time
  double t_bonus = 600;
  double t_max = 0.25;  // shrink of the time bar per frame
  double buff_t = 190;  // power-up countdown

  void create() override;
  void draw() override;

 private:
  void intro();
  void aftermath();
  void fight();
  int boss() const;
};

}  // namespace zv
