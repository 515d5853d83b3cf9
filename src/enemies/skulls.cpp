/*
 * Runs three spinning shooters that share one scheme of body and separate head. Each step calls
 * begin_frame for the shared step, the entry and the spin, then fires and reloads ttt if told to,
 * and closes with end_frame, which moves the head along. A false from begin_frame means the body
 * is dead, and the step must return at once. The head is looked up by id every time, so a missing
 * one is simply skipped.
 */
#include "enemies/skulls.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "engine/world.h"

namespace zv {

namespace {

double level_now(const GameObject& m) { return m.gs().level; }
// Rounded because a level-based reload can be fractional, while the steps compare exact counts:
// 59.6 counts as 60.
long count_of(double ttt) { return std::lround(ttt); }

}  // namespace

void pl_skull_head::create() {
  sprite = world().sprites().id_of("s_skull_head");
  image_xscale = image_yscale = 5;
  image_speed = 0;
  block = 1;
}

void skull_body::create_skull(const char* picture, double first_ttt, double shot_speed, double spin) {
  create_big(40 * (1 + level_now(*this) / 10), kWhite);
  sprite = world().sprites().id_of(picture);
  ttt = first_ttt;
  spd_blt = shot_speed;
  dir = spin;
  auto* head = world().create<pl_skull_head>(x, y);
  head->depth = depth - 1;  // over the body
  ins_s = head->id();
}

void skull_body::carry_head() {
  pl_skull_head* head = world().find<pl_skull_head>(ins_s);
  if (!head) return;
  head->x = x;
  head->y = y;
  head->image_index = image_index;
  // The position was written directly, so the world is told about it afterwards.
  world().moved(head);
}

bool skull_body::begin_frame(double window, double spin_factor, bool& firing) {
  enemy_cha_mother::step();
  if (!alive()) return false;
  const bool entering = entry(0.5);
  // Stays false during entry even if the countdown is already inside the window.
  firing = !entering && count_of(ttt) <= window;
  image_angle += firing ? spin_factor * dir : dir;
  return true;
}

void skull_body::end_frame() {
  finish_frame(6, 0);
  carry_head();
}

void skull_body::shoot(double direction) {
  spawn(game(), "enemy_blt1", x, y, {{"speed", spd_blt}, {"direction", direction}});
}

// Drawn where the body is drawn, after this frame's motion and knock-backs.
void skull_body::draw() {
  carry_head();
  enemy_cha_mother::draw();
}

void skull_body::destroyed() {
  enemy_cha_mother::destroyed();
  if (pl_skull_head* head = world().find<pl_skull_head>(ins_s)) head->destroy();
}

void pl_skull::create() {
  const double L = level_now(*this);
  create_skull("s_skull", 60 + static_cast<double>(world().rng().irandom(10)), 9 + L / 5, 2.5);
}

void pl_skull::step() {
  bool firing = false;
  if (!begin_frame(30, 8, firing)) return;
  if (firing) {
    // One shot per frame of the window. The body turns 8 times 2.5, or 20 degrees, each frame, so
    // the shots wind into a spiral; reversing dir winds the next one the other way.
    shoot(image_angle);
    if (count_of(ttt) <= 0) {
      ttt = 120 - 2 * level_now(*this);
      dir = -dir;
    }
  }
  end_frame();
}

void pl_skull2::create() {
  const double L = level_now(*this);
  create_skull("s_skull2", 90 + static_cast<double>(world().rng().irandom(10)), 8 + L / 5, 5);
}

void pl_skull2::step() {
  bool firing = false;
  if (!begin_frame(60, 2, firing)) return;
  const long t = count_of(ttt);
  if (firing && (t == 60 || t == 30 || t <= 0)) {
    sp_ptc_debris(*this, 5, kRed, kRed, kMagenta, 7);
    const int per_fan = 7 + static_cast<int>(std::floor(level_now(*this) / 10));
    // Four fans of per_fan shots, 6 degrees apart: 28 shots at level 0, each fan 36 degrees wide.
    for (int k = 0; k < per_fan; ++k)
      for (double fan : {0.0, 90.0, 180.0, 270.0}) shoot(fan + dir + 6.0 * k);
    // dir is both the fans' offset and the body's spin. The first fans begin at 5 and end at 41;
    // the next begin at 50, in the gap between them.
    dir += 45;
    if (t <= 0) ttt = 150 - 2 * level_now(*this);
  }
  end_frame();
}

void pl_skull3::create() {
  const double L = level_now(*this);
  create_skull("s_skull3", 60 + static_cast<double>(world().rng().irandom(10)), 8 + L / 5, 5);
}

void pl_skull3::step() {
  bool firing = false;
  if (!begin_frame(30, 3.5, firing)) return;
  const long t = count_of(ttt);
  // Fires at 28, 24 and so on to 0, eight rings of six. At 17.5 degrees per count the body turns
  // 70 between rings, which shifts each ring by 10.
  if (firing && t % 4 == 0) {
    for (int i = 0; i < 6; ++i) shoot(image_angle + 60.0 * i);
    if (t <= 0) ttt = 150 - 2 * level_now(*this);
  }
  end_frame();
}

}  // namespace zv
