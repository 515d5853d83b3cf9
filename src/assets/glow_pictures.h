#pragma once
// Soft lights for effects that the rules draw as bright squares: a round glow and a
// square one, white with alpha falling off toward the rim, to be tinted and drawn
// additively. kGlowSide pixels a side at scale 1, origin at the centre, so a glow drawn
// at a scale of side / kGlowSide covers the square it stands for.
#include "assets/sprite_generators.h"

namespace zv {

constexpr int kGlowSide = 64;

Sprite make_glow_round(GeneratorContext& ctx);   // a hot core in a round halo
Sprite make_glow_square(GeneratorContext& ctx);  // a flat bright square with a feathered rim

}  // namespace zv
