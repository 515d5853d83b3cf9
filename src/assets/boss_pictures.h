#pragma once
// Pictures of the boss encounter made by code: the eight boss name logos and the
// boss-stage logo (lettering from the built-in pixel font, filled with a gradient and
// outlined), the boss-clear panels with no, one, two or three stars, and the star
// markers of the fight's time bar.
#include "assets/sprite_generators.h"

namespace zv {

Sprite make_logo_boss_gun(GeneratorContext& ctx);
Sprite make_logo_boss_queen(GeneratorContext& ctx);
Sprite make_logo_boss_saw(GeneratorContext& ctx);
Sprite make_logo_boss_laser(GeneratorContext& ctx);
Sprite make_logo_boss_mothership(GeneratorContext& ctx);
Sprite make_logo_boss_tetris(GeneratorContext& ctx);
Sprite make_logo_boss_fighter(GeneratorContext& ctx);
Sprite make_logo_boss_music(GeneratorContext& ctx);
Sprite make_logo_boss_stage(GeneratorContext& ctx);

Sprite make_rating0(GeneratorContext& ctx);  // s_ui_rating: the panel without a grade
Sprite make_rating1(GeneratorContext& ctx);
Sprite make_rating2(GeneratorContext& ctx);
Sprite make_rating3(GeneratorContext& ctx);

Sprite make_mini_star0(GeneratorContext& ctx);  // three stars: the three-star mark
Sprite make_mini_star1(GeneratorContext& ctx);
Sprite make_mini_star2(GeneratorContext& ctx);

}  // namespace zv
