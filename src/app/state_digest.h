#pragma once
// One number for the whole simulated state after a frame: every game-state field, the
// screen, the random generator and every live instance's type, place and main fields in
// id order. Two runs that agree on it agree on everything the game shows.
#include <cstdint>

namespace zv {

struct Game;
class World;

uint64_t state_digest(Game& game, const World& world);

}  // namespace zv
