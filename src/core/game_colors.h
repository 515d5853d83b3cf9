#pragma once
// The colours the game's rules name again and again: burst colours, text shadows, bars.
#include "engine/color.h"

namespace zv {

constexpr Color kRed{255, 0, 0};
constexpr Color kOrange{255, 160, 64};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kDarkGreen{0, 128, 0};
constexpr Color kCyan{0, 255, 255};
constexpr Color kBlue{0, 0, 255};
constexpr Color kNavy{0, 0, 128};
constexpr Color kPurple{128, 0, 128};
constexpr Color kMagenta{255, 0, 255};
constexpr Color kLightGrey{192, 192, 192};
constexpr Color kGrey{128, 128, 128};
constexpr Color kDarkGrey{64, 64, 64};
constexpr Color kEmber{204, 74, 34};  // the warm shadow under gold and yellow texts

}  // namespace zv
