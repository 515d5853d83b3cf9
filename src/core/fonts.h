#pragma once
// The game's fonts by name. The platform maps each to an installed font file.
namespace zv {

enum FontId : int { ft_en, ft_euro, ft_jp, ft_kr, ft_cn, ft_cn_t, font_count };

const char* font_name(FontId f);
constexpr int kFontPixelSize = 30;  // room units at scale 1

}  // namespace zv
