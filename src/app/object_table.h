#pragma once
namespace zv {
// Installs every object type of the game, in one table; call once before making a world.
void install_object_types();
}  // namespace zv
