#pragma once
// The saw boss: it circles in place, spraying turning crosses of shots at the end of
// each firing cycle, and throws a huge armoured saw that bounces round the playfield
// and is called back.
#include "bosses/boss_base.h"

namespace zv {

struct boss_3 : boss_mother {
  ZV_OBJECT(boss_3, boss_mother)
  double spd_blt = 11;  // speed of its shots
  double dir = 1;       // spin sense, reversed every cycle
  double cd = 90;       // firing cycle
  double ttt = -15;     // below 0 while it pushes in

  void create() override;
  void step() override;

 private:
  void volley();
};

// The big saw: it sits on the boss, winds up, flies bouncing off the playfield's edges
// and is recalled. Bullets do nothing to it.
struct boss_3_saw : enemy_cha_mother {
  ZV_OBJECT(boss_3_saw, enemy_cha_mother)
  double cd = 600;  // the whole cycle in frames
  double dir = 30;  // spin, degrees a frame

  void create() override;
  void step() override;
  void draw() override { draw_self(); }
  void destroyed() override;

 private:
  void bounce();
};

// The saw's cycle at level L: held for the first part, flown until 60 frames before the end.
double saw_cycle(double level);

}  // namespace zv
