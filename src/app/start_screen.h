#pragma once
#include <string>

namespace zv {

struct Game;

// Opens the first screen: the boot screen, or with --start SCREEN that screen at once,
// after the same set-up the boot screen does. False with a message for an unknown name.
bool start_screen(Game& game, const std::string& name, std::string& error);

}  // namespace zv
