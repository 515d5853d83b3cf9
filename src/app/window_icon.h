#pragma once
// The window's icon: the first plane, scaled up with hard pixel edges on a square.
#include "engine/image.h"
#include "engine/sprite.h"

namespace zv {

// An empty image when the bank has no plane picture.
Image window_icon(const SpriteBank& sprites, int side = 64);

}  // namespace zv
