#pragma once
// The 25 planes: how each is obtained, the skills it brings and the colours of its
// texts; `plane_select` makes one the flown plane.
#include <string>
#include <utility>
#include <vector>

#include "engine/color.h"

namespace zv {

struct Game;
struct GameState;

constexpr int kPlaneCount = 25;
constexpr int kFirstBossPlane = 17;  // planes 17..24 are won from bosses 1..8

struct PlaneInfo {
  double price;  // coins; 0 for the starting plane and the planes won from bosses
  std::vector<std::pair<int, double>> skills;  // skill number, value
  Color line, line_shadow;  // first description line
  Color name, name_shadow;  // name and second line
  double spd;               // animation while centred in the garage
};

// The table row of plane `avt` (0..24; anything else reads as plane 0).
const PlaneInfo& plane_info(int avt);

// 1 when the plane is won from a boss rather than bought.
inline int plane_condition(int avt) { return avt >= kFirstBossPlane && avt < kPlaneCount ? 1 : 0; }

// The seconds within which the plane's boss must fall ("20", "30", ...), for boss planes.
std::string plane_win_seconds(int avt);

// The value a skill has on a plane that does not name it.
double skill_default(int skill);

// Selects plane `avt`: saves it, resets every skill, sets and saves the plane's own
// skills and recomputes the coin rate. A number outside 0..24 selects nothing.
void plane_select(Game& g, int avt);

}  // namespace zv
