#pragma once
// Deployment settings: the identifiers the platform services know this game by,
// and its store page. Read from assets/config/zorvane.ini, then, key by key, from
// settings.ini in the data folder; a key found in neither keeps the built-in
// value, which matches the shipped file.
#include <array>
#include <string>

namespace zv {

class IniFile;

struct Settings {
  static constexpr int kBosses = 8;
  static constexpr int kUpgradeTracks = 8;
  static constexpr int kMergedPlanes = 16;  // planes 1..16 are backed up as achievements

  std::string advert_publisher_id;
  std::array<std::string, kBosses> boss_achievements;          // boss 1 at [0]
  std::array<std::string, kUpgradeTracks> upgrade_achievements;  // track 0 at [0]
  std::array<std::string, kMergedPlanes> plane_achievements;     // plane 1 at [0]
  std::string score_board;
  std::string boss_rush_board;
  std::array<std::string, kBosses> boss_time_boards;  // fastest defeat, boss 1 at [0]
  std::string store_url;

  static Settings defaults();
  bool operator==(const Settings& o) const;
};

// Keys present with a non-empty value replace those of `settings`.
void apply_settings(const IniFile& ini, Settings& settings);

// assets_dir/config/zorvane.ini, overridden by data_dir/settings.ini.
Settings load_settings(const std::string& assets_dir, const std::string& data_dir);

}  // namespace zv
