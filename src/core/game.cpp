#include "core/game.h"

#include "engine/world.h"

namespace zv {

Game& game_of(const Instance& inst) { return *static_cast<Game*>(inst.world().context()); }

}  // namespace zv
