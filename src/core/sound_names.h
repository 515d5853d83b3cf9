#pragma once
// The sound of each role, by asset name (assets/sounds/*.txt define them).
namespace zv::snd {

constexpr const char* press = "sd_bt_press";
constexpr const char* release = "sd_bt_release";
constexpr const char* refuse = "sd_refuse";
constexpr const char* alert = "sd_alert";
constexpr const char* run_start = "sd_run_start";
constexpr const char* revive_offer = "sd_revive_offer";
constexpr const char* gift_box = "sd_gift_box";
constexpr const char* boss_intro = "sd_boss_intro";
constexpr const char* new_record = "sd_new_record";
constexpr const char* coin_counter = "sd_coin_counter";
constexpr const char* combo_logo = "sd_combo_logo";
// The plane and its weapons.
constexpr const char* plane_hit = "sd_pl_hit";
constexpr const char* shield_hit = "sd_pl_shield_hit";
constexpr const char* big_explosion = "sd_big_explosion";
constexpr const char* shot = "sd_pl_shot";
constexpr const char* water_shot1 = "sd_pl_water1";
constexpr const char* water_shot2 = "sd_pl_water2";
constexpr const char* water_shot3 = "sd_pl_water3";
constexpr const char* power_down = "sd_pl_power_down";
constexpr const char* fire_saw = "sd_pl_fire_saw";
constexpr const char* fire_side = "sd_pl_fire_side";
constexpr const char* fire_twin = "sd_pl_fire_twin";
constexpr const char* fire_cannon = "sd_pl_fire_cannon";
constexpr const char* fire_fan = "sd_pl_fire_fan";
constexpr const char* fire_blade = "sd_pl_fire_blade";
constexpr const char* fire_blade_ring = "sd_pl_fire_blade_ring";
constexpr const char* fire_missile = "sd_pl_fire_missile";
constexpr const char* laser_start = "sd_pl_laser_start";
constexpr const char* fire_shotgun = "sd_pl_fire_shotgun";
constexpr const char* laser_loop = "sd_blt_loop_laser";
constexpr const char* shell_explosion = "sd_blt_shell_boom";
constexpr const char* blade_hit = "sd_blt_blade_hit";
constexpr const char* blade_launch = "sd_blt_blade_launch";
// Monsters and rocks.
constexpr const char* enemy_explosion = "sd_enemy_explosion";
constexpr const char* rock_break = "sd_rock_break";

// Coin pickups.
constexpr const char* coin_small = "sd_coin_small";
constexpr const char* coin_middle = "sd_coin_middle";
constexpr const char* coin_big = "sd_coin_big";

// Enemy bullets.
constexpr const char* devil_bolt = "sd_enemy_devil_bolt";
constexpr const char* orb_launch = "sd_enemy_orb_launch";
constexpr const char* orb_hum = "sd_enemy_orb_hum";
constexpr const char* orb_burst = "sd_enemy_orb_burst";
constexpr const char* crossbow_bolt = "sd_enemy_crossbow_bolt";

// Monster shots of the roster.
constexpr const char* fly_shot = "sd_enemy_fly_shot";
constexpr const char* crossbow_draw = "sd_enemy_crossbow_draw";
constexpr const char* dragon_shot = "sd_enemy_dragon_shot";

// The thief and the rocket rain.
constexpr const char* thief_appear = "sd_thief_appear";
constexpr const char* coin_spill = "sd_thief_coin_spill";
constexpr const char* rocket_alarm = "sd_rocket_alarm";
constexpr const char* rocket_launch = "sd_rocket_launch";

// The laser pair's hum (a looping effect).
constexpr const char* enemy_laser_loop = "sd_enemy_loop_laser";

// A worm segment bursts.
constexpr const char* worm_explosion = "sd_enemy_worm_explosion";

// Power-up pickups (a bomb that goes off at once plays big_explosion).
constexpr const char* buff_weapon = "sd_buff_weapon";
constexpr const char* buff_heart = "sd_buff_heart";
constexpr const char* buff_shield = "sd_buff_shield";
constexpr const char* buff_bomb = "sd_buff_bomb";
constexpr const char* buff_coins = "sd_buff_coins";
constexpr const char* buff_double = "sd_buff_double";
constexpr const char* buff_magnet = "sd_buff_magnet";
constexpr const char* buff_machine_gun = "sd_buff_machine_gun";

// The bee's buzz as it comes in; the alarm before a bat swarm.
constexpr const char* bee_buzz = "sd_enemy_bee_buzz";
constexpr const char* bat_alarm = "sd_enemy_bat_alarm";

// A choice taken: a purchase, a boss-clear panel.
constexpr const char* confirm = "sd_confirm";

// Every boss: a damage stage reached, the death blast.
constexpr const char* boss_damage = "sd_boss_damage";
constexpr const char* boss_explosion = "sd_boss_explosion";
// The gun boss and its parts.
constexpr const char* gun_boss_entry = "sd_boss_gun_entry";
constexpr const char* gun_boss_shot = "sd_boss_gun_shot";
constexpr const char* gun_boss_orb = "sd_boss_gun_orb";
constexpr const char* gun_bomb_drop = "sd_boss_gun_bomb_drop";
constexpr const char* gun_bomb_volley = "sd_boss_gun_bomb_volley";
constexpr const char* gun_bomb_burst = "sd_boss_gun_bomb_burst";
// The queen and her parts.
constexpr const char* queen_entry = "sd_boss_queen_entry";
constexpr const char* queen_hurt = "sd_boss_queen_hurt";
constexpr const char* queen_death = "sd_boss_queen_death";
constexpr const char* queen_spray = "sd_boss_queen_spray";
constexpr const char* queen_saw = "sd_boss_queen_saw";

// The sensitivity slider's knob taken by the finger.
constexpr const char* slider = "sd_bt_slider";

// Rewards paid by an advert: coins credited, a perk granted.
constexpr const char* coin_get = "sd_coin_get";
constexpr const char* reward_fanfare = "sd_reward_fanfare";

// The home screen's emblem appearing.
constexpr const char* logo = "sd_logo";

// The saw boss and its big saw (the blade's whirr is a looping effect).
constexpr const char* saw_boss_entry = "sd_boss_saw_entry";
constexpr const char* saw_boss_shot = "sd_boss_saw_shot";
constexpr const char* saw_wind_up = "sd_boss_saw_wind_up";
constexpr const char* saw_throw = "sd_boss_saw_throw";
constexpr const char* saw_bounce = "sd_boss_saw_bounce";
constexpr const char* saw_catch = "sd_boss_saw_catch";
constexpr const char* saw_boss_loop = "sd_boss3_saw_loop";
// The laser boss, its beams and its wall cannons.
constexpr const char* laser_boss_entry = "sd_boss_laser_entry";
constexpr const char* laser_charge = "sd_boss_laser_charge";
constexpr const char* laser_blast = "sd_boss_laser_blast";
constexpr const char* laser_cannon = "sd_boss_laser_cannon";
constexpr const char* laser_triple = "sd_boss_laser_triple";

// The fighter and its parts.
constexpr const char* fighter_entry = "sd_boss_fighter_entry";
constexpr const char* fighter_shot = "sd_boss_fighter_shot";
constexpr const char* fighter_bomb_drop = "sd_boss_fighter_bomb_drop";
constexpr const char* fighter_bomb_land = "sd_boss_fighter_bomb_land";
constexpr const char* fighter_cannon = "sd_boss_fighter_cannon";
constexpr const char* fighter_bomb_burst = "sd_boss_fighter_bomb_burst";
constexpr const char* fighter_bomb_volley = "sd_boss_fighter_bomb_volley";

// The mothership and its parts.
constexpr const char* mothership_entry = "sd_boss_mothership_entry";
constexpr const char* mothership_shot = "sd_boss_mothership_shot";
constexpr const char* mothership_launch = "sd_boss_mothership_launch";
constexpr const char* escort_cannon = "sd_boss_mothership_escort_cannon";
constexpr const char* mothership_mine_alarm = "sd_boss_mothership_mine_alarm";
constexpr const char* mothership_mine_blast = "sd_boss_mothership_mine_blast";

// The falling-blocks boss and its pieces.
constexpr const char* blocks_boss_entry = "sd_boss_blocks_entry";
constexpr const char* blocks_piece_drop = "sd_boss_blocks_drop";
constexpr const char* blocks_piece_turn = "sd_boss_blocks_turn";
constexpr const char* blocks_piece_push = "sd_boss_blocks_push";
constexpr const char* blocks_piece_land = "sd_boss_blocks_land";
constexpr const char* blocks_row_clear = "sd_boss_blocks_row_clear";
constexpr const char* blocks_row_zap = "sd_boss_blocks_row_zap";
constexpr const char* blocks_row_thump = "sd_boss_blocks_row_thump";
constexpr const char* blocks_overflow = "sd_boss_blocks_overflow";

// The music boss and its parts.
constexpr const char* music_entry = "sd_boss_music_entry";
constexpr const char* music_hurt = "sd_boss_music_hurt";
constexpr const char* music_death = "sd_boss_music_death";
constexpr const char* music_volley = "sd_boss_music_volley";
constexpr const char* music_laser_charge = "sd_boss_music_laser_charge";
constexpr const char* music_laser = "sd_boss_music_laser";
constexpr const char* music_note = "sd_boss_music_note";

}  // namespace zv::snd
