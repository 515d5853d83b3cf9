/*
 * Drives the plane's shots from creation to removal. A create() sets only a default picture and
 * motion, which the firing code may overwrite before the first step(). A step() then adjusts speed
 * or heading, queries the world around the bullet's position, passes damage to hit_monster or
 * hit_boss and throws debris. Most types end on contact, one passes through, and another never
 * queries at all; leaving over the top edge ends them all. Timers and speeds count in steps, so
 * the pace follows the frame rate.
 */
#include "player/bullets.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/plane_effects.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "engine/named_type.h"

namespace zv {

namespace {

constexpr Color kWater{29, 225, 180};

const NamedType kBricks{"boss_6_brick_mother"};

}  // namespace

// The result goes in as the exact argument of the blt1 and blt1w queries and of the plane's own
// contact test; the other bullets here pass false.
bool bricks_present(const World& w) { return any_exists(w, kBricks); }

// Only atp can be set by name; other names are ignored without an error.
void blt_mother::set_field(const std::string& name, double value) {
  if (name == "atp") atp = value;
}

// Resets both scales to 5, so a type that wants another scale must set it after this call, as blt2
// does.
void blt_mother::look(const char* sprite_name) {
  sprite = world().sprites().id_of(sprite_name);
  image_xscale = image_yscale = kPlayScale;
  depth = kBulletDepth;
}

bool blt_mother::on_plane(int avt) const { return gs().avt == avt; }

// ---- blt1 ----

void blt1::create() {
  look("s_blt1");
  // Heading 90 is straight up. Code that changes only the direction afterwards keeps the speed of
  // 30.
  motion_set(90, 30);
}

void blt1::step() {
  World& w = world();
  GameState& g = gs();
  const bool exact = bricks_present(w);
  auto effects = [&] {
    raise_shake(g, 3);
    sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 4, kYellow, kGreen, kDarkGreen, 7);
  };
  // The monster is asked first and the boss only in the else branch, so one bullet never hurts
  // both.
  if (auto* m = w.collision_circle<enemy_cha_mother>(x, y, 8, exact, this)) {
    hit_monster(*m, HitRule::A, atp, 3);
    effects();
    destroy();
  } else if (auto* b = w.collision_circle<boss_mother>(x, y, 8, exact, this)) {
    // With atp 3 a boss is charged 2.1.
    hit_boss(*b, 0.7 * atp, 4);
    effects();
    maybe_debris_big(w, x, y, b->ccc, 11);
    destroy();
  }
  // The top test looks one frame ahead: at y 25 with vspeed -30 the sum is -5 and the bullet goes
  // now. Sides and bottom matter because this type is also fired in wide fans and slightly
  // downward.
  if (y + vspeed() <= 0 || x < g.edge_l || x > g.edge_r || y > w.room_height()) destroy();
}

// ---- blt1w ----

void blt1w::create() {
  Random& r = world().rng();
  look("s_blt1w");
  motion_set(80 + r.random(20), 20 + r.random(20));
}

void blt1w::step() {
  World& w = world();
  GameState& g = gs();
  // The last cut can pass below 15: 32, 27, 22, 17, 12. The final speed is therefore above 10 and
  // at most 15.
  if (speed() > 15) set_speed(speed() - 5);
  const bool exact = bricks_present(w);
  // The whole width serves as the radius, so the contact circle is twice as wide as the picture.
  const double r = std::fabs(sprite_width());
  auto effects = [&] {
    raise_shake(g, 3);
    sp_ptc_debris(*this, 4, kGreen, kCyan, kWater, 6);
  };
  if (auto* m = w.collision_circle<enemy_cha_mother>(x, y, r, exact, this)) {
    hit_monster(*m, HitRule::A, atp, 3);
    effects();
    destroy();
  } else if (auto* b = w.collision_circle<boss_mother>(x, y, r, exact, this)) {
    hit_boss(*b, 0.7 * atp, 4);
    effects();
    maybe_debris_big(w, x, y, b->ccc, 11);
    destroy();
  }
  if (y < 0) destroy();
}

