#pragma once
// The queen: she drifts between side bounds, now and then holds still to spray a cloud
// of small shootable balls below her, and launches saw blades that circle in from above
// before flying off straight.
#include "bosses/boss_base.h"

namespace zv {

struct boss_2 : boss_mother {
  ZV_OBJECT(boss_2, boss_mother)
  double dir2 = 1;    // sideways direction
  double cd1 = 250;   // saw period
  double cd2 = 300;   // spray period
  double ttt1 = 0;    // saw counter
  double ttt2 = 260;  // spray counter
  double lv = 0;      // level div 10: a spray frame makes 1 to lv balls (at least 1)

  void create() override;
  void step() override;

 protected:
  const char* own_damage_sound() const override;
  const char* own_death_sound() const override;

 private:
  void spray();
  void launch_saw();
};

// A small ball of the spray: it bursts out, brakes to a cruise and grows to its size.
// Shooting or ramming it gives nothing.
struct boss_2_ball : enemy_cha_mother {
  ZV_OBJECT(boss_2_ball, enemy_cha_mother)
  double size = 0.7;  // final scale
  double spd = 2;     // cruise speed
  void create() override;
  void draw() override;
  void destroyed() override;
};

// A saw blade that circles for its homing time, growing, then flies straight off.
struct boss_2_saw : enemy_mother {
  ZV_OBJECT(boss_2_saw, enemy_mother)
  double turn = 5;  // degrees a frame, its sign the sense of the circle
  double ttt = 0;   // homing frames left
  void create() override;
  void draw() override;  // its logic runs while it is drawn
  void destroyed() override;
};

// The blade's after-image, fading out over three frames.
struct boss_2_saw_shadow : GameObject {
  ZV_OBJECT(boss_2_saw_shadow, GameObject)
  double ttt = 3;
  void create() override;
  void draw() override;
};

// How many balls a spray frame makes at most at level L.
int queen_balls_max(double level);

}  // namespace zv
