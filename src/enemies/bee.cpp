/*
 * Steers by adding a push towards the plane to the velocity the bee already has, so old motion
 * carries it past before it turns back. step() steers, then tests blast and saw, stopping as soon
 * as one destroys the bee, and last beats the wings. draw() adds the edge pointer, which needs
 * only the edges and a position.
 */
#include "enemies/bee.h"

#include "core/sound_names.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kTopSpeed = 20;
constexpr double kPull = 2;
constexpr double kTop = 10, kBottom = 1146;  // the pointer's tips, and where it starts showing

}  // namespace

void pl_bee::create() {
  const double L = gs().level;
  // Level 10 doubles the 6 points to 12.
  hp = hp_max = 6 * (1 + L / 10);
  sc = 10;
  block = 0;
  back = 1;
  hit = 0;
  ccc = kWhite;
  image_xscale = 5;
  image_yscale = world().rng().choose({5.0, -5.0});
  image_speed = 0;
  image_angle = 270;
  spd_max = kTopSpeed;
  set_direction(270);
  set_speed(10);
  sprite = world().sprites().id_of("s_bee");
  sound().play(snd::bee_buzz);
}

void pl_bee::step() {
  // With no plane the bee keeps its last heading and speed.
  if (const cha_pl* plane = world().first<cha_pl>()) {
    dir = point_direction(x, y, plane->x, plane->y);
    image_angle = dir;
    // At the top speed of 20, a push of 2 straight against the motion needs 10 steps to stop it.
    motion_add(dir, kPull);
    if (speed() > spd_max) set_speed(spd_max);
  }
  if (explosion_test(4, 7)) return;
  if (saw_test(3, 3, kSawHitColours, 6)) return;
  beat += 1;
  if (beat >= 3) {
    beat = 0;
    const int up = world().sprites().id_of("s_bee"), down = world().sprites().id_of("s_bee2");
    sprite = sprite == up ? down : up;
  }
}

void pl_bee::draw() {
  draw_flashing();
  draw_offscreen_pointer(world().draw(), gs().edge_l, gs().edge_r, x, y);
}

void draw_offscreen_pointer(Draw& d, double edge_l, double edge_r, double x, double y) {
  const bool above = y <= kTop, below = y >= kBottom;
  const bool left = x <= edge_l, right = x >= edge_r;
  if (!above && !below && !left && !right) return;
  // Corners come first, because the later branches assume only one side is crossed.
  if ((above || below) && (left || right)) {
    // A small triangle in the corner, its tip on the corner.
    const double ex = left ? edge_l : edge_r, ey = above ? kTop : kBottom;
    // Signs that point into the screen: at the top left both are 1, so the other two points lie
    // (15, 5) and (5, 15) from the tip.
    const double in_x = left ? 1 : -1, in_y = above ? 1 : -1;
    d.triangle(ex, ey, ex + 15 * in_x, ey + 5 * in_y, ex + 5 * in_x, ey + 15 * in_y, kWhite, 1);
  } else if (above) {
    d.triangle(x, kTop, x - 10, kTop + 15, x + 10, kTop + 15, kWhite, 1);
  } else if (below) {
    d.triangle(x, kBottom, x - 10, kBottom - 25, x + 10, kBottom - 25, kWhite, 1);
  } else {
    const double ex = left ? edge_l : edge_r, base = left ? edge_l + 15 : edge_r - 15;
    d.triangle(ex, y, base, y - 10, base, y + 10, kWhite, 1);
  }
}

}  // namespace zv