// ---- blt2 ----

void blt2::create() {
  look("s_blt2");
  // Must follow look(), which would set the width back to 5.
  image_xscale = 0;
}

void blt2::step() {
  // Fully open after 15 steps; after 3 steps grow is 0.2 and the horizontal scale 1. The min stops
  // it at full width.
  grow = std::min(1.0, grow + 1.0 / 15);
  image_xscale = kPlayScale * grow;
  // From rest this takes 15 steps to reach -30; from then on each step leaves an afterimage
  // instead of accelerating.
  if (vspeed() > -30) {
    set_vspeed(vspeed() - 2);
  } else {
    auto* a = world().create<ptc_saw>(x, y);
    // The afterimage copies the current picture and pose, so a sprite replaced by the plane is
    // kept.
    a->sprite = sprite;
    a->image_index = image_index;
    a->image_xscale = image_xscale;
    a->image_yscale = image_yscale;
    a->image_angle = image_angle;
  }
  if (y + vspeed() <= 0) destroy();
}

// ---- blt3 ----

void blt3::create() {
  look("s_blt3");
  set_vspeed(-20);
}

void blt3::step() {
  World& w = world();
  GameState& g = gs();
  // Fires on the first step, since ttt starts at 0, then waits while ttt goes 2, 1, 0 and fires
  // again on the fourth.
  if (ttt <= 0) {
    for (double heading : {190.0, 350.0}) {
      auto* b = w.create<blt1>(x, y);
      // Both headings lie 10 degrees below the horizontal, left and right. Speed 30 and atp 1 stay
      // as blt1 sets them.
      b->set_direction(heading);
      if (on_plane(22)) b->sprite = w.sprites().id_of("s_blt_tetris0");
    }
    ttt = 2;
  } else {
    ttt -= 1;
  }
  auto effects = [&] {
    if (one_in(w, 3)) sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 2, kYellow, kGreen, kDarkGreen, 7);
  };
  // Nothing is destroyed here, so a target overlapping the 20 by 20 box is charged again on every
  // step. The boss test is a separate if, so both can be hurt at once.
  if (auto* m = w.collision_rectangle<enemy_cha_mother>(x - 10, y - 10, x + 10, y + 10, false, this)) {
    hit_monster(*m, HitRule::B, 3, 1);
    raise_shake(g, 3);
    effects();
  }
  if (auto* b = w.collision_rectangle<boss_mother>(x - 10, y - 10, x + 10, y + 10, false, this)) {
    hit_boss(*b, 2, 3);
    raise_shake(g, 5);
    effects();
    maybe_debris_big(w, x, y, b->ccc, 11);
  }
  if (y < 0) destroy();
}

// ---- blt4 ----

void blt4::create() { look("s_blt4"); }

void blt4::step() {
  World& w = world();
  GameState& g = gs();
  // From rest the speed goes in threes to -39, which still passes the test, and ends at -42.
  if (vspeed() > -40) set_vspeed(vspeed() - 3);
  sp_ptc_debris_lt(*this, 1, kOrange, kRed, kRed, 260, 280);
  // Both tests run even after a hit: a shell touching a monster and a boss hurts both.
  if (auto* m = w.collision_rectangle<enemy_cha_mother>(x - 15, y - 15, x + 15, y + 15, false, this)) {
    hit_monster(*m, HitRule::C, 6, 5);
    raise_shake(g, 9);
    explode(Blast::monster);
  }
  if (auto* b = w.collision_rectangle<boss_mother>(x - 15, y - 15, x + 15, y + 15, false, this)) {
    hit_boss(*b, 17, 3, false);
    raise_shake(g, 9);
    explode(Blast::boss);
  }
  // explode() destroys the shell, so alive() keeps one that has just burst on a target from
  // bursting again at the top edge.
  if (alive() && y < 0) explode(Blast::top);
}

