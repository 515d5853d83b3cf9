#pragma once
// The bat-swarm spawner: an alarm and a warning at the border the bats will come
// from, then one bat every 10 frames along one of nine patterns.
#include <string>

#include "core/game.h"

namespace zv {

// One pattern: which bat, where it is let go and how it flies, and where the warning
// sign and its glow go.
struct BatPattern {
  const char* bat;
  double x, y;
  double heading;
  double mode;  // turning sense of a circling bat: 0 clockwise, 1 counter-clockwise
  double ttt;   // straight flight before it turns or dives
  double sign_x, sign_y;
  double glow_x, glow_y;
};

constexpr int kBatPatterns = 9;
// Pattern `mode` (0 to 8) between the playfield's edges; `column` is the column offset
// of pattern 8 (0 to 500). Anything else reads as pattern 0.
BatPattern bat_pattern(int mode, double edge_l, double edge_r, double column);

struct trg_bat : GameObject {
  ZV_OBJECT(trg_bat, GameObject)
  double times = 0;  // bats left to release
  double mode = 0;   // pattern
  double ttt = 0;    // frames to the next release
  double xx = 0;     // column offset of pattern 8, drawn once

  void create() override;
  void step() override;
  void draw() override {}
  // `mode` picks another pattern for the bats still to come (the warning stays).
  void set_field(const std::string& name, double value) override;
};

// Bats a swarm releases at level L.
int bat_swarm_size(double level);

}  // namespace zv
