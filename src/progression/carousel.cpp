/*
 * Turns a finger drag into the shared scroll `msx`, by which each ring item then moves itself, so
 * controller and items meet only in the game state. Items create missing neighbours and remove
 * themselves, which keeps the ring filled without a central list.
 */
#include "progression/carousel.h"

#include <cmath>

#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

void carousel_swipe(World& w, GameState& s, double& last_x) {
  const TouchPoint& t = w.touch(0);
  if (t.held && t.y > kSwipeTop && t.y < kSwipeBottom && s.ui == 0) {
    // A hold that began on the buttons below (or above the ring) never scrolls.
    if (t.pressed) {
      // The pressing frame thus gives a step of 0, which also stops a coasting ring.
      last_x = t.x;
      s.press = 1;
    }
    if (s.press == 1) {
      s.msx = clamp(t.x - last_x, -kSwipeMaxStep, kSwipeMaxStep);
      last_x = t.x;
      return;
    }
  } else if (t.held) {
    s.press = 0;
  }
  if (!t.held) s.press = 0;
  // Clamping at 0 ends the coast without overshoot: 12, 7, 2, 0.
  if (s.msx > 0) s.msx = std::max(0.0, s.msx - kSwipeCoastLoss);
  if (s.msx < 0) s.msx = std::min(0.0, s.msx + kSwipeCoastLoss);
}

CarouselMove carousel_item_step(GameObject& item, int index, const CarouselRing& ring, bool& centred) {
  World& w = item.world();
  const GameState& s = item.gs();
  item.x += s.msx;
  const double off = item.x - kRoomCentre;
  if (!(std::fabs(off) < kCarouselWindow)) {
    item.destroy();
    return CarouselMove::removed;
  }
  const int prev = ring_previous(index, ring.count), next = ring_next(index, ring.count);
  // With one item centred, those at -251 and 251 add more at -502 and 502, just inside the window,
  // so five live.
  if (off >= -kCarouselSpacing && !ring.exists(prev)) ring.create(prev, item.x - kCarouselSpacing, item.y);
  if (off <= kCarouselSpacing && !ring.exists(next)) ring.create(next, item.x + kCarouselSpacing, item.y);
  w.moved(&item);
  if (std::fabs(off) > kCarouselSelect) {
    if (!centred) return CarouselMove::none;
    centred = false;
    return CarouselMove::left;
  }
  if (centred) return CarouselMove::none;
  centred = true;
  return CarouselMove::entered;
}

}  // namespace zv
