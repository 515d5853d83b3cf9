/*
 * Holds the defaults of the game state and the table that ties its numeric fields to names. The
 * constructor sets the defaults that are not plain initial values, and state_fields lists each
 * field with a pointer into the GameState it was given, adding a fallback and a valid range for
 * the saved ones. The list is usable only as long as that GameState lives, and writing through it
 * changes the state directly.
 */
#include "core/game_state.h"

#include <cmath>

namespace zv {

namespace {
// Mark a boss not yet beaten: a lower time is better, so a real defeat in frames comes in under
// them.
constexpr double kBossNeverA = 999999999999999.0;  // bosses 1, 2, 3, 6
constexpr double kBossNeverB = 1e16;               // bosses 4, 5, 7, 8

constexpr Domain kAnyNumber{};
constexpr Domain whole(double lo, double hi) { return {lo, hi, true}; }
constexpr Domain between(double lo, double hi) { return {lo, hi, false}; }
// Timestamps: days since 30 December 1899, up to the end of the year 9999.
constexpr Domain kTimestamp = between(0, 2958466);

// skill_1 .. skill_12 span the values the planes give them (and their defaults).
constexpr Domain kSkillDomains[13] = {
    kAnyNumber,         // unused
    between(0, 120),    // skill_1 invulnerability frames
    between(1, 1.2),    // skill_2 score factor
    between(0, 180),    // skill_3 weapon frames
    whole(0, 1),        // skill_4 revive hit points
    between(0, 240),    // skill_5 double-score frames
    between(0, 22),     // skill_6 smaller contact radius
    between(0, 2),      // skill_7 coin rate
    between(0, 4),      // skill_8 shorter gun period
    whole(0, 1),        // skill_9 blast on every hit
    between(0, 120),    // skill_10 magnet frames
    between(0, 180),    // skill_11 shield frames
    whole(0, 1),        // skill_12 extra hit points
};
}  // namespace

bool Domain::holds(double v) const {
  // NaN and infinities are refused even by kAnyNumber. whole(0, 10) takes 7 but refuses 7.5 and
  // 11.
  return std::isfinite(v) && v >= lo && v <= hi && (!whole || v == std::floor(v));
}

GameState::GameState() {
  for (int b = 1; b <= 8; ++b) boss_best[static_cast<size_t>(b)] = (b == 1 || b == 2 || b == 3 || b == 6) ? kBossNeverA : kBossNeverB;
  // A factor must start at 1; 0 would also fall outside its domain of 1 to 1.2.
  skill[2] = 1;
  // Entry 0 is set to 1 while the rest stay 0, in line with avt starting at 0.
  avt_lock[0] = 1;
  level_choose_lock[0] = 1;
}

std::vector<StateField> state_fields(GameState& gs) {
  // A fresh GameState supplies the fallbacks, so a default changed in the struct or constructor
  // reaches this table too.
  const GameState defaults;
  std::vector<StateField> f;
  auto saved = [&](const std::string& name, double& v, double def, Domain d = kAnyNumber) {
    f.push_back({name, &v, true, def, d});
  };
  // The 0 here is a filler, not the field's real default: edge_l, for one, starts at 106.
  auto live = [&](const std::string& name, double& v) { f.push_back({name, &v, false, 0, kAnyNumber}); };

  // The order of these calls is the save-file order, and the names are its keys, so renaming one
  // loses the value stored under the old name.
  saved("gold", gs.gold, defaults.gold);
  saved("best", gs.best, defaults.best);
  saved("best_bsmd", gs.best_bsmd, defaults.best_bsmd);
  for (size_t b = 1; b <= 8; ++b) saved("boss" + std::to_string(b), gs.boss_best[b], defaults.boss_best[b]);
  saved("avt", gs.avt, defaults.avt, whole(0, 24));
  // Starts at 1 because index 0 is unused, which also keeps i in step with kSkillDomains.
  for (size_t i = 1; i <= 12; ++i) saved("skill_" + std::to_string(i), gs.skill[i], defaults.skill[i], kSkillDomains[i]);
  for (size_t i = 0; i <= 24; ++i) saved("avt_lock" + std::to_string(i), gs.avt_lock[i], defaults.avt_lock[i]);
  for (size_t i = 0; i < 8; ++i) saved("level_" + std::to_string(i), gs.upgrade_level[i], defaults.upgrade_level[i], whole(0, 10));
  for (size_t i = 0; i < 8; ++i)
    saved("level_choose_lock" + std::to_string(i), gs.level_choose_lock[i], defaults.level_choose_lock[i]);
  saved("level_lock", gs.level_lock, defaults.level_lock);
  saved("bsmd_lock", gs.bsmd_lock, defaults.bsmd_lock);
  saved("card", gs.card, defaults.card, whole(0, 5));
  saved("card_t", gs.card_t, defaults.card_t, kTimestamp);
  saved("card_bonus", gs.card_bonus, defaults.card_bonus, between(1, 3));
  saved("prize", gs.prize, defaults.prize, kTimestamp);
  saved("free_coin_timer", gs.free_coin_timer, defaults.free_coin_timer, kTimestamp);
  saved("sound", gs.sound, defaults.sound);
  saved("ctrl", gs.ctrl, defaults.ctrl, between(1, 3));
  saved("left", gs.left, defaults.left);
  saved("rate", gs.rate, defaults.rate);
  saved("language", gs.language, defaults.language, whole(-1, 1));

  // From here on the fields are not saved, so they carry no range of their own.
  live("screen_ratio", gs.screen_ratio);
  live("xview", gs.xview);
  live("edge_l", gs.edge_l);
  live("edge_r", gs.edge_r);
  live("ui", gs.ui);
  live("reward", gs.reward);
  live("coin_rate", gs.coin_rate);
  live("star_lv", gs.star_lv);
  live("press", gs.press);
  live("msx", gs.msx);
  for (size_t i = 0; i < gs.comp.size(); ++i) live("comp" + std::to_string(i), gs.comp[i]);
  live("new_avt", gs.new_avt);
  live("goto", gs.goto_);
  live("score", gs.score);
  live("level", gs.level);
  live("up", gs.up);
  live("boss", gs.boss);
  live("bsmd", gs.bsmd);
  live("combo", gs.combo);
  live("double", gs.double_);
  live("font_t", gs.font_t);
  live("shake", gs.shake);
  live("earn", gs.earn);
  live("bomb", gs.bomb);
  live("magnet", gs.magnet);
  live("pause", gs.pause);
  live("re", gs.re);
  live("free_re", gs.free_re);
  live("re_time", gs.re_time);
  return f;
}

}  // namespace zv
