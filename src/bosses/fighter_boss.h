#pragma once
// The fighter: it slides from side to side sweeping a pair of guns, carries a turret
// that aims crossbow bolts at the plane, and now and then drops an energy bomb that
// calls in every one of its shots on screen, charges and sprays them back out.
#include "bosses/boss_base.h"

namespace zv {

struct boss_7 : boss_mother {
  ZV_OBJECT(boss_7, boss_mother)
  double spd1 = 0;     // sideways speed
  double dir2 = 1;     // sideways direction
  double spd_blt = 8;  // speed of the guns' shots
  double dir = 0;      // gun sweep angle
  double agl = 1;      // sweep sense
  double spd = 0;      // sweep speed
  double ttt = 0;      // gun counter
  double ttt2 = 0;     // bomb counter
  double cd2 = 600;    // bomb period
  double cd = 90;      // gun cycle

  void create() override;
  void step() override;

 private:
  void sweep();
  void guns();
};

// A shot of the guns. Free until a bomb summons it (`ttt` from -1 to 0): then it stops,
// waits, and homes into the bomb, feeding its power.
struct boss_7_blt : enemy_mother {
  ZV_OBJECT(boss_7_blt, enemy_mother)
  double ttt = -1;
  double spd = 10;  // homing top speed
  void create() override;
  void step() override;
  void destroyed() override;
};

// The energy bomb: sturdy, it falls and brakes to rest, charges, sprays one volley per
// unit of power it was fed and bursts into a ring when spent or shot down.
struct boss_7_bomb : enemy_cha_mother {
  ZV_OBJECT(boss_7_bomb, enemy_cha_mother)
  double pow = 0;       // shots fed to it, each worth a few volleys
  double dir = 0;       // spin, degrees a frame
  double lv = 1;        // a volley makes 1 to 1 + floor(lv) shots
  double spd_ring = 6;  // speed of the ring's shots
  double spd_range = 4; // a volley shot flies at 6 plus up to floor of this
  void create() override;
  void step() override;  // not the shared one: blasts leave it whole
  void destroyed() override;

 private:
  void spray();
};

// The turret under the fighter: it tracks the plane and fires crossbow bolts.
struct boss_7_gun : enemy_mother {
  ZV_OBJECT(boss_7_gun, enemy_mother)
  double agl = 5;  // turn rate
  double ttt = 0;
  double lv = 90;  // it fires on multiples of 10 above this, up to 100
  void create() override;
  void step() override;
  void draw() override;
};

// What one summoned shot adds to a bomb's power at level L.
double fighter_shot_power(double level);
// Bolts the turret fires per 100-frame cycle at level L.
int fighter_turret_bolts(double level);

}  // namespace zv
