#pragma once
// The pictures of the space background: six backdrops, seven large planets and four
// far ones, all origin at the centre.
//
// A backdrop is a strip 1200 pixels wide and one pixel tall, origin (600, 0); the game
// stretches it 1200 times downward, so only its horizontal colour gradient shows. Its
// colours are mixed between palette entries instead of dithered, because a dither in a
// one-pixel strip would be stretched into stripes. The planets are pixel art, shaded with
// the palette by dithering; the large ones are drawn at 2x and more, the far ones small
// and faint.
#include "assets/sprite_generators.h"

namespace zv {

constexpr int kBackdropWidth = 1200;

Sprite make_bg0(GeneratorContext& ctx);
Sprite make_bg1(GeneratorContext& ctx);
Sprite make_bg2(GeneratorContext& ctx);
Sprite make_bg3(GeneratorContext& ctx);
Sprite make_bg4(GeneratorContext& ctx);
Sprite make_bg5(GeneratorContext& ctx);

Sprite make_planet0(GeneratorContext& ctx);  // banded amber gas giant with a storm
Sprite make_planet1(GeneratorContext& ctx);  // violet world with a tilted ring
Sprite make_planet2(GeneratorContext& ctx);  // cratered grey moon
Sprite make_planet3(GeneratorContext& ctx);  // ice world with polar caps
Sprite make_planet4(GeneratorContext& ctx);  // lava world with glowing cracks
Sprite make_planet5(GeneratorContext& ctx);  // blue giant with a pale storm
Sprite make_planet6(GeneratorContext& ctx);  // green world with clouds and air

Sprite make_planet_far0(GeneratorContext& ctx);
Sprite make_planet_far1(GeneratorContext& ctx);
Sprite make_planet_far2(GeneratorContext& ctx);
Sprite make_planet_far3(GeneratorContext& ctx);

}  // namespace zv
