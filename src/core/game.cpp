#include "core/game.h"

#include "engine/world.h"
#include "platform/device_facts.h"

namespace zv {

std::string Game::device_language() const { return device ? device->language : "en"; }
std::string Game::device_region() const { return device ? device->region : ""; }

Game& game_of(const Instance& inst) { return *static_cast<Game*>(inst.world().context()); }
Game& game_of_world(const World& w) { return *static_cast<Game*>(w.context()); }

}  // namespace zv
