/*
 * Keeps a backdrop moving behind the play: the emitter rolls for dust and far planets each step,
 * while the backdrop and the large planet each create their own replacement. All of these go
 * through create_lasting, so a replacement persists as its predecessor does. Looks are drawn at
 * random in create(), and each moving piece removes itself by its own position test.
 */
#include "effects/space_background.h"

#include <string>

#include "engine/world.h"

namespace zv {

namespace {

// The background outlives every screen, so whatever it makes must too.
template <class T>
T* create_lasting(World& w, double x, double y) {
  T* inst = w.create<T>(x, y);
  inst->persistent = true;
  return inst;
}

int numbered_sprite(const World& w, const char* stem, long n) {
  return w.sprites().id_of(stem + std::to_string(n));
}

}  // namespace

void ptc_bg::create() {
  depth = kBackdropDepth;
  sprite = numbered_sprite(world(), "s_bg", world().rng().irandom(kBackdropCount - 1));
  image_speed = 0;
  image_yscale = kBackdropStretch;
}

void ptc_bg::step() {
  if (ttt <= 0) return;
  if (!succeeded) {
    succeeded = true;
    // The successor starts idle with ttt at -1, hidden under this one, which moves to depth 999 to
    // be drawn over it.
    create_lasting<ptc_bg>(world(), x, y);
    depth = kBackdropFadingDepth;
  }
  // From 30 this sets opacity 1, then 29/30 and so on; the step that reaches 1/30 also destroys
  // the backdrop.
  image_alpha = ttt / 30;
  ttt -= 1;
  if (ttt <= 0) destroy();
}

void trg_dust::create() { visible = false; }

void trg_dust::step() {
  World& w = world();
  Random& rng = w.rng();
  double left = gs().edge_l;
  // irandom includes its upper bound, so this is 1 chance in 15 a step, and the next 1 in 260.
  if (rng.irandom(14) == 0) create_lasting<ptc_dust>(w, left + rng.random(640), 0);
  if (rng.irandom(259) == 0) create_lasting<ptc_planet_far>(w, left + rng.random(640), 0);
}

namespace {
bool outside_playfield(const ptc_dust& d) {
  const GameState& s = d.gs();
  return d.x < s.edge_l || d.x > s.edge_r || d.y > d.world().room_height();
}
}  // namespace

void ptc_dust::create() {
  Random& rng = world().rng();
  depth = kDustDepth;
  deep = 0.4 + rng.random(0.4);
  const Color cyan{0, 255, 255}, magenta{255, 0, 255}, blue{0, 0, 255}, purple{128, 0, 128};
  ccc = rng.choose({kWhite, kWhite, cyan, kWhite, magenta, blue, purple});
  double spd = (5 + rng.random(15)) * deep;
  // A mote born 320 units from the left edge gets 255 + 15 = 270, straight down.
  motion_set(255 + 30 * (x - gs().edge_l) / 640, spd);
  size = (1 + rng.random(1.5)) * deep;
}

void ptc_dust::step() {
  if (outside_playfield(*this)) destroy();
}

void ptc_dust::draw() {
  // It may have drifted out during this frame's motion; it goes at its next step.
  if (outside_playfield(*this)) return;
  world().draw().rect(x - size, y - size, x + size, y + size, ccc, deep, false);
}

void ptc_planet::create() {
  Random& rng = world().rng();
  depth = kPlanetDepth;
  // b can't be the last planet, so s_planet6 comes up 1 time in 14 and each of the others 13 in
  // 84.
  long a = rng.irandom(kPlanetCount - 1), b = rng.irandom(kPlanetCount - 2);
  sprite = numbered_sprite(world(), "s_planet", rng.choose({a, b}));
  image_speed = 0;
  r = rng.random(2);
  image_xscale = image_yscale = 2 + 2 * r;
  set_vspeed(1 + r / 3);
}

void ptc_planet::step() {
  World& w = world();
  if (y <= w.room_height() + sprite_height() / 2) return;
  destroy();
  double nx = gs().edge_l - 100 + w.rng().random(840);
  double ny = -500 - static_cast<double>(w.rng().irandom(500));
  create_lasting<ptc_planet>(w, nx, ny);
}

void ptc_planet_far::create() {
  Random& rng = world().rng();
  depth = kFarPlanetDepth;
  sprite = numbered_sprite(world(), "s_planet_far", rng.choose({0L, 1L, 1L, 1L, 2L, 3L}));
  image_speed = 0;
  r = rng.random(1);
  image_xscale = image_yscale = 0.1 + r / 2;
  image_alpha = 0.1 + r / 3;
  set_vspeed(0.5 + r / 20);
}

void ptc_planet_far::step() {
  if (y > kFarPlanetFloor) destroy();
}

}  // namespace zv
