#pragma once
// The laser pair: two emitters that fall together at the playfield's side edges with a
// beam between them. Losing either emitter ends the pair, and the beam goes with its
// left emitter.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

// An emitter. The run mirrors the left one (horizontal scale -5).
struct pl_laser : enemy_cha_mother {
  ZV_OBJECT(pl_laser, enemy_cha_mother)
  void create() override;
  // The shared step, then the end of a pair that has lost its other half.
  void step() override;
  // The picture with its hit flash and a short health bar on the inner side.
  void draw() override;
  // Stops the laser hum; a kill unless it fell out at the bottom.
  void destroyed() override;
};

// The beam, 530 units long from its position to the right, bound to the left emitter.
struct enemy_blt7 : enemy_mother {
  ZV_OBJECT(enemy_blt7, enemy_mother)
  InstanceId ins_l = kNoInstance;  // the left emitter
  void create() override;
  void step() override;
  // Released by name with `ins_l`.
  void set_field(const std::string& name, double value) override;
};

// How fast the pair falls at level L.
double laser_fall_speed(double level);

// Length of the beam in units.
constexpr double kLaserBeamLength = 530;

}  // namespace zv
