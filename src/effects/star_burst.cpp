#include "effects/star_burst.h"

#include <algorithm>

#include "core/game_colors.h"
#include "effects/debris_bursts.h"
#include "engine/world.h"

namespace zv {

void ptc_star::create() {
  sprite = world().sprites().id_of("s_ui_star");
  image_index = 1;
  image_speed = 0;
  image_xscale = image_yscale = 4;
  image_alpha = 0;
}

void ptc_star::draw() {
  image_alpha = std::min(1.0, ttt / 5);
  draw_self();
  image_xscale -= size;
  image_yscale -= size;
  size += 0.15;
  ttt += 1;
  // The sparks take over at once, so they light in the frame after the last star.
  if (ttt >= kStarBurstFrames) {
    if (image_index >= 2) sp_ptc_debris(*this, 30, kYellow, kOrange, kOrange, 15);
    else sp_ptc_debris(*this, 30, kWhite, kCyan, kBlue, 12);
    destroy();
  }
}

}  // namespace zv
