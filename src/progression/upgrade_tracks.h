#pragma once
// The eight upgrade tracks of the shop: what each costs, how it is drawn, which gain its
// next level shows, and the price rule that every level follows.
#include <functional>
#include <string>

#include "core/game_state.h"
#include "engine/color.h"

namespace zv {

constexpr int kUpgradeTracks = 8;
constexpr double kTopUpgradeLevel = 10;

// What the gain line under a track speaks of.
enum GainKind : int {
  gain_time = 0,      // a power-up lasts longer
  gain_life = 1,      // hit points and the heart drop
  gain_coins = 2,     // the coin rate
  gain_main_gun = 3,  // base-gun bullet and machine-gun time
  gain_weapon = 4,    // collected weapons last longer
  gain_bomb = 5,      // bomb stock and blast
};

struct UpgradeTrack {
  double base_price;  // the first level's price
  Color text, shadow;  // the description line's colours
  GainKind gain;
};

const UpgradeTrack& upgrade_track(int track);  // track is clamped into 0..7

// The price step of a level, in tenths rounded up: V(L) = ceil(10 (L/2)^1.5) / 10.
double upgrade_step(double level);
// The price of the next level from `level`: B x (V(L) + 1), a whole number of coins.
double upgrade_price(int track, double level);
bool upgrade_complete(double level);

// Some track below the top level has its next price within the wallet.
bool any_upgrade_affordable(const GameState& gs);

// The gain line of a track at `level`, built from the texts of ui_lit_icon that
// `text` returns by key.
std::string upgrade_gain_line(GainKind kind, double level, const std::function<std::string(const char*)>& text);

}  // namespace zv
