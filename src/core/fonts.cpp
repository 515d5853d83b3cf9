/*
 * Turns a font id into its name; the table must follow FontId's order.
 */
#include "core/fonts.h"

namespace zv {

const char* font_name(FontId f) {
  static const char* const names[] = {"ft_en", "ft_euro", "ft_jp", "ft_kr", "ft_cn", "ft_cn_t"};
  return f >= 0 && f < font_count ? names[f] : "ft_en";
}

}  // namespace zv
