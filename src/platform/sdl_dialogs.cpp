/*
 * Hands text to SDL's clipboard and message box, turning SDL's zero for success into true.
 */
#include "platform/sdl_dialogs.h"

#include <SDL.h>

#include <cstdio>

namespace zv {

bool sdl_set_clipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

bool sdl_message_box(const std::string& title, const std::string& text, bool headless) {
  if (headless) {
    std::fprintf(stderr, "zorvane: %s: %s\n", title.c_str(), text.c_str());
    return true;
  }
  // The parent is whichever window has keyboard focus; with none, SDL gets null and shows the box
  // unparented.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                  SDL_GetKeyboardFocus()) == 0;
}

}  // namespace zv
