#pragma once
// The normal-mode run: `trg_game` sets the run up and then, once per frame in its
// draw (after every step), keeps the stage clock, raises the level, releases
// monsters, rocks and power-ups, starts a boss encounter every fifth stage, draws
// the score display and hands the plane's death over.
#include <string>

#include "core/game.h"

namespace zv {

struct trg_game : GameObject {
  ZV_OBJECT(trg_game, GameObject)
  double ttt = 299;     // stage clock
  double mode = 0;      // wave mode of the stage, 0..8
  double t_rock = 0;    // rock timer
  double buff_t = 450;  // power-up timer
  std::string txt0, txt1;

  void create() override;
  void draw() override;

 private:
  void power_ups();
  void monster_spawns();
  void wave();
  void stage_clock();
};

// The difficulty level of stage counter `up`.
double level_for_stage(double up);
// Where monsters enter: the top band.
void top_band(World& w, double& x, double& y);

}  // namespace zv
