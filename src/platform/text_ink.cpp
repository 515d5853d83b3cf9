/*
 * Renders a string with the face the font set picks and copies each non-background pixel into an
 * Image as opaque white. Empty text, no face or a failed render gives an empty Image.
 */
#include "platform/text_ink.h"

#include <SDL_ttf.h>

#include "platform/font_set.h"

namespace zv {

Image text_ink(FontSet& fonts, int font_id, const std::string& utf8, int px) {
  if (utf8.empty()) return {};
  TTF_Font* face = fonts.face(font_id, utf8, px);
  if (!face) return {};
  // Solid rendering: an 8-bit surface where index 0 is the background.
  SDL_Surface* s = TTF_RenderUTF8_Solid(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return {};
  Image ink;
  if (SDL_LockSurface(s) == 0) {
    ink = Image(s->w, s->h);
    const auto* rows = static_cast<const uint8_t*>(s->pixels);
    // Rows are stepped by pitch, not by w, because a surface row may carry padding bytes.
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (rows[static_cast<size_t>(y) * s->pitch + x] != 0) ink.at(x, y) = Rgba{255, 255, 255, 255};
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return ink;
}

}  // namespace zv
