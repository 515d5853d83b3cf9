#pragma once
// The bonus cards, the strip icon of the menu screens, the two card buttons and the
// falling-blocks tip panel: frames and panels drawn by code around the grid-drawn
// emblems of assets/sprites/cards.txt.
#include "assets/sprite_generators.h"

namespace zv {

Sprite make_card0(GeneratorContext& ctx);
Sprite make_card1(GeneratorContext& ctx);
Sprite make_card2(GeneratorContext& ctx);
Sprite make_card3(GeneratorContext& ctx);
Sprite make_card4(GeneratorContext& ctx);
Sprite make_card_icon(GeneratorContext& ctx);
Sprite make_bt_card_get(GeneratorContext& ctx);
Sprite make_bt_card_x2(GeneratorContext& ctx);
Sprite make_tip_tetris(GeneratorContext& ctx);

}  // namespace zv
