#include "progression/upgrade_tracks.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "engine/numbers.h"

namespace zv {

namespace {

const UpgradeTrack kTracks[kUpgradeTracks] = {
    {500, kWhite, kGrey, gain_main_gun},                          // main gun
    {500, kCyan, Color{7, 110, 116}, gain_weapon},                // weapon time
    {300, kGreen, kDarkGreen, gain_time},                         // shield
    {700, kYellow, kEmber, gain_coins},                           // coins
    {300, Color{222, 9, 0}, Color{111, 4, 2}, gain_time},         // double score
    {300, Color{238, 165, 22}, Color{150, 77, 20}, gain_bomb},    // bomb
    {1500, Color{255, 49, 123}, Color{158, 27, 67}, gain_life},   // hit points
    {300, kYellow, kEmber, gain_time},                            // magnet
};

std::string whole(double v) { return std::to_string(static_cast<long long>(std::ceil(v - kTolerance))); }

}  // namespace

const UpgradeTrack& upgrade_track(int track) { return kTracks[std::clamp(track, 0, kUpgradeTracks - 1)]; }

double upgrade_step(double level) {
  const double l = std::max(0.0, level);
  // Tenths, so that the exact values (1.0 at level 2, 8.0 at level 8) never round up.
  return std::ceil(10 * std::pow(l / 2, 1.5) - kTolerance) / 10;
}

double upgrade_price(int track, double level) {
  // Every base price is a multiple of 10, so the price is whole; rounding keeps it so.
  return std::round(upgrade_track(track).base_price * (upgrade_step(level) + 1));
}

bool upgrade_complete(double level) { return approx_ge(level, kTopUpgradeLevel); }

bool any_upgrade_affordable(const GameState& gs) {
  for (int t = 0; t < kUpgradeTracks; ++t) {
    const double l = gs.upgrade_level[t];
    if (!upgrade_complete(l) && approx_ge(gs.gold, upgrade_price(t, l))) return true;
  }
  return false;
}

std::string upgrade_gain_line(GainKind kind, double level, const std::function<std::string(const char*)>& text) {
  const double l = level;
  if (upgrade_complete(l)) {
    switch (kind) {
      case gain_time:
      case gain_weapon: return text("text9");
      case gain_life: return text("text10");
      case gain_coins: return text("text11");
      case gain_main_gun: return text("text12");
      case gain_bomb: return text("text13");
    }
    return "";
  }
  // a: the level's share of the stock-like gains; b: the next step of the others.
  const double a = 1 + std::ceil(l / 2 - kTolerance);
  const double b = 1 + std::ceil((l - 1) / 2 - kTolerance);
  const bool last = approx_eq(l, kTopUpgradeLevel - 1);
  switch (kind) {
    case gain_time:
    case gain_weapon: return text("text0") + whole(1 + l) + "''";
    case gain_coins: return text("text4") + whole(5 * (1 + l)) + "%";
    case gain_life:
      if (last) return text("text3") + whole(20 * b) + "%";
      return text("text1") + whole(a) + text("text2") + whole(20 * b) + "%";
    case gain_main_gun:
      if (last) return text("text52") + whole(b) + "''";
      return text("text5") + whole(a) + text("text51") + whole(b) + "''";
    case gain_bomb:
      if (last) return text("text8") + whole(b);
      return text("text6") + whole(a) + text("text7") + whole(b);
  }
  return "";
}

}  // namespace zv
