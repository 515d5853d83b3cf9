#pragma once
// The laser beam of weapon mode 17, held by the plane at its nose. It reaches up to
// the nearest monster (or else boss) in its column and cuts there, hurting it every
// frame; over an empty column it grows back by 100 units a frame. It opens
// over 25 frames under a closing green fan, then flickers.
#include <vector>

#include "player/bullets.h"

namespace zv {

struct blt7 : blt_mother {
  ZV_OBJECT(blt7, blt_mother)
  double long_ = 1200;  // beam length ("long" is a C++ keyword)
  static constexpr double kOpening = 25;
  void create() override;
  void step() override;
  void draw() override;
  void destroyed() override;

 private:
  std::vector<Instance*> hits_;  // scratch for the column query
};

}  // namespace zv
