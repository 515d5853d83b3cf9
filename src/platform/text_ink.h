#pragma once
// Text as hard-edged ink, for lettering pictures: one opaque pixel per glyph pixel, no
// smoothing, in the face the font set picks for the text.
#include <string>

#include "engine/image.h"

namespace zv {

class FontSet;

// Empty when no font can draw the text.
Image text_ink(FontSet& fonts, int font_id, const std::string& utf8, int px);

}  // namespace zv
