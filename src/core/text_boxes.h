#pragma once
// The box each drawn text must fit, kept in one place: widgets shrink their texts into
// it, and a test measures every text of every language file against it.
#include <string>
#include <vector>

#include "engine/draw.h"

namespace zv {

struct TextBox {
  double width = 0, height = 0;  // room units
  double scale = 1;              // the scale the text is drawn at when it fits
  double min_scale = 1;          // the least it may shrink to; below that it overflows
  bool wrapped = false;          // broken into lines no wider than `width`
  const char* prefix_key = "";   // a text of the same section drawn in front of it
};

// The room less a margin each side: for texts drawn on open screen space.
extern const TextBox kOpenScreenBox;

// The box of text `key` of section `section`; a text without a box of its own is drawn
// on open screen space.
const TextBox& text_box(const std::string& section, const std::string& key);

// The scale at which `utf8` fits `box` on one line: the box's scale when it fits,
// smaller when not, never below the box's least scale.
double fit_scale(Draw& d, const std::string& utf8, int font, const TextBox& box);

// `utf8` drawn centred on (x, y) over its shadow, shrunk as fit_scale says.
void draw_fitted_text(Draw& d, double x, double y, const std::string& utf8, int font, const TextBox& box,
                      Color color, Color shadow);

// For a wrapped box: the largest scale from the box's own down to its least at which
// `utf8`, broken into lines of the box's width, is no taller than the box.
double wrapped_scale(Draw& d, const std::string& utf8, int font, const TextBox& box);

// `utf8` broken into the box's lines at `scale`, joined with line breaks.
std::string wrapped_text(Draw& d, const std::string& utf8, int font, const TextBox& box, double scale);

// Where a text overflows its box at the scale it is drawn; empty when it fits.
std::string text_overflow(Draw& d, const std::string& utf8, int font, const TextBox& box);

}  // namespace zv
