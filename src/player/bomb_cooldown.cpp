#include "player/bomb_cooldown.h"

#include <cmath>
#include <string>

#include "core/button.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bomb_button.h"
#include "player/bullets.h"

namespace zv {

void bt_bomb_alpha::create() {
  depth = kButtonDepth - 1;
  image_speed = 0;
  image_xscale = image_yscale = kPlayScale;
  sprite = world().sprites().id_of("s_bt_bomb_alpha");
  left = gs().left;
}

void bt_bomb_alpha::step() {
  // The button goes with the plane; tying the clock to the button rather than to the
  // plane keeps it showing while the pause has the plane frozen and the cooldown runs on.
  if (!world().exists(button)) {
    destroy();
    return;
  }
  ttt += 1;
  if (approx_eq(std::fmod(ttt, kBombStageFrames), 0)) {
    const int stage = static_cast<int>(std::lround(ttt / kBombStageFrames));
    if (ttt >= kBombCooldown) {
      destroy();
      return;
    }
    sprite = world().sprites().id_of("s_bt_bomb_alpha" + std::to_string(stage));
  }
  const GameState& g = gs();
  if (g.left != left) {
    x = bomb_button_x(g.left);
    left = g.left;
  }
}

}  // namespace zv
