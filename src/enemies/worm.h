#pragma once
// The worm: a chain of segments, one instance each, that crawls down in right-angled
// zigzags, wraps around the side edges and fires aimed bursts from its head. A segment
// destroyed on its own cuts the chain in two; a destroyed head takes everything behind it.
#include "enemies/enemy_base.h"

namespace zv {

struct pl_worm : enemy_cha_mother {
  ZV_OBJECT(pl_worm, enemy_cha_mother)
  double head = 0;  // place in the chain from the front, 0 to 10
  double cre = 0;   // 0 until it has grown the segment behind, 1 after; 2: taken by a head's cascade
  InstanceId ins_w = kNoInstance;   // the segment behind
  InstanceId ins_w0 = kNoInstance;  // the segment ahead
  double dir = 270;   // heading to take when the turn countdown runs out
  double tttb = 120;  // fire countdown, heads only
  double spd = 5;
  double spd_blt = 10;
  double size = 0;    // half the width at creation: how far past an edge before wrapping
  double lv = 0;      // the level it was made at

  void create() override;
  void step() override;
  void destroyed() override;

  bool is_head() const;

 private:
  void grow();
  void turn();
  void wrap();
  void fire();
  void cut_or_cascade();
  void kill_segment();
};

// Segments of a fresh worm, head included.
constexpr int kWormLength = 11;

}  // namespace zv
