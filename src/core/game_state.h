#pragma once
// The one process-wide record of named fields. Part of it persists in plane.ini
// under the same names (see save_file.h); the rest lives only while the game runs.
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace zv {

struct GameState {
  // ---- saved ----
  double gold = 0;
  double best = 0;
  double best_bsmd = 0;
  std::array<double, 9> boss_best{};           // keys boss1..boss8: fastest defeat, frames
  double avt = 0;
  std::array<double, 13> skill{};              // keys skill_1..skill_12 (index 0 unused)
  std::array<double, 25> avt_lock{};           // keys avt_lock0..avt_lock24
  std::array<double, 8> upgrade_level{};       // keys level_0..level_7
  std::array<double, 8> level_choose_lock{};   // keys level_choose_lock0..7
  double level_lock = 0;
  double bsmd_lock = 0;
  double card = 0;
  double card_t = 0;
  double card_bonus = 1;
  double prize = 0;
  double free_coin_timer = 0;
  double sound = 1;
  double ctrl = 2;
  double left = -1;
  double rate = 0;
  double language = -1;
  std::string txt;

  // ---- transient ----
  double screen_ratio = 0;
  double xview = 0;
  double edge_l = 106, edge_r = 746;
  double ui = 0;
  double reward = 0;
  double coin_rate = 2;
  double star_lv = 0;
  double press = 0;
  double msx = 0;
  std::array<double, 24> comp{};
  double new_avt = 0;
  double goto_ = 0;  // where "back" leads: 0 home, 1 game over ("goto" is a C++ keyword)

  // ---- run ----
  double score = 0;
  double level = 0;
  double up = 0;
  double boss = 0;
  double bsmd = 0;
  double combo = 0;
  double double_ = 0;  // frames of double score ("double" is a C++ keyword)
  double font_t = 1;
  double shake = 0;
  double earn = 0;
  double bomb = 0;
  double magnet = 0;
  double pause = 0;
  double re = 0;
  double free_re = 0;
  double re_time = 0;

  // ---- deployment settings, from configuration ----
  std::array<std::string, 9> achievement_boss;  // 1..8
  std::string leaderboard_score, leaderboard_bsmd;
  std::array<std::string, 9> leaderboard_boss;  // 1..8
  std::string store_address;

  GameState();  // the defaults of a first launch

  // Coins credited per collected coin unit.
  void update_coin_rate() { coin_rate = 2 * (1 + upgrade_level[3] / 20 + skill[7] / 10); }
};

// The values a saved field can hold. A value outside, read from the file, is damage
// and reads as the field's default, so nothing downstream sees it.
struct Domain {
  double lo = -std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::max();  // any finite number
  bool whole = false;
  bool holds(double v) const;
};

// One numeric field by its name, for the save file and for state dumps.
struct StateField {
  std::string name;
  double* value;
  bool saved;
  double fallback;  // default of a saved key
  Domain domain;    // of a saved key
};

// Every numeric field, saved ones first in save-file order.
std::vector<StateField> state_fields(GameState& gs);

}  // namespace zv
