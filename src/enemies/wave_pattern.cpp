/*
 * Each step reduces a running frame count to its place in the cycle and spawns what that one frame
 * calls for, so the counter is the only state the timetable needs.
 */
#include "enemies/wave_pattern.h"

#include "core/screen_layout.h"
#include "core/spawn.h"
#include "engine/world.h"

namespace zv {

void trg_mode::step() {
  // Taken before the increment, so the first step sees frame 0, which spawns nothing.
  const long f = frame_no % kCycle;
  ++frame_no;
  Game& g = game();
  constexpr double c = kRoomCentre;
  switch (f) {
    case 1: spawn(g, "trg_baby", c, 0); break;
    case 61: spawn(g, "trg_baby", c - 150, 0); break;
    case 121: spawn(g, "trg_baby", c + 150, 0); break;
    case 15:
    case 265:
    case 515: {
      Random& r = world().rng();
      spawn(g, "pl_fly", c - 250 + r.random(150), 0);
      spawn(g, "pl_fly", c + 250 - r.random(150), 0);
      break;
    }
    // The swarms come from the left, then the right, whatever their own warning said.
    case 301: spawn(g, "trg_bat", c, 0, {{"mode", 0}}); break;
    case 331: spawn(g, "trg_bat", c, 0, {{"mode", 1}}); break;
    case 491:
      spawn(g, "pl_skull2", c - 150, 0);
      spawn(g, "pl_skull2", c + 150, 0);
      break;
    default: break;
  }
}

}  // namespace zv
