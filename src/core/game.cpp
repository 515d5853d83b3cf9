/*
 * Leads from an instance or a world to its Game through the world's context pointer. The cast is
 * unchecked, so that context must point to a Game. Device facts fall back to plain defaults while
 * device is null.
 */
#include "core/game.h"

#include "engine/world.h"
#include "platform/device_facts.h"

namespace zv {

std::string Game::device_language() const { return device ? device->language : "en"; }
std::string Game::device_region() const { return device ? device->region : ""; }

int Game::device_display_width() const { return device ? device->display_width : 0; }
int Game::device_display_height() const { return device ? device->display_height : 0; }

Game& game_of(const Instance& inst) { return *static_cast<Game*>(inst.world().context()); }
Game& game_of_world(const World& w) { return *static_cast<Game*>(w.context()); }

}  // namespace zv
