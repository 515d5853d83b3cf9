#pragma once
// The shots of monsters and bosses that share one behaviour: they leave by the
// playfield's edges, the bomb's and the plane's shock waves clear them, and the plane
// removes an ordinary one it touches. Creators set position, heading and speed (and,
// for the crossbow bolt, its picture angle); the fields below are settable by name.
#include <string>

#include "enemies/enemy_base.h"

namespace zv {

// Round shot: moves only as its creator set it.
struct enemy_blt1 : enemy_blt_mother {
  ZV_OBJECT(enemy_blt1, enemy_blt_mother)
  void create() override;
};

// The devil's bolt: widens over its first frames and falls ever faster.
struct enemy_blt2 : enemy_blt_mother {
  ZV_OBJECT(enemy_blt2, enemy_blt_mother)
  double ttt = 0;  // frames lived
  void create() override;
  void step() override;
  void set_field(const std::string& name, double value) override;
};

// The demon's orb: drops, slows to a hang below y 300 and bursts into six round shots
// however it goes, even when it leaves the screen.
struct enemy_blt3 : enemy_blt_mother {
  ZV_OBJECT(enemy_blt3, enemy_blt_mother)
  double ttt = 90;      // fuse
  double spd_blt = 8;   // speed of the burst shots
  void create() override;
  void step() override;
  void destroyed() override;
  void set_field(const std::string& name, double value) override;
};

// The crossbow bolt: accelerates along its aimed heading up to `spd`.
struct enemy_blt4 : enemy_blt_mother {
  ZV_OBJECT(enemy_blt4, enemy_blt_mother)
  double spd = 50;
  void create() override;
  void step() override;
  void set_field(const std::string& name, double value) override;
};

}  // namespace zv
