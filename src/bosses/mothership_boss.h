#pragma once
// The mothership: it strafes fast between wide side bounds sweeping a pair of guns, and
// every few seconds holds still for a special attack, alternating a fan of proximity
// mines that slide apart and a pair of homing escort fighters.
#include <string>

#include "bosses/boss_base.h"

namespace zv {

struct boss_5 : boss_mother {
  ZV_OBJECT(boss_5, boss_mother)
  double bomb = 5, bomb_max = 5;  // mines still to drop in this drop; mines per drop
  double dir2 = 1;                // sideways direction
  double dir = 0, agl = 1;        // gun sweep angle and its step a frame
  double spd_blt = 11;            // gun shot speed
  double cd1 = 30;                // the guns fire once their counter is past this
  double cd2 = 300;               // special-attack period
  double mode = 0;                // next special: 0 mines, 1 fighters
  double ttt1 = 0, ttt2 = 50;     // gun counter; special counter

  void create() override;
  void step() override;

 private:
  void special();
  void drop_mine();
  void launch_fighters();
  void guns();
};

// An escort fighter: it turns towards the plane, pushes along its heading and fires
// short bursts; it never leaves by the edges and lives as long as its mothership.
struct boss_5_mini : enemy_cha_mother {
  ZV_OBJECT(boss_5_mini, enemy_cha_mother)
  double spd_max = 11;  // top speed
  double agl = 270;     // heading
  double spd_blt = 20;  // shot speed
  void create() override;
  void step() override;
  void draw() override;  // no hit flash, no health bar
  void destroyed() override;
  void set_field(const std::string& name, double value) override;
};

// A proximity mine: it falls in, slides apart from the others, drifts down armed and
// blows up 20 frames after the plane comes near.
struct boss_5_bomb : enemy_cha_mother {
  ZV_OBJECT(boss_5_bomb, enemy_cha_mother)
  double spd = 1;   // drift speed
  double ttt2 = 0;  // pulse radius once triggered
  // ttt: -1 armed, then frames since it was triggered.
  void create() override;
  void step() override;
  void draw() override;  // its states run while it is drawn
  void destroyed() override;

 private:
  void draw_armed_look();
};

// Mines a drop releases at level L, less one (the drop counts down to 0 inclusive).
double mothership_mines_per_drop(double level);
// The sideways speed of the mine dropped with `bomb` left, the mothership at x.
double mothership_mine_speed(double bomb, double bomb_max, double x);

// The mine's reach: it triggers when the plane is this near and shows a wider ring.
constexpr double kMineTrigger = 160;
constexpr double kMineDanger = 180;

}  // namespace zv
