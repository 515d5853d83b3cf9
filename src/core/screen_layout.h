#pragma once
// Every screen is 852 x 1136 units with the 640-unit playfield in the middle. The view
// keeps the full height and takes its width from the display's aspect, centred on
// the playfield, so wide displays show margins and narrow ones crop the sides.
namespace zv {

struct GameState;
class Instance;
class World;

constexpr double kRoomWidth = 852;
constexpr double kRoomHeight = 1136;
constexpr double kRoomCentre = kRoomWidth / 2;
constexpr double kPlayfieldWidth = 640;

struct ViewGeometry {
  double screen_ratio, view_x, view_w, view_h;
};

ViewGeometry view_geometry(double display_w, double display_h);

// What every screen controller does first: sets screen_ratio, edges, the view and xview.
void apply_screen_layout(GameState& gs, World& world, double display_w, double display_h);

// Coins and power-ups stay in the playfield: when the next move would cross a side edge,
// the object is put on the edge and its sideways speed reversed.
void bounce_off_playfield_sides(Instance& inst, const GameState& gs);

}  // namespace zv
