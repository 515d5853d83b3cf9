#pragma once
// The swipeable ring of the shop screens: items 251 units apart, of which those within
// 503 of the centre live, the one within 125 being the offer. A swipe between heights
// 150 and 700 moves every item by the game-state scroll `msx`, at most 100 units a
// frame; after the finger lifts the scroll coasts, losing 5 units a frame. No snapping.
#include <functional>

#include "core/game.h"

namespace zv {

constexpr double kCarouselSpacing = 251;
constexpr double kCarouselWindow = 503;
constexpr double kCarouselSelect = 125;
constexpr double kSwipeTop = 150, kSwipeBottom = 700;
constexpr double kSwipeMaxStep = 100;
constexpr double kSwipeCoastLoss = 5;

// The controller's part, once a frame: `last_x` is the touch x of the previous frame.
void carousel_swipe(World& w, GameState& s, double& last_x);

// What an item's frame did.
enum class CarouselMove { none, entered, left, removed };

// The neighbours of ring item `index` out of `count`: whether one lives, and making one.
struct CarouselRing {
  int count = 1;
  std::function<bool(int index)> exists;
  std::function<void(int index, double x, double y)> create;
};

// An item's frame: it moves by `msx`, removes itself outside the window, fills the ring
// in on both sides and reports when it came within (entered) or left the selection
// distance. `centred` is the item's own record of being the offer.
CarouselMove carousel_item_step(GameObject& item, int index, const CarouselRing& ring, bool& centred);

// Ring neighbours, wrapping around.
inline int ring_previous(int index, int count) { return (index + count - 1) % count; }
inline int ring_next(int index, int count) { return (index + 1) % count; }

}  // namespace zv
