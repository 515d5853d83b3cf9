#pragma once
#include <vector>

#include "engine/world.h"

namespace zv {

// Every screen with the controller that sets it up. A controller whose type is not in
// the game yet leaves its screen empty.
std::vector<RoomDef> room_table();

}  // namespace zv
