/*
 * Builds the Settings by laying the assets file and then settings.ini over an empty default, with
 * one function mapping keys to fields for both. A later non-empty value replaces an earlier one,
 * and a file that does not load changes nothing.
 */
#include "platform/settings.h"

#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {

// Sections and key names of the settings file.
constexpr const char* kAdverts = "adverts";
constexpr const char* kAchievements = "achievements";
constexpr const char* kLeaderboards = "leaderboards";
constexpr const char* kStore = "store";

// Makes the key for one array entry: numbered("boss", 1, "_time") gives "boss1_time".
std::string numbered(const char* prefix, int n, const char* suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

void read_into(const IniFile& ini, const char* section, const std::string& key, std::string& value) {
  std::string v = ini.read_string(section, key, std::string());
  if (!v.empty()) value = v;  // an empty identifier is never usable
}

}  // namespace

// Every identifier comes from the configuration file; without it there are none,
// and the services that need them stay unused.
Settings Settings::defaults() { return Settings{}; }

// Compares field by field, so a field added to Settings must be added here too or a difference in
// it goes unnoticed.
bool Settings::operator==(const Settings& o) const {
  return advert_publisher_id == o.advert_publisher_id && boss_achievements == o.boss_achievements &&
         upgrade_achievements == o.upgrade_achievements && plane_achievements == o.plane_achievements &&
         score_board == o.score_board && boss_rush_board == o.boss_rush_board &&
         boss_time_boards == o.boss_time_boards && store_url == o.store_url;
}

// The loops count array slots from 0, but boss and plane keys count from 1 while upgrade keys
// count from 0: slot 0 is read from "boss1", "plane1" and "upgrade0".
void apply_settings(const IniFile& ini, Settings& s) {
  read_into(ini, kAdverts, "publisher_id", s.advert_publisher_id);
  for (int i = 0; i < Settings::kBosses; ++i) {
    read_into(ini, kAchievements, numbered("boss", i + 1), s.boss_achievements[i]);
    read_into(ini, kLeaderboards, numbered("boss", i + 1, "_time"), s.boss_time_boards[i]);
  }
  for (int i = 0; i < Settings::kUpgradeTracks; ++i)
    read_into(ini, kAchievements, numbered("upgrade", i), s.upgrade_achievements[i]);
  for (int i = 0; i < Settings::kMergedPlanes; ++i)
    read_into(ini, kAchievements, numbered("plane", i + 1), s.plane_achievements[i]);
  read_into(ini, kLeaderboards, "score", s.score_board);
  read_into(ini, kLeaderboards, "boss_rush", s.boss_rush_board);
  read_into(ini, kStore, "address", s.store_url);
}

Settings load_settings(const std::string& assets_dir, const std::string& data_dir) {
  Settings s = Settings::defaults();
  IniFile ini;
  if (ini.load_file(assets_dir + "/config/zorvane.ini")) apply_settings(ini, s);
  // Applied last so that the player's folder overrides the assets; an empty data_dir skips this
  // pass.
  if (!data_dir.empty() && ini.load_file(join_path(data_dir, "settings.ini"))) apply_settings(ini, s);
  return s;
}

}  // namespace zv
