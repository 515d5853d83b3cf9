/*
 * Builds input events by hand, so a test needs no real window, keyboard or controller. Each
 * function sets the type first, then fills the union member that belongs to that type.
 */
#pragma once
// SDL events as the window system sends them, for tests of event handling.
#include <SDL.h>

inline SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// A handler that reads the scancode needs code passed, since sym does not set it.
inline SDL_Event key_event(bool down, SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  return e;
}

inline SDL_Event button_event(bool down, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

inline SDL_Event axis_event(SDL_GameControllerAxis a, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = value;
  return e;
}
