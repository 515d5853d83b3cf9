#pragma once
// The first-launch tutorial: a scripted mini-run on a plane that cannot die in practice.
// Ten steps, each introduced by a line of text and each waiting until what came before is
// cleared: coins, a power-up, a wave of small monsters, bat swarms, a crossbow, a bee, a
// laser pair, a rock shower and a last rain of coins. Then home, with the guided tips.
#include <string>

#include "core/game.h"
#include "core/floating_words.h"

namespace zv {

// Tutorial steps run 0 to 9; the last hands over to the home screen.
constexpr double kTutorialLastStep = 9;

struct trg_new : GameObject {
  ZV_OBJECT(trg_new, GameObject)
  double mode = 0;    // step, 0 to 9
  double ttt = 0;     // frames into the step
  double t_rock = 0;  // frames until a background rock may come
  double level_1_before = 0, level_5_before = 0;  // the upgrade levels the tutorial lends over

  void create() override;
  void step() override;
  void draw() override {}

 private:
  trg_words_new* message(int key, double y, double rise, double life);
  void coin_rain(int n0, int n1, int n2, double depth);
  void background_rocks();
  void rock_shower();
  void wave();
  void laser_pair();
  void finish();
};

// A finger that circles near the plane until the player first touches the screen, then
// fades out in a second.
struct tips_finger : GameObject {
  ZV_OBJECT(tips_finger, GameObject)
  double ttt = -1;  // -1 until the first touch, then frames of fading left
  void create() override;
  void step() override;
};

// Run when the tutorial is set up and when the guided tips start and end. The achievements
// keep nothing for these moments, so it does nothing.
void sp_ach_new(Game& g);

}  // namespace zv
