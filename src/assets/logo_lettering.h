#pragma once
// Logo lettering: letters given as ink (any opaque pixel), filled with a banded gradient
// with a light top edge, outlined dark and dropped on a shadow, at the pixel scale of the
// other logos. The ink may come from the built-in pixel font or from a system font.
#include <string>

#include "engine/image.h"
#include "engine/sprite.h"

namespace zv {

struct LogoColours {
  Rgba top, bottom, outline, shadow, shine;
};

// The boss names and the boss-stage title.
constexpr LogoColours kBossNameColours{{255, 236, 120, 255}, {232, 64, 24, 255}, {36, 8, 16, 255},
                                       {120, 20, 24, 255}, {255, 255, 230, 255}};
constexpr LogoColours kBossStageColours{{255, 120, 110, 255}, {150, 0, 20, 255}, {20, 0, 6, 255},
                                        {70, 0, 10, 255}, {255, 220, 210, 255}};

// `ink` is drawn into a canvas of its own size (keep a margin of 3 pixels for the outline
// and the shadow); `scale` screen pixels per canvas pixel; origin at the centre.
Sprite lettering_logo(const std::string& name, const Image& ink, const LogoColours& c, int scale);

}  // namespace zv
