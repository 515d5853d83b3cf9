/*
 * Fills the one TypeRegistry with the game's object types, in a single function that lists them by
 * hand. Bare base descriptors go in first, then the entries of the types that can be created. The
 * long run of includes supplies the classes both lists name, grouped roughly as the second list
 * is. Nothing is registered until the function is called, so which types exist does not depend on
 * the order in which static objects of different source files are initialised.
 */
#include "app/object_table.h"

#include "bosses/blocks_boss.h"
#include "bosses/boss_base.h"
#include "bosses/boss_clear_panel.h"
#include "bosses/boss_encounter.h"
#include "bosses/fighter_boss.h"
#include "bosses/gun_boss.h"
#include "bosses/music_boss.h"
#include "bosses/laser_boss.h"
#include "bosses/queen_boss.h"
#include "bosses/mothership_boss.h"
#include "bosses/saw_boss.h"
#include "core/boot.h"
#include "core/button.h"
#include "core/floating_words.h"
#include "core/language_button.h"
#include "core/music_controller.h"
#include "core/sound_button.h"
#include "core/volume_sliders.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/fireworks.h"
#include "effects/pickup_effects.h"
#include "effects/plane_effects.h"
#include "effects/rocket_flame.h"
#include "effects/shine.h"
#include "effects/smoke.h"
#include "effects/space_background.h"
#include "effects/star_burst.h"
#include "effects/warning_signs.h"
#include "enemies/enemy_bullets.h"
#include "enemies/laser_pair.h"
#include "enemies/monster_roster.h"
#include "enemies/rocket_rain.h"
#include "enemies/rocks.h"
#include "enemies/worm.h"
#include "enemies/skulls.h"
#include "enemies/bee.h"
#include "enemies/bats.h"
#include "enemies/bat_swarm.h"
#include "enemies/wave_pattern.h"
#include "enemies/thief.h"
#include "menus/home_screen.h"
#include "menus/nav_buttons.h"
#include "menus/quit_panel.h"
#include "menus/controls_panel.h"
#include "menus/start_buttons.h"
#include "menus/advert_flow.h"
#include "menus/tip_banner.h"
#include "menus/title_logo.h"
#include "player/bomb_button.h"
#include "player/bomb_cooldown.h"
#include "player/bullets.h"
#include "player/coins.h"
#include "player/laser_beam.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "player/shield_bubble.h"
#include "player/spinning_blade.h"
#include "run/coin_counter.h"
#include "run/run_director.h"
#include "run/life_display.h"
#include "run/revive_buttons.h"
#include "run/revive_offer.h"
#include "run/pause_button.h"
#include "run/pause_menu.h"
#include "menus/sensitivity_slider.h"
#include "menus/side_switch.h"
#include "menus/coins_offer.h"
#include "menus/game_over_screen.h"
#include "menus/gift_box.h"
#include "menus/offer_rows.h"
#include "menus/results_panel.h"
#include "core/game.h"

// Includes: upgrade shop and free coins.
#include "menus/free_coins.h"
#include "progression/entry_button.h"
#include "progression/shop_button.h"
#include "progression/upgrade_panel.h"
#include "progression/upgrade_shop.h"

// Includes: garage and planes.
#include "progression/garage.h"
#include "progression/garage_button.h"

// Includes: boss rush, boss-mode menu, level choose.
#include "run/boss_rush.h"
#include "menus/boss_mode_menu.h"
#include "menus/level_choose.h"
#include "menus/level_start_panel.h"

// Includes: tutorial, guided tips, bonus card.
#include "menus/bonus_card.h"
#include "menus/freeze_panel.h"
#include "menus/guided_tips.h"
#include "menus/tutorial.h"

// Includes: widgets, settings, achievements, leaderboards.
#include "menus/achievements.h"
#include "menus/leaderboards_view.h"
#include "menus/rate_button.h"
#include "menus/rating_panel.h"
#include "menus/settings_panel.h"

// Includes: photos, sharing, reminders, house advert.
#include "menus/photo_button.h"
#include "menus/reminders.h"
#include "menus/photo_gallery.h"
#include "menus/share_buttons.h"

