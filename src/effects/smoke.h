#pragma once
// A puff of smoke from a damaged monster or boss: two glowing squares that swell,
// drift upward and cool from orange through red to dark grey.
#include "core/game.h"
#include "effects/owned_particles.h"

namespace zv {

struct ptc_smoke : GameObject {
  ZV_OBJECT(ptc_smoke, GameObject)
  double ttt = 0;
  OwnedParticles part;
  void create() override;
  void step() override;
  void draw() override {}
  void destroyed() override { part.release(world()); }
};

}  // namespace zv
