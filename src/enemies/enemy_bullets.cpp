/*
 * Runs four kinds of enemy bullet over one shared step, which removes a bullet that leaves the
 * playfield or meets a clearing shock wave. Kinds with their own step() run the shared one first
 * and must test alive() before going on, or they would act on a bullet already destroyed. The
 * third kind turns into six of the first when it goes, whatever the cause.
 */
#include "enemies/enemy_bullets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/world.h"
#include "player/bullets.h"

namespace zv {

namespace {

constexpr double kEnemyBulletDepth = -5;  // over every ship, so a shot is never hidden

// Sets the full scale, so it has to run before enemy_blt2 zeroes its width.
void look(Instance& b, const char* sprite_name) {
  b.sprite = b.world().sprites().id_of(sprite_name);
  b.image_xscale = b.image_yscale = kPlayScale;
  b.depth = kEnemyBulletDepth;
}

// A shock wave that clears bullets (bonus 1) touches the circle. Rocket blasts
// (bonus 0) do not, and one of them in front does not hide a bomb behind it.
bool clearing_blast_at(World& w, double x, double y, double r) {
  ptc_boom* first = w.collision_circle<ptc_boom>(x, y, r, false);
  if (!first) return false;
  if (first->bonus == 1) return true;
  // The single hit may be any touching blast, so the full list is gathered only when that one does
  // not clear bullets.
  std::vector<Instance*> all;
  w.query_all(ptc_boom::desc, QueryShape::in_circle(x, y, r), false, nullptr, all);
  return std::any_of(all.begin(), all.end(), [](Instance* i) { return static_cast<ptc_boom*>(i)->bonus == 1; });
}

}  // namespace

// ---- the shared behaviour ----

void enemy_blt_mother::step() {
  const GameState& s = gs();
  if (x > s.edge_r || x < s.edge_l || y > kRoomHeight || y < 0) {
    destroy();
    return;
  }
  if (clearing_blast_at(world(), x, y, std::abs(sprite_width()) / 2)) destroy();
}

void enemy_blt_mother::destroyed() {
  const GameState& s = gs();
  // The bounds of step() turned round, so a bullet that has left makes no debris.
  if (x > s.edge_l && x < s.edge_r && y > 0 && y < kRoomHeight) sp_ptc_debris(*this, 5, kOrange, kRed, kRed, 5);
}

// ---- enemy_blt1 ----

void enemy_blt1::create() {
  look(*this, "s_enemy_blt1");
  image_speed = 0.5;
}

// ---- enemy_blt2 ----

void enemy_blt2::create() {
  look(*this, "s_enemy_blt2");
  image_xscale = 0;
  image_speed = 0.5;
  set_speed(0);
  sound().play(snd::devil_bolt);
  sp_ptc_debris(*this, 5, kRed, kMagenta, kPurple, 7);
}

void enemy_blt2::step() {
  enemy_blt_mother::step();
  if (!alive()) return;
  ttt += 1;
  // The bolt widens over 15 steps, a third of the way at ttt 5; its fall gains 2 a step and
  // reaches 30 in the same 15.
  if (ttt <= 15) image_xscale = kPlayScale * ttt / 15;
  set_vspeed(std::min(30.0, vspeed() + 2));
}

void enemy_blt2::set_field(const std::string& name, double value) {
  if (name == "ttt") ttt = value;
}

// ---- enemy_blt3 ----

void enemy_blt3::create() {
  look(*this, "s_enemy_blt3");
  image_speed = 0;
  set_vspeed(30);
  ttt = 90;
  // Speed of the six shots: 10 at level 10.
  spd_blt = 8 + gs().level / 5;
  sound().play(snd::orb_launch);
  sound().play(snd::orb_hum);
}

void enemy_blt3::step() {
  enemy_blt_mother::step();
  if (!alive()) return;
  ttt -= 1;
  if (ttt <= 0) {
    destroy();
    return;
  }
  image_angle += 20;
  // It brakes once past y 300 and comes to rest there rather than rising back.
  if (y > 300 && vspeed() > 0) set_vspeed(std::max(0.0, vspeed() - 1));
}

void enemy_blt3::destroyed() {
  enemy_blt_mother::destroyed();
  sound().play(snd::orb_burst);
  World& w = world();
  // Headings 0, 60 and so on to 300, a full ring.
  for (int i = 0; i < 6; ++i) {
    enemy_blt1* shot = w.create<enemy_blt1>(x, y);
    shot->set_speed(spd_blt);
    shot->set_direction(60.0 * i);
  }
}

void enemy_blt3::set_field(const std::string& name, double value) {
  if (name == "ttt") ttt = value;
  else if (name == "spd_blt") spd_blt = value;
}

// ---- enemy_blt4 ----

void enemy_blt4::create() {
  look(*this, "s_enemy_blt4");
  image_speed = 0;
  set_speed(10);
  spd = 50;
  sound().play(snd::crossbow_bolt);
}

void enemy_blt4::step() {
  enemy_blt_mother::step();
  if (!alive()) return;
  // From 10 it reaches 50 in 8 steps.
  set_speed(std::min(spd, speed() + 5));
}

void enemy_blt4::set_field(const std::string& name, double value) {
  if (name == "spd") spd = value;
}

}  // namespace zv