namespace zv {

// A new creatable type needs two edits here: the include of its header and a type_entry line in
// the second list; a base that is never created needs its desc in the first. The first list takes
// addresses of static desc members, while the second takes the values that type_entry makes from
// each class. A name does not tell which list a type belongs to: boss_6_brick_mother,
// mother_ui_buff and mother_lv_choose are entries, though bt_mother and boss_mother are bare
// bases. The group comments inside the second list only help the reader; all its lines go to a
// single install_entries call.
void install_object_types() {
  TypeRegistry& reg = TypeRegistry::get();
  // Bases that are never created on their own.
  reg.install({&GameObject::desc, &ui_mother::desc, &bt_mother::desc, &enemy_mother::desc, &enemy_cha_mother::desc,
               &enemy_blt_mother::desc, &boss_mother::desc, &blt_mother::desc});
  // Every type that can be created, each under its parent (ZV_OBJECT names it).
  reg.install_entries({
      type_entry<trg_begin>(),
      type_entry<trg_words>(),
      type_entry<trg_words_new>(),
      type_entry<trg_words_lit>(),
      type_entry<trg_bgm>(),
      type_entry<bt_sound>(),
      type_entry<bt_language>(),
      type_entry<ptc_debris>(),
      type_entry<ptc_debris_lt>(),
      type_entry<ptc_debris_exp>(),
      type_entry<ptc_debris_charge>(),
      type_entry<ptc_shine>(),
      type_entry<ptc_bg>(),
      type_entry<trg_dust>(),
      type_entry<ptc_dust>(),
      type_entry<ptc_planet>(),
      type_entry<ptc_planet_far>(),
      type_entry<ui_coin>(),
      type_entry<cha_pl>(),
      type_entry<coin>(),
      type_entry<coin1>(),
      type_entry<coin2>(),
      type_entry<blt1>(),
      type_entry<blt1w>(),
      type_entry<blt2>(),
      type_entry<blt3>(),
      type_entry<blt4>(),
      type_entry<blt5>(),
      type_entry<blt6>(),
      type_entry<blt7>(),
      type_entry<blt8>(),
      type_entry<ptc_exp_self>(),
      type_entry<ptc_debris_big>(),
      type_entry<ptc_boom>(),
      type_entry<ptc_fire_cha_new>(),
      type_entry<ptc_fire_cha_new2>(),
      type_entry<ptc_magnet>(),
      type_entry<ptc_saw>(),
      type_entry<trg_game>(),
      type_entry<ui_tip_game>(),
      type_entry<enemy_rock>(),
      type_entry<enemy_blt1>(),
      type_entry<enemy_blt2>(),
      type_entry<enemy_blt3>(),
      type_entry<enemy_blt4>(),
      type_entry<trg_rock>(),
      type_entry<pl_baby>(),
      type_entry<pl_fly>(),
      type_entry<trg_baby>(),
      type_entry<pl_devil>(),
      type_entry<pl_crossbow>(),
      type_entry<pl_demon>(),
      type_entry<pl_dragon>(),
      type_entry<pl_laser>(),
      type_entry<enemy_blt7>(),
      type_entry<ptc_smoke>(),
      type_entry<ptc_firework>(),
      type_entry<ptc_star>(),
      type_entry<pl_skull_head>(),
      type_entry<pl_skull>(),
      type_entry<pl_skull2>(),
      type_entry<pl_skull3>(),
      type_entry<pl_bee>(),
      type_entry<pl_bat>(),
      type_entry<pl_bat_2>(),
      type_entry<trg_bat>(),
      type_entry<trg_mode>(),
      type_entry<buff_pl>(),
      type_entry<buff_shield>(),
      type_entry<ptc_buff_get>(),
      type_entry<ptc_coin_blink>(),
      type_entry<bt_bomb>(),
      type_entry<bt_bomb_alpha>(),
      type_entry<pl_thief>(),
      type_entry<trg_rocket>(),
      type_entry<pl_roket>(),
      type_entry<ptc_fire>(),
      type_entry<ptc_warn>(),
      type_entry<ptc_warn_point>(),
      type_entry<pl_worm>(),
      type_entry<trg_boss>(),
      type_entry<ui_rating>(),
      type_entry<boss_1>(),
      type_entry<boss_1_blt>(),
      type_entry<boss_1_bomb>(),
      type_entry<boss_2>(),
      type_entry<boss_2_ball>(),
      type_entry<boss_2_saw>(),
      type_entry<boss_2_saw_shadow>(),
      type_entry<ui_big_heart>(),
      type_entry<ui_logo_continue>(),
      type_entry<bt_relive_coin>(),
      type_entry<bt_relive_free>(),
      type_entry<ui_life>(),
      type_entry<bt_pause>(),
      type_entry<bt_resume>(),
      type_entry<ui_staff>(),
      type_entry<ui_ctrl_pannel>(),
      type_entry<ui_ctrl_bt>(),
      type_entry<bt_left>(),
      type_entry<trg_ui>(),
      type_entry<ui_logo3>(),
      type_entry<ui_logo2>(),
      type_entry<ui_logo1>(),
      type_entry<bt_start>(),
      type_entry<shop_entry_button>(),
      type_entry<bt_shop_up>(),
      type_entry<bt_setting>(),
      type_entry<bt_rate>(),
      type_entry<bt_rank>(),
      type_entry<bt_shop_garage>(),
      type_entry<bt_home>(),
      type_entry<bt_back>(),
      type_entry<trg_over>(),
      type_entry<ui_logo_gameover>(),
      type_entry<ui_board_blue>(),
      type_entry<ui_board_blue_text>(),
      type_entry<ui_box>(),
      type_entry<ui_box_cap>(),
      type_entry<ui_board_green>(),
      type_entry<ui_board_green_text>(),
      type_entry<ui_board_blink>(),
      type_entry<trg_ads>(),
      type_entry<boss_3>(),
      type_entry<boss_3_saw>(),
      type_entry<boss_4>(),
      type_entry<boss_4_lt>(),
      type_entry<boss_4_hd>(),
      type_entry<boss_4_block>(),
      type_entry<boss_4_cannon>(),
      type_entry<boss_7>(),
      type_entry<boss_7_blt>(),
      type_entry<boss_7_bomb>(),
      type_entry<boss_7_gun>(),
      type_entry<boss_6>(),
      type_entry<boss_6_brick_mother>(),
      type_entry<boss_6_brick1>(),
      type_entry<boss_6_brick2>(),
      type_entry<boss_6_brick3>(),
      type_entry<boss_6_brick4>(),
      type_entry<boss_6_brick5>(),
      type_entry<boss_6_brick6>(),
      type_entry<boss_6_brick7>(),
      type_entry<boss_6_brick0>(),
      type_entry<boss_6_exp>(),
      type_entry<boss_6_ptc>(),
      type_entry<boss_6_boom>(),
      type_entry<boss_6_tip>(),
      type_entry<boss_5>(),
      type_entry<boss_5_mini>(),
      type_entry<boss_5_bomb>(),
      type_entry<boss_8>(),
      type_entry<boss_8_hand>(),
      type_entry<boss_8_laser>(),
      type_entry<boss_8_note>(),

      // Upgrade shop and free coins.
      type_entry<trg_shop_up>(),
      type_entry<ui_logo_shop_up>(),
      type_entry<mother_ui_buff>(),
      type_entry<ui_buff0>(),
      type_entry<ui_buff1>(),
      type_entry<ui_buff2>(),
      type_entry<ui_buff3>(),
      type_entry<ui_buff4>(),
      type_entry<ui_buff5>(),
      type_entry<ui_buff6>(),
      type_entry<ui_buff7>(),
      type_entry<bt_upgrade>(),
      type_entry<ui_star>(),
      type_entry<ui_cost_up>(),
      type_entry<ui_lit_buff>(),
      type_entry<ui_lit_icon>(),
      type_entry<bt_coin_free>(),
      type_entry<tip_words_gold>(),
      type_entry<ptc_coin_toss>(),

      // Garage and planes.
      type_entry<trg_shop_garage>(),
      type_entry<ui_logo_shop_garage>(),
      type_entry<bt_plane_slt>(),
      type_entry<ui_cost>(),
      type_entry<bt_avt0>(), type_entry<bt_avt1>(), type_entry<bt_avt2>(), type_entry<bt_avt3>(),
      type_entry<bt_avt4>(), type_entry<bt_avt5>(), type_entry<bt_avt6>(), type_entry<bt_avt7>(),
      type_entry<bt_avt8>(), type_entry<bt_avt9>(), type_entry<bt_avt10>(), type_entry<bt_avt11>(),
      type_entry<bt_avt12>(), type_entry<bt_avt13>(), type_entry<bt_avt14>(), type_entry<bt_avt15>(),
      type_entry<bt_avt16>(), type_entry<bt_avt17>(), type_entry<bt_avt18>(), type_entry<bt_avt19>(),
      type_entry<bt_avt20>(), type_entry<bt_avt21>(), type_entry<bt_avt22>(), type_entry<bt_avt23>(),
      type_entry<bt_avt24>(),

      // Boss rush, boss-mode menu, level choose.
      type_entry<trg_bsmd>(),
      type_entry<bt_start_boss>(),
      type_entry<ui_bsmd_lock>(),
      type_entry<bt_bsmd_buy>(),
      type_entry<ui_bsmd_kuang>(),
      type_entry<bt_bsmd_back>(),
      type_entry<bt_lv_skip>(),
      type_entry<trg_lv_choose>(),
      type_entry<mother_lv_choose>(),
      type_entry<bt_lv_choose0>(),
      type_entry<bt_lv_choose1>(),
      type_entry<bt_lv_choose2>(),
      type_entry<bt_lv_choose3>(),
      type_entry<bt_lv_choose4>(),
      type_entry<bt_lv_choose5>(),
      type_entry<bt_lv_choose6>(),
      type_entry<bt_lv_choose7>(),
      type_entry<bt_back_lv_skip>(),
      type_entry<ui_kuang_lv_choose>(),
      type_entry<bt_lv_skip_coin>(),
      type_entry<bt_lv_skip_ads>(),
      type_entry<bt_lv_skip_back>(),

      // Tutorial, guided tips, bonus card.
      type_entry<trg_new>(),
      type_entry<tips_finger>(),
      type_entry<trg_tips>(),
      type_entry<ui_tip_tetris>(),
      type_entry<ui_card>(),
      type_entry<bt_card_get>(),
      type_entry<bt_card_x2>(),

      // Widgets, settings, achievements, leaderboards.
      type_entry<bt_back2>(),
      type_entry<bt_down>(),
      type_entry<trg_ach>(),
      type_entry<ui_leaderboards>(),
      type_entry<bt_rank_page>(),
      type_entry<bt_back_rank>(),
      type_entry<ui_rate_panel>(),
      type_entry<bt_rate_answer>(),

      // Photos, sharing, reminders, house advert.
      type_entry<bt_photo>(),
      type_entry<ui_photo0>(),
      type_entry<ui_photo1>(),
      type_entry<ui_photo2>(),
      type_entry<bt_back_photo>(),
      type_entry<bt_share_wx>(),
      type_entry<bt_share_wb>(),
      type_entry<bt_share_fb>(),
      type_entry<bt_share_tw>(),
      type_entry<bt_share_save>(),
      type_entry<trg_push>(),
      type_entry<trg_repush>(),

      // Desktop: volumes, quit, controls.
      type_entry<ui_volume_pannel>(),
      type_entry<ui_volume_bt>(),
      type_entry<bt_quit>(),
      type_entry<ui_quit_panel>(),
      type_entry<bt_quit_answer>(),
      type_entry<ui_controls>(),
      type_entry<bt_controls_ok>(),
      type_entry<bt_controls>(),

  });
}

}  // namespace zv
