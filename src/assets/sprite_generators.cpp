/*
 * Maps sprite names to the functions that draw them in code, and lends those functions the parts
 * they build on. load_sprites() walks the table from top to bottom, gives each function a fresh
 * GeneratorContext, and puts a usable result in the bank before it calls the next one. A function
 * asks its context for palette colours and for parts by name. Lookups that fail are noted in the
 * context, and the loader turns them into messages after the call.
 */
#include "assets/sprite_generators.h"

#include "assets/boot_scene.h"
#include "assets/boss_pictures.h"
#include "assets/card_pictures.h"
#include "assets/flash_pictures.h"
#include "assets/glow_pictures.h"
#include "assets/menu_pictures.h"
#include "assets/space_pictures.h"

namespace zv {

// Hands out a pointer obtained from the bank, so a generator must test it for null and draw on
// without the part. Each failed lookup adds the name again: a part asked for twice is reported
// twice.
const Sprite* GeneratorContext::part(const std::string& name) {
  const Sprite* s = bank_.find(name);
  if (!s) missing_.push_back(name);
  return s;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<SpriteGenerator>& sprite_generators() {
  // Order matters where one picture uses another: a generator finds as parts only grid sprites and
  // the results of entries above its own. The name must equal that of the returned sprite, or
  // load_sprites() drops the picture; make_rating0, for example, has to return a sprite called
  // s_ui_rating.
  static const std::vector<SpriteGenerator> kTable = {
      {"s_begin", make_boot_scene},
      {"s_flash_kill", make_flash_kill},
      {"s_flash_blast", make_flash_blast},
      {"s_flash_coin", make_flash_coin},
      {"s_flash_hit", make_flash_hit},
      {"s_flash_shard", make_flash_shard},
      {"s_flash_heart", make_flash_heart},
      {"s_glow_round", make_glow_round},
      {"s_glow_square", make_glow_square},
      {"s_bg0", make_bg0},
      {"s_bg1", make_bg1},
      {"s_bg2", make_bg2},
      {"s_bg3", make_bg3},
      {"s_bg4", make_bg4},
      {"s_bg5", make_bg5},
      {"s_planet0", make_planet0},
      {"s_planet1", make_planet1},
      {"s_planet2", make_planet2},
      {"s_planet3", make_planet3},
      {"s_planet4", make_planet4},
      {"s_planet5", make_planet5},
      {"s_planet6", make_planet6},
      {"s_planet_far0", make_planet_far0},
      {"s_planet_far1", make_planet_far1},
      {"s_planet_far2", make_planet_far2},
      {"s_planet_far3", make_planet_far3},
      {"s_ui_logo_boss_gun", make_logo_boss_gun},
      {"s_ui_logo_boss_queen", make_logo_boss_queen},
      {"s_ui_logo_boss_saw", make_logo_boss_saw},
      {"s_ui_logo_boss_laser", make_logo_boss_laser},
      {"s_ui_logo_boss_mothership", make_logo_boss_mothership},
      {"s_ui_logo_boss_tetris", make_logo_boss_tetris},
      {"s_ui_logo_boss_fighter", make_logo_boss_fighter},
      {"s_ui_logo_boss_music", make_logo_boss_music},
      {"s_ui_logo_boss_stage", make_logo_boss_stage},
      {"s_ui_rating", make_rating0},
      {"s_ui_rating1", make_rating1},
      {"s_ui_rating2", make_rating2},
      {"s_ui_rating3", make_rating3},
      {"s_ui_mini_star0", make_mini_star0},
      {"s_ui_mini_star1", make_mini_star1},
      {"s_ui_mini_star2", make_mini_star2},
      {"s_bt_lv_choose0", make_level_card0},
      {"s_bt_lv_choose1", make_level_card1},
      {"s_bt_lv_choose2", make_level_card2},
      {"s_bt_lv_choose3", make_level_card3},
      {"s_bt_lv_choose4", make_level_card4},
      {"s_bt_lv_choose5", make_level_card5},
      {"s_bt_lv_choose6", make_level_card6},
      {"s_bt_lv_choose7", make_level_card7},
      {"s_ui_bsmd_kuang", make_boss_offer_panel},
      {"s_bt_bsmd_buy", make_boss_offer_button},
      {"s_ui_kuang_lv_choose", make_level_start_panel},
      {"s_bt_lv_skip_coin", make_level_coin_button},
      {"s_bt_lv_skip_ads", make_level_advert_button},
      {"s_bt_panel_close", make_panel_close},
      {"s_ui_card0", make_card0},
      {"s_ui_card1", make_card1},
      {"s_ui_card2", make_card2},
      {"s_ui_card3", make_card3},
      {"s_ui_card4", make_card4},
      {"s_ui_card_icon", make_card_icon},
      {"s_bt_card_get", make_bt_card_get},
      {"s_bt_card_x2", make_bt_card_x2},
      {"s_ui_tip_tetris", make_tip_tetris},
  };
  return kTable;
}

}  // namespace zv