void blt4::explode(Blast where) {
  World& w = world();
  sound().play(snd::shell_explosion);
  if (where == Blast::boss) {
    sp_ptc_debris_exp(*this, 2, s_flash_blast, 0.5);
    sp_ptc_debris(*this, 5, kWhite, kYellow, kRed, 13);
  } else {
    sp_ptc_debris_exp(*this, 3, s_flash_blast, 0.5);
    sp_ptc_debris(*this, 8, kWhite, kYellow, kRed, 12);
  }
  auto* boom = w.create<ptc_boom>(x, y);
  // A shell that reached the top leaves a blast of size 7 instead of 6.
  boom->size = where == Blast::top ? 7 : 6;
  boom->atp = 1;
  boom->bonus = 0;
  destroy();
}

// ---- blt6 ----

void blt6::create() {
  look("s_blt6");
  motion_set(90, 15);
  face_heading();
}

void blt6::step() {
  World& w = world();
  GameState& g = gs();
  // Counts up, unlike the other timers here: steps 1 to 20 fly straight and homing begins at 21.
  ttt += 1;
  if (ttt > 20) {
    const double x1 = x - 200, y1 = y - 300, x2 = x + 200, y2 = y + 200;
    // The target is looked up anew on each step and no reference is kept, so a target that dies
    // needs no handling. Distances are not compared: the missile follows whichever instance the
    // query returns, and a boss only when no monster is in the box.
    Instance* target = w.collision_rectangle<enemy_cha_mother>(x1, y1, x2, y2, false, this);
    if (!target) target = w.collision_rectangle<boss_mother>(x1, y1, x2, y2, false, this);
    // The heading jumps straight to the target with no turning limit. Without one the missile
    // flies up, keeping its speed but at least 10.
    if (target) motion_set(point_direction(x, y, target->x, target->y), 20);
    else motion_set(90, std::max(speed(), 10.0));
  }
  face_heading();
  const double r = std::fabs(sprite_height()) / 4;
  if (auto* m = w.collision_circle<enemy_cha_mother>(x, y, r, false, this)) {
    hit_monster(*m, HitRule::B, 2, 5);
    raise_shake(g, 3);
    sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 3, kWhite, kYellow, kOrange, 8);
    destroy();
  } else if (auto* b = w.collision_circle<boss_mother>(x, y, r, false, this)) {
    hit_boss(*b, 2, 3);
    raise_shake(g, 3);
    if (one_in(w, 3)) sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 2, kWhite, kYellow, kOrange, 8);
    maybe_debris_big(w, x, y, b->ccc, 11);
    destroy();
  }
  if (y < 0) destroy();
}

// ---- blt8 ----

void blt8::create() {
  look("s_blt8");
  // Sets no heading; the plane gives each pellet one after creation, which keeps this speed.
  set_speed(40 + world().rng().random(10));
  ttt = 8;
}

void blt8::step() {
  World& w = world();
  GameState& g = gs();
  if (auto* m = w.collision_circle<enemy_cha_mother>(x, y, 10, false, this)) {
    hit_monster(*m, HitRule::B, 5, 2);
    raise_shake(g, 9);
    sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 4, kYellow, kGreen, kDarkGreen, 12);
    destroy();
  } else if (auto* b = w.collision_circle<boss_mother>(x, y, 10, false, this)) {
    hit_boss(*b, 4, 3);
    raise_shake(g, 9);
    if (one_in(w, 5)) sp_ptc_debris_exp(*this, 1, s_flash_hit, 0.2);
    sp_ptc_debris(*this, 2, kYellow, kGreen, kDarkGreen, 12);
    maybe_debris_big(w, x, y, b->ccc, 21);
    destroy();
  }
  ttt -= 1;
  // ttt is a double, so the division keeps halves: 2 gives full opacity, 1 gives 0.5, and at 0 the
  // pellet is removed.
  image_alpha = std::min(1.0, ttt / 2);
  if (ttt <= 0 || y < 0) destroy();
}

}  // namespace zv
