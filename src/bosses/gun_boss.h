#pragma once
// The gun boss: it strafes between side bounds firing aimed pairs from two muzzles and
// lobbing slow orbs, and every few seconds holds still, winds up and drops a spinning
// bomb that comes to rest and sprays rings of shots.
#include "bosses/boss_base.h"

namespace zv {

struct boss_1 : boss_mother {
  ZV_OBJECT(boss_1, boss_mother)
  double spd_blt = 10;  // speed of the gun's shots
  double dir2 = 1;      // sideways direction
  double dir = 270;     // aim
  double ttt1 = 0;      // gun cycle
  double ttt2 = 10;     // bomb cycle
  double cd1 = 40;      // the gun fires once the cycle is past this
  double cd2 = 300;     // the bomb drops once its cycle is past this

  void create() override;
  void step() override;

 private:
  void wind_up();
  void gun();
};

// A slow orb that picks up speed along its aim at the plane.
struct boss_1_blt : enemy_mother {
  ZV_OBJECT(boss_1_blt, enemy_mother)
  double spd_max = 6;
  void create() override;
  void step() override;
};

// The spinning bomb: armoured, it falls, brakes to rest and fires volleys of six fans
// until its lifetime is over.
struct boss_1_bomb : enemy_cha_mother {
  ZV_OBJECT(boss_1_bomb, enemy_cha_mother)
  double spin = 40;     // degrees a frame
  double tmax = 85;     // lifetime in frames
  double dir = 0;       // offset of the next volley
  double spd_blt = 8;   // speed of its shots
  void create() override;
  // Counts `ttt` up, so it runs the pieces of the shared step but not its countdown.
  void step() override;
  void draw() override { draw_self(); }
  void destroyed() override;

 private:
  void volley();
};

// How long a bomb dropped at level L lives, and how often it fires.
double gun_bomb_lifetime(double level);
double gun_bomb_period(double level);

}  // namespace zv
