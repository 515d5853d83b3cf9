/*
 * Warns first and releases later: creation draws the pattern and column, sounds the alarm and
 * places the sign and glow, and step() then lets the bats go one at a time until times runs out.
 * Both ask bat_pattern with the same mode and column, so the bats come from where the warning
 * stands unless set_field changes mode in between.
 */
#include "enemies/bat_swarm.h"

#include <cmath>

#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "engine/world.h"

namespace zv {

namespace {

// The pattern a spawner's `mode` names; anything outside 0..8, NaN included, reads as -1,
// which flies pattern 0.
int pattern_number(double mode) { return (mode >= 0 && mode <= 8) ? static_cast<int>(mode) : -1; }

}  // namespace

// Each row gives the bat, its start, heading, turning sense and straight frames, then sign and
// glow. Pattern 1 starts 50 beyond the right edge at y 200 heading 180, with its sign 30 inside
// that edge.
BatPattern bat_pattern(int mode, double el, double er, double column) {
  constexpr double H = kRoomHeight;
  const double c = el + 70 + column;
  switch (mode) {
    case 1: return {"pl_bat", er + 50, 200, 180, 1, 30, er - 30, 200, er, 200};
    case 2: return {"pl_bat", el - 50, -50, -45, 0, 55, el + 30, 30, el, 0};
    case 3: return {"pl_bat", er + 50, -50, 225, 1, 55, er - 30, 30, er, 0};
    case 4: return {"pl_bat", el + 50, H + 50, 90, 0, 55, el + 50, H - 30, el + 50, H};
    case 5: return {"pl_bat", er - 50, H + 50, 90, 1, 55, er - 50, H - 30, er - 50, H};
    case 6: return {"pl_bat_2", el - 20, -40, -60, 0, 30, el + 30, 30, el, 0};
    case 7: return {"pl_bat_2", er + 20, -40, 240, 0, 30, er - 30, 30, er, 0};
    case 8: return {"pl_bat_2", c, -50, 270, 0, 30, c, 22, c, 0};
    default: return {"pl_bat", el - 50, 200, 0, 0, 30, el + 30, 200, el, 200};
  }
}

// Level 2 gives 6 bats, level 3 gives 7 and level 10 gives 9.
int bat_swarm_size(double level) { return 6 + static_cast<int>(std::floor(level / 3)); }

void trg_bat::create() {
  Random& r = world().rng();
  times = bat_swarm_size(gs().level);
  ttt = 30;
  mode = static_cast<double>(r.irandom(kBatPatterns - 1));
  xx = static_cast<double>(r.irandom(500));
  sound().play(snd::bat_alarm);
  const BatPattern p = bat_pattern(pattern_number(mode), gs().edge_l, gs().edge_r, xx);
  spawn(game(), "ptc_warn", p.sign_x, p.sign_y);
  spawn(game(), "ptc_warn_point", p.glow_x, p.glow_y);
}

void trg_bat::set_field(const std::string& name, double value) {
  // A NaN in times would fail both tests in step() and leave a spawner that never ends.
  if (!std::isfinite(value)) return;
  if (name == "mode") mode = value;
  else if (name == "times") times = value;
  else if (name == "ttt") ttt = value;
}

void trg_bat::step() {
  if (ttt > 0) ttt -= 1;
  if (ttt > 0) return;
  if (times > 0) {
    const BatPattern p = bat_pattern(pattern_number(mode), gs().edge_l, gs().edge_r, xx);
    spawn(game(), p.bat, p.x, p.y,
          {{"direction", p.heading}, {"image_angle", p.heading}, {"mode", p.mode}, {"ttt", p.ttt}});
    times -= 1;
    ttt = 10;
  }
  if (times <= 0) destroy();
}

}  // namespace zv
