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

}  // namespace zv::snd
