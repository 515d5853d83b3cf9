#pragma once
// The music boss: it fires fans of shots from its two horns, sends out two hands that
// circle and then hop about raining notes, and once its hands are gone (or it is badly
// hurt) fires a pair of slowly tracking lasers.
#include "bosses/boss_base.h"

namespace zv {

struct boss_8 : boss_mother {
  ZV_OBJECT(boss_8, boss_mother)
  double spd_blt = 8;  // speed of the fans' shots
  double cd1 = 200;    // laser period
  double cd2 = 250;    // fan period
  double ttt1 = 100;   // laser counter
  double ttt2 = 200;   // fan counter
  bool settled = false;  // the entry is over

  void create() override;
  void step() override;
  // Its attacks run here, after the shared drawing, so the aiming line shows on top.
  void draw() override;

 protected:
  const char* own_damage_sound() const override;
  const char* own_death_sound() const override;

 private:
  void fans();
  void lasers();
};

// A hand: it falls into place, circles, shakes, then hops about dropping notes before
// going home to circle again.
struct boss_8_hand : enemy_cha_mother {
  ZV_OBJECT(boss_8_hand, enemy_cha_mother)
  double ttt1 = 200;  // phase counter
  double cd1 = 400;   // circling ends 30 frames before this; the rain starts after it
  double dir = 1;     // 1 right hand, -1 left (mirrored)
  double hx = 0, hy = 0;  // home

  void create() override;
  void step() override;  // not the shared one: it never leaves by the edges
  void destroyed() override;
  void set_field(const std::string& name, double value) override;

 private:
  void rain();
  void go_home();
};

// A laser from under the boss: it grows to full length, then turns slowly after the
// plane, riding up and down with the boss but never sideways.
struct boss_8_laser : enemy_mother {
  ZV_OBJECT(boss_8_laser, enemy_mother)
  double ttt = 60;  // frames left
  double agl = 0.5; // turn rate
  void create() override;
  // Its logic runs while drawn, after the boss has moved, so it never lags behind it.
  void draw() override;
  void destroyed() override;
};

// A falling note: it unfolds and speeds up to its top speed.
struct boss_8_note : enemy_blt_mother {
  ZV_OBJECT(boss_8_note, enemy_blt_mother)
  double spd = 30;  // top speed
  void create() override;
  void step() override;
};

}  // namespace zv
