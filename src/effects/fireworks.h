#pragma once
// A firework of the game-over screen: after a random delay of up to 60 frames a head
// rises trailing sparks, bursts into a shower that trails sparks of its own, and a
// second, smaller head flashes where it dies. One particle system with five linked
// types does it all; the object goes, with its system, 119 frames after the launch.
#include "core/game.h"
#include "engine/particles.h"

namespace zv {

constexpr int kFireworkSchemes = 6;
constexpr int kFireworkDelayMax = 60;
constexpr double kFireworkEnd = 120;  // value of `ttt` at which it is removed

// Birth, middle and death colours of one scheme's particles; the inner head and the
// flash share the head's colours.
struct FireworkColors {
  Color head[3];
  Color trail[3];
  Color burst[3];
};
const FireworkColors& firework_colors(int scheme);  // the scheme within 0..5

struct ptc_firework : GameObject {
  ZV_OBJECT(ptc_firework, GameObject)
  double ttt = 0;  // starts at minus the delay; the launch is at 1
  int scheme = 0;
  // The particle types of its system.
  enum Part { head, inner_head, trail, burst, flash, part_count };
  int parts[part_count] = {-1, -1, -1, -1, -1};
  void create() override;
  void draw() override;
  void destroyed() override;
  ParticleSystem* system();

 private:
  int system_ = -1;
};

}  // namespace zv
