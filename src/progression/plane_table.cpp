/*
 * Holds one row of fixed data per plane and turns a chosen row into the player's state.
 * plane_select lays the row's skills over the defaults in GameState, saves plane and skills
 * together and then has the coin rate recomputed. The other functions only look values up and
 * change nothing.
 */
#include "progression/plane_table.h"

#include "core/game.h"
#include "core/game_colors.h"

namespace zv {

namespace {

constexpr Color kSilver = kLightGrey;
constexpr Color kTeal{7, 110, 116};
constexpr Color kViolet{109, 0, 251}, kVioletShadow{55, 0, 126};
constexpr Color kCrimson{222, 9, 0}, kCrimsonShadow{111, 4, 2};
constexpr Color kIndigo{70, 5, 247}, kIndigoShadow{36, 3, 124};
constexpr Color kOrchid{207, 51, 250}, kOrchidShadow{117, 20, 123};
constexpr Color kRose{255, 49, 123}, kRoseShadow{158, 27, 67};

// The position of a row is the plane's number, so rows must not be reordered or removed. Skill
// numbers index GameState::skill and must stay within 1..12, the range that plane_select resets
// and saves.
const PlaneInfo kPlanes[kPlaneCount] = {
    {0, {}, kSilver, kDarkGrey, kSilver, kDarkGrey, 0},
    {800, {{8, 2}}, kSilver, kDarkGrey, kGreen, kDarkGreen, 0},
    {1200, {{6, 5}}, kSilver, kDarkGrey, kCyan, kTeal, 0},
    {1800, {{7, 1}}, kSilver, kDarkGrey, kYellow, kEmber, 0},
    {2000, {{10, 120}}, kSilver, kDarkGrey, kViolet, kVioletShadow, 0},
    {2600, {{3, 60}}, kSilver, kDarkGrey, kCrimson, kCrimsonShadow, 0},
    {5000, {{1, 120}, {3, 90}}, kGreen, kDarkGreen, kCrimson, kCrimsonShadow, 0},
    {6000, {{10, 120}, {7, 2}}, kYellow, kEmber, kIndigo, kIndigoShadow, 0},
    {6000, {{5, 120}, {9, 1}}, kViolet, kVioletShadow, kOrchid, kOrchidShadow, 0},
    {10000, {{8, 4}, {9, 1}}, kCyan, kTeal, kCrimson, kCrimsonShadow, 0},
    {13000, {{6, 12}, {2, 1.1}}, kGreen, kDarkGreen, kIndigo, kIndigoShadow, 0},
    {12000, {{12, 1}, {3, 120}}, kRose, kRoseShadow, kOrchid, kOrchidShadow, 0},
    {18000, {{4, 1}, {9, 1}}, kRose, kRoseShadow, kCrimson, kCrimsonShadow, 0},
    {16000, {{11, 180}, {3, 180}}, kGreen, kDarkGreen, kIndigo, kIndigoShadow, 0},
    {18000, {{5, 240}, {2, 1.2}}, kCyan, kTeal, kOrchid, kOrchidShadow, 0},
    {3000, {{12, 1}}, kSilver, kDarkGrey, kRose, kRoseShadow, 0},
    {30000, {{6, 22}}, kSilver, kDarkGrey, kCyan, kTeal, 0},
    {0, {{8, 2}}, kSilver, kDarkGrey, kCyan, kTeal, 0},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0.7},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0.8},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0.7},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0.2},
    {0, {{3, 150}}, kSilver, kDarkGrey, kCyan, kTeal, 0},
    {0, {}, kSilver, kDarkGrey, kCyan, kTeal, 0.3},
};

}  // namespace

// A number out of range reads row 0, so the reference is valid for every input and, the table
// being constant, stays so.
const PlaneInfo& plane_info(int avt) { return kPlanes[avt >= 0 && avt < kPlaneCount ? avt : 0]; }

// Gives text rather than a number, and an empty string for planes that are not won from a boss.
std::string plane_win_seconds(int avt) {
  switch (avt) {
    case 17: case 18: case 20: return "20";
    case 19: case 21: return "30";
    case 22: return "80";
    case 23: case 24: return "35";
    default: return "";
  }
}

// Skill 2 rests at 1 and the others at 0; plane 14, for example, raises skill 2 to 1.2.
double skill_default(int skill) { return skill == 2 ? 1 : 0; }

void plane_select(Game& g, int avt) {
  if (avt < 0 || avt >= kPlaneCount) return;
  GameState& s = g.gs;
  s.avt = avt;
  // The reset comes first so nothing of the previous plane remains. Going from plane 6 (skills 1
  // and 3) to plane 1 puts both back to 0, and then only skill 8 is set, to 2.
  for (int i = 1; i <= 12; ++i) s.skill[static_cast<size_t>(i)] = skill_default(i);
  for (const auto& [skill, value] : plane_info(avt).skills) s.skill[static_cast<size_t>(skill)] = value;
  // One write for the plane and all twelve skills: no file ever holds a mix of two planes.
  const auto& k = s.skill;
  // Without a save object the selection still takes effect in memory.
  if (g.save)
    g.save->write(s, {&s.avt, &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8], &k[9], &k[10], &k[11], &k[12]});
  s.update_coin_rate();
}

}  // namespace zv
