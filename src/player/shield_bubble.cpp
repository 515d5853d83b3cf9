/*
 * Animates the bubble from the countdown `ttt`, which a shield pickup refreshes and `step` lowers
 * only while a plane is active.
 */
#include "player/shield_bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullets.h"
#include "player/plane.h"

namespace zv {

void buff_shield::create() {
  sprite = world().sprites().id_of("s_buff_shield");
  image_speed = 0;
  image_xscale = image_yscale = kPlayScale;
  depth = kShieldBubbleDepth;
}

void buff_shield::set_field(const std::string& name, double value) {
  if (name == "ttt") ttt = value;
}

void buff_shield::step() {
  // A frozen plane (pause, revive offer) keeps its shield, so its bubble holds still too.
  bool plane = false, running = false;
  world().each_instance([&](Instance& i) {
    if (!i.is_kind_of(cha_pl::desc)) return;
    plane = true;
    running = running || i.active();
  });
  if (!plane) {
    destroy();
    return;
  }
  if (!running) return;
  ttt -= 1;
  // The spin reverses every 120 frames, as the count reaches 240, 120 and 0.
  if (approx_eq(std::fmod(ttt, 120), 0)) agl = -agl;
  image_angle += agl;
  // A sawtooth: 239 left gives 1 + 29/300, about 1.097, shrinking to 1 at 210.
  size = 1 + std::fmod(ttt, 30) / 300;
  image_xscale = image_yscale = kPlayScale * size;
  // `fmod` goes negative once `ttt` does, so the floor holds the opacity at 0.
  if (ttt < 90) image_alpha = std::max(0.0, std::fmod(ttt, 5) / 5);
}

}  // namespace zv
