#pragma once
// The --dump-state file: every game-state field ([game]), the screen, frame and view
// ([runtime]) and the live instances of each object type ([instances]).
#include <string>

namespace zv {

struct Game;
class World;

std::string state_dump_text(Game& game, const World& world);
bool write_state_dump(const std::string& path, Game& game, const World& world);

}  // namespace zv
