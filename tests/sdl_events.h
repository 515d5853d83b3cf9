#pragma once
// SDL events as the window system sends them, for tests of event handling.
#include <SDL.h>

inline SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
