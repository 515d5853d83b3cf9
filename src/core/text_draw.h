#pragma once
// Texts as the game draws them: centred on their anchor over a shadow copy a few
// units lower, wrapped to a width where they must fit.
#include <string>
#include <vector>

#include "engine/draw.h"

namespace zv {

constexpr double kShadowDrop = 3;

void draw_text_shadowed(Draw& d, double x, double y, const std::string& utf8, const TextStyle& style,
                        Color shadow);

// Splits into lines no wider than max_width at the style's scale: at spaces, and
// between any two characters of scripts written without spaces. '#' forces a break.
std::vector<std::string> wrap_text(Draw& d, const std::string& utf8, const TextStyle& style, double max_width);

// Joins lines with '\n', which the renderer draws centred line by line.
std::string join_lines(const std::vector<std::string>& lines);

}  // namespace zv
