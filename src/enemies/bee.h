#pragma once
// The homing bee: it turns to the plane and pushes towards it, overshooting and
// swinging back. It never leaves for being off screen; a pointer shows where it is.
#include "enemies/monster_roster.h"

namespace zv {

class Draw;

struct pl_bee : roster_monster {
  ZV_OBJECT(pl_bee, roster_monster)
  double dir = 270;  // current heading to the plane
  double beat = 0;   // frames since the last wing beat

  void create() override;
  // Replaces the shared step: no countdown and no leaving by the edges.
  void step() override;
  // Itself and its hit flash (no health bar), and the pointer while off screen.
  void draw() override;
};

// A white triangle at the screen border nearest to (x, y) while that point is off
// screen: above the top (y 10 or less), below the bottom (y 1146 or more), beside the
// playfield (x at or beyond an edge), or at a corner for both. Nothing while in view.
void draw_offscreen_pointer(Draw& d, double edge_l, double edge_r, double x, double y);

}  // namespace zv
