#pragma once
// The skull family: a spinning body of bone under a head that does not turn. The head
// hurts the plane on contact but cannot be shot, and goes with its body.
#include "enemies/monster_roster.h"

namespace zv {

// The head overlay: armoured, no hit points, no logic; its skull carries it.
struct pl_skull_head : enemy_mother {
  ZV_OBJECT(pl_skull_head, enemy_mother)
  void create() override;
};

// What the three skulls share: the head, the spin and the slow fall.
struct skull_body : roster_big {
  double dir = 0;                   // spin in degrees per frame, and the volleys' offset
  InstanceId ins_s = kNoInstance;  // the head overlay

  void draw() override;
  void destroyed() override;

 protected:
  void create_skull(const char* picture, double first_ttt, double shot_speed, double spin);
  // The shared step and the entry; false when the body is gone. `window` is the countdown
  // from which it fires (after the entry), spinning `spin_factor` times faster.
  bool begin_frame(double window, double spin_factor, bool& firing);
  void end_frame();
  void shoot(double direction);

 private:
  void carry_head();
};

// A spiral stream along its spin, reversing after each burst.
struct pl_skull : skull_body {
  ZV_OBJECT(pl_skull, skull_body)
  void create() override;
  void step() override;
};

// Four fans at once, three times a burst, each turned 45 degrees on.
struct pl_skull2 : skull_body {
  ZV_OBJECT(pl_skull2, skull_body)
  void create() override;
  void step() override;
};

// Rotating rings of six.
struct pl_skull3 : skull_body {
  ZV_OBJECT(pl_skull3, skull_body)
  void create() override;
  void step() override;
};

}  // namespace zv
