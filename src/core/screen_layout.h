#pragma once
// Every screen is 852 x 1136 units with the 640-unit playfield in the middle. The view
// keeps the full height and takes its width from the display's aspect, centred on
// the playfield, so wide displays show margins. A display narrower than 9:16 keeps the
// 9:16 width and shows bands above and below, so nothing at the sides is cropped.
namespace zv {

struct GameState;
class Draw;
class Instance;
class World;

constexpr double kRoomWidth = 852;
constexpr double kRoomHeight = 1136;
constexpr double kRoomCentre = kRoomWidth / 2;
constexpr double kPlayfieldWidth = 640;
constexpr double kNarrowestViewRatio = 9.0 / 16.0;
// The card strip's icon, centred here on the strip's text line; the coin balance ends before it.
constexpr double kCardIconX = kRoomCentre - 100;

struct ViewGeometry {
  double screen_ratio, view_x, view_y, view_w, view_h;
};

ViewGeometry view_geometry(double display_w, double display_h);

// What every screen controller does first: sets screen_ratio, edges, the view and xview.
void apply_screen_layout(GameState& gs, World& world, double display_w, double display_h);

// The view's rest height: 0, or above the room by the top band on a narrow display.
double rest_view_y(const World& world);

// Covers what the view shows above and below the room in black: the bands of a display
// narrower than 9:16. Drawn last, over everything.
void draw_bands(Draw& d, const World& world);

// The rows of a picture of the whole display that show the room, bands left out:
// photos of a run keep the room's own shape whatever the display.
struct RowSpan {
  int first, count;
};
RowSpan room_rows(const World& world, int picture_height);

// Coins and power-ups stay in the playfield: when the next move would cross a side edge,
// the object is put on the edge and its sideways speed reversed.
void bounce_off_playfield_sides(Instance& inst, const GameState& gs);

}  // namespace zv
