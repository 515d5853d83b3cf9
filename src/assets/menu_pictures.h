#pragma once
// The pictures of the boss-mode offer and of the level list: the eight starting-level
// cards, the panels, and their coin, advert and close buttons.
#include "assets/sprite_generators.h"

namespace zv {

Sprite make_level_card0(GeneratorContext& ctx);  // s_bt_lv_choose0, ... one per starting level
Sprite make_level_card1(GeneratorContext& ctx);
Sprite make_level_card2(GeneratorContext& ctx);
Sprite make_level_card3(GeneratorContext& ctx);
Sprite make_level_card4(GeneratorContext& ctx);
Sprite make_level_card5(GeneratorContext& ctx);
Sprite make_level_card6(GeneratorContext& ctx);
Sprite make_level_card7(GeneratorContext& ctx);
Sprite make_boss_offer_panel(GeneratorContext& ctx);   // s_ui_bsmd_kuang
Sprite make_boss_offer_button(GeneratorContext& ctx);  // s_bt_bsmd_buy
Sprite make_level_start_panel(GeneratorContext& ctx);  // s_ui_kuang_lv_choose
Sprite make_level_coin_button(GeneratorContext& ctx);  // s_bt_lv_skip_coin
Sprite make_level_advert_button(GeneratorContext& ctx);  // s_bt_lv_skip_ads: frame 0 no advert, 1 ready
Sprite make_panel_close(GeneratorContext& ctx);        // s_bt_panel_close

}  // namespace zv
