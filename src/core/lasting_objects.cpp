/*
 * Creates objects by type name and marks them persistent, so a change of room does not remove
 * them.
 */
#include "core/lasting_objects.h"

#include "core/game.h"
#include "core/screen_layout.h"
#include "engine/world.h"

namespace zv {

namespace {
void create_lasting(World& w, const char* type, double x, double y) {
  // A null result is passed over, so a type that cannot be created is left out.
  if (Instance* inst = w.create_by_name(type, x, y)) inst->persistent = true;
}
}  // namespace

void create_advert_controller(Game& g) { create_lasting(*g.world, "trg_ads", kRoomCentre, 700); }

void create_reminder_controller(Game& g) { create_lasting(*g.world, "trg_repush", 0, 0); }

void create_lasting_objects(Game& g) {
  World& w = *g.world;
  create_lasting(w, "ptc_bg", kRoomCentre, -30);
  create_lasting(w, "trg_dust", 0, 0);
  // On the card strip's text line, which the menus draw across the top.
  create_lasting(w, "ui_coin", kRoomCentre - 280, 35);
}

void create_first_planets(Game& g) {
  World& w = *g.world;
  Random& r = w.rng();
  GameState& s = g.gs;
  // Needs the edges from apply_screen_layout: with 106 and 746, x falls within 106 to 256 or 596
  // to 746, and y starts above the room.
  double px = r.irandom(1) == 0 ? s.edge_l + r.random(150) : s.edge_r - r.random(150);
  double py = -350 - r.random(300);
  create_lasting(w, "ptc_planet", px, py);
  for (int i = 0; i < 10; ++i) create_lasting(w, "ptc_planet_far", s.edge_l + r.random(640), r.random(1136));
}

}  // namespace zv
