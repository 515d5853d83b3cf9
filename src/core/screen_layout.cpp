#include "core/screen_layout.h"

#include "core/game_state.h"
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
  g.view_h = kRoomHeight;
  g.view_w = kRoomHeight * g.screen_ratio;
  g.view_x = (kRoomCentre - kPlayfieldWidth / 2) - (g.view_w - kPlayfieldWidth) / 2;
  return g;
}

void apply_screen_layout(GameState& gs, World& world, double display_w, double display_h) {
  ViewGeometry g = view_geometry(display_w, display_h);
  gs.screen_ratio = g.screen_ratio;
  gs.edge_l = kRoomCentre - kPlayfieldWidth / 2;
  gs.edge_r = kRoomCentre + kPlayfieldWidth / 2;
  gs.xview = g.view_x;
  world.view = {g.view_x, 0, g.view_w, g.view_h};
  world.shake_x = world.shake_y = 0;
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
