#include "core/game_state.h"

namespace zv {

namespace {
constexpr double kBossNeverA = 999999999999999.0;  // bosses 1, 2, 3, 6
constexpr double kBossNeverB = 1e16;               // bosses 4, 5, 7, 8
}  // namespace

GameState::GameState() {
  for (int b = 1; b <= 8; ++b) boss_best[static_cast<size_t>(b)] = (b == 1 || b == 2 || b == 3 || b == 6) ? kBossNeverA : kBossNeverB;
  skill[2] = 1;
  avt_lock[0] = 1;
  level_choose_lock[0] = 1;
}

std::vector<StateField> state_fields(GameState& gs) {
  const GameState defaults;
  std::vector<StateField> f;
  auto saved = [&](const std::string& name, double& v, double def) { f.push_back({name, &v, true, def}); };
  auto live = [&](const std::string& name, double& v) { f.push_back({name, &v, false, 0}); };

  saved("gold", gs.gold, defaults.gold);
  saved("best", gs.best, defaults.best);
  saved("best_bsmd", gs.best_bsmd, defaults.best_bsmd);
  for (size_t b = 1; b <= 8; ++b) saved("boss" + std::to_string(b), gs.boss_best[b], defaults.boss_best[b]);
  saved("avt", gs.avt, defaults.avt);
  for (size_t i = 1; i <= 12; ++i) saved("skill_" + std::to_string(i), gs.skill[i], defaults.skill[i]);
  for (size_t i = 0; i <= 24; ++i) saved("avt_lock" + std::to_string(i), gs.avt_lock[i], defaults.avt_lock[i]);
  for (size_t i = 0; i < 8; ++i) saved("level_" + std::to_string(i), gs.upgrade_level[i], defaults.upgrade_level[i]);
  for (size_t i = 0; i < 8; ++i)
    saved("level_choose_lock" + std::to_string(i), gs.level_choose_lock[i], defaults.level_choose_lock[i]);
  saved("level_lock", gs.level_lock, defaults.level_lock);
  saved("bsmd_lock", gs.bsmd_lock, defaults.bsmd_lock);
  saved("card", gs.card, defaults.card);
  saved("card_t", gs.card_t, defaults.card_t);
  saved("card_bonus", gs.card_bonus, defaults.card_bonus);
  saved("prize", gs.prize, defaults.prize);
  saved("free_coin_timer", gs.free_coin_timer, defaults.free_coin_timer);
  saved("sound", gs.sound, defaults.sound);
  saved("ctrl", gs.ctrl, defaults.ctrl);
  saved("left", gs.left, defaults.left);
  saved("rate", gs.rate, defaults.rate);
  saved("language", gs.language, defaults.language);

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
