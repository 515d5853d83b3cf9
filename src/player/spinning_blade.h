#pragma once
// The spinning blade: flies up, slowing, spinning down to 20 degrees a frame. It only
// cuts ordinary monsters; one it kills splits it into fresh blades (three on plane 19)
// that can split again.
#include "player/bullets.h"

namespace zv {

struct blt5 : blt_mother {
  ZV_OBJECT(blt5, blt_mother)
  double spin = 55;  // degrees per frame
  double dir = 0;    // heading of the first blade of a split, picked at creation
  static constexpr double kLife = 150;
  void create() override;
  void step() override;
  void split();
};

}  // namespace zv
