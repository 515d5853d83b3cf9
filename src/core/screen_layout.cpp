#include "core/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "engine/draw.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace zv {

ViewGeometry view_geometry(double display_w, double display_h) {
  ViewGeometry g{};
  // A display that reports no size is treated as the phone shape the game was made for.
  if (!(display_w > 0) || !(display_h > 0)) {
    display_w = 9;
    display_h = 16;
  }
  g.screen_ratio = display_w / display_h;
  // Narrower than 9:16, a view as narrow as the display would crop the heads-up display
  // and the pause and bomb buttons off the sides: the view keeps the 9:16 width and grows
  // taller than the room instead, centred on it.
  const double ratio = std::max(g.screen_ratio, kNarrowestViewRatio);
  g.view_w = kRoomHeight * ratio;
  g.view_h = g.view_w / g.screen_ratio;
  g.view_y = -(g.view_h - kRoomHeight) / 2;
  g.view_x = (kRoomCentre - kPlayfieldWidth / 2) - (g.view_w - kPlayfieldWidth) / 2;
  return g;
}

void apply_screen_layout(GameState& gs, World& world, double display_w, double display_h) {
  ViewGeometry g = view_geometry(display_w, display_h);
  gs.screen_ratio = g.screen_ratio;
  gs.edge_l = kRoomCentre - kPlayfieldWidth / 2;
  gs.edge_r = kRoomCentre + kPlayfieldWidth / 2;
  gs.xview = g.view_x;
  world.view = {g.view_x, g.view_y, g.view_w, g.view_h};
  world.shake_x = world.shake_y = 0;
}

double rest_view_y(const World& world) { return view_geometry(world.port_w, world.port_h).view_y; }

void draw_bands(Draw& d, const World& world) {
  const ViewRect v = world.visible_view();
  const double band = -view_geometry(world.port_w, world.port_h).view_y;
  if (!(band > 0)) return;
  d.rect(v.x, v.y, v.x + v.w, v.y + band, kBlack, 1, false);
  d.rect(v.x, v.y + v.h - band, v.x + v.w, v.y + v.h, kBlack, 1, false);
}

RowSpan room_rows(const World& world, int picture_height) {
  const ViewGeometry g = view_geometry(world.port_w, world.port_h);
  const int band = static_cast<int>(std::lround(-g.view_y / g.view_h * picture_height));
  if (band <= 0 || 2 * band >= picture_height) return {0, picture_height};
  return {band, picture_height - 2 * band};
}

void bounce_off_playfield_sides(Instance& inst, const GameState& gs) {
  if (inst.x + inst.hspeed() < gs.edge_l) {
    inst.x = gs.edge_l;
    inst.set_hspeed(-inst.hspeed());
  } else if (inst.x + inst.hspeed() > gs.edge_r) {
    inst.x = gs.edge_r;
    inst.set_hspeed(-inst.hspeed());
  }
}

}  // namespace zv
