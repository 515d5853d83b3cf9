#pragma once
// The laser boss: it drifts left and right, stops to charge and fire two laser beams
// that cross the whole screen below it, and sends down walls of armoured blocks that
// carry cannons.
#include "bosses/boss_base.h"

namespace zv {

struct boss_4 : boss_mother {
  ZV_OBJECT(boss_4, boss_mother)
  double dir2 = 1;    // sideways direction
  double cd = 300;    // laser cycle
  double ttt = 0;     // laser counter
  double cd2 = 200;   // wall period
  double ttt2 = 199;  // wall counter

  void create() override;
  void step() override;
  // The shared death; beams still burning start their fade.
  void destroyed() override;

 private:
  void send_wall();
  void laser_cycle();
};

// A beam: a warning glow at the muzzle, then a screen-long flickering beam, then a fade.
// It stays where it was fired.
struct boss_4_lt : enemy_mother {
  ZV_OBJECT(boss_4_lt, enemy_mother)
  double ttt = -30;
  InstanceId glow = kNoInstance;
  void create() override;
  void step() override;
};

// The glow at a beam's muzzle; it sprays sparks and light downward.
struct boss_4_hd : enemy_mother {
  ZV_OBJECT(boss_4_hd, enemy_mother)
  void create() override;
  void step() override;
};

// A falling block of the wall: bullets do nothing to it; falling out counts as an escape.
struct boss_4_block : enemy_cha_mother {
  ZV_OBJECT(boss_4_block, enemy_cha_mother)
  void create() override;
  void step() override;
};

// The cannon a block carries: an aiming one (frame 0) or a fixed triple (frame 1).
struct boss_4_cannon : enemy_mother {
  ZV_OBJECT(boss_4_cannon, enemy_mother)
  double ttt = 0;
  double lv = 0;  // half the level: the cannon opens fire that much earlier
  void create() override;
  void step() override;

 private:
  void aim_and_fire(double level);
  void fire_triple(double level);
};

// Which way a block's cannon faces, by where the wall put it.
double wall_cannon_angle(double x);

}  // namespace zv
