#pragma once
// What the browser page may read of the game each frame: the screen, the open layer,
// the coins, the part of the room in view, where the plane is, whether the pause menu
// or the revive offer is up and which touches are held. One JSON object, small enough
// to make every frame.
#include <string>

namespace zv {

struct Game;
class World;

std::string page_report_json(const Game& game, const World& world);

}  // namespace zv
