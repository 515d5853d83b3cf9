#pragma once
// The bats of a swarm. Both grow out of nothing where their spawner lets them go, fly
// straight for `ttt` frames and speed up; the circling bat then loops twice and flies
// off, the diving bat keeps its line down the screen.
#include <string>

#include "enemies/monster_roster.h"

namespace zv {

// What the two bats share: growing in, the light damage tests, the release fields.
struct swarm_bat : roster_monster {
  double mode = 0;  // turning sense: 0 clockwise, 1 counter-clockwise
  double spd = 0;   // top speed

  // Released by name with `mode` and `ttt` (and the fields of every roster monster).
  void set_field(const std::string& name, double value) override;

 protected:
  void create_bat(double hp_value, double start_speed, double top_speed);
  // Lowers `ttt` and grows by 0.25 up to 5.
  void grow();
  // The blast and saw tests of a bat; true when destroyed.
  bool hurt();
};

struct pl_bat : swarm_bat {
  ZV_OBJECT(pl_bat, swarm_bat)
  void create() override;
  void step() override;
};

struct pl_bat_2 : swarm_bat {
  ZV_OBJECT(pl_bat_2, swarm_bat)
  void create() override;
  void step() override;
};

}  // namespace zv
