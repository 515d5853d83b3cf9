#pragma once
// The boot screen's picture s_begin: the title over a fighter climbing past a ringed
// planet, a star field and two monster silhouettes. Drawn at 1x; its pixels are 4x4.
#include "assets/sprite_generators.h"

namespace zv {

constexpr int kBootSceneScale = 4;
Sprite make_boot_scene(GeneratorContext& ctx);

}  // namespace zv
