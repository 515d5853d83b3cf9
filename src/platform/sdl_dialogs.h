#pragma once
// The system's clipboard and message box.
#include <string>

namespace zv {

bool sdl_set_clipboard(const std::string& text);
// A modal box over the game's window. Headless there is no screen to show it on: the
// message goes to the standard error stream instead.
bool sdl_message_box(const std::string& title, const std::string& text, bool headless);

}  // namespace zv
