#pragma once
// A built-in 5x7 pixel font for printable ASCII, for labels in tool output such as
// the sprite sheet. Needs no font file.
#include <cstdint>
#include <string>

#include "engine/image.h"

namespace zv {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;  // one column of space between letters

// Seven rows, bit 4 the leftmost column. Characters outside ' '..'~' show as '?'.
const uint8_t* glyph_rows(char c);
// Width in pixels of `text` drawn at `scale`, without trailing space.
int text_width(const std::string& text, int scale = 1);
// Draws opaque glyph pixels only, clipped to the image.
void draw_text(Image& image, const std::string& text, int x, int y, Rgba colour, int scale = 1);

}  // namespace zv
