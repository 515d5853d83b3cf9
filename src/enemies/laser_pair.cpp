/*
 * Lets two emitters and the beam between them fall at the one speed laser_fall_speed gives for the
 * level, so they stay in line without steering each other. The beam looks its left emitter up by
 * id each frame and destroys itself once that finds nothing, so ins_l has to be set before its
 * first step. An emitter notices a lost partner by counting emitters. The beam starts the looping
 * hum, and an emitter's destroyed stops it.
 */
#include "enemies/laser_pair.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/plane_effects.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr double kScale = 5;
constexpr double kBarLength = 40;

void set_picture(Instance& m, const char* name) { m.sprite = m.world().sprites().id_of(name); }

}  // namespace

// Level 0 gives 7 and level 30 gives 14. Emitters and beam must share this value or they drift
// apart.
double laser_fall_speed(double level) { return 7 * (1 + level / 30); }

// ---- the emitter ----

void pl_laser::create() {
  const double L = gs().level;
  hp = hp_max = 6 * (1 + L / 20);
  sc = 5;
  block = 0;
  back = 0;
  hit = 0;
  ccc = kWhite;
  image_xscale = image_yscale = kScale;
  image_speed = 0;
  set_picture(*this, "s_laser");
  set_vspeed(laser_fall_speed(L));
}

void pl_laser::step() {
  enemy_cha_mother::step();
  if (!alive()) return;
  // The count includes this emitter, so below 2 means the partner is gone. Waiting for y above 10
  // gives the pair time to be created before the test counts.
  if (y > 10 && world().count<pl_laser>() < 2) destroy();
}

void pl_laser::draw() {
  // Size 5 draws no bar of the shared kind, so this adds the short inner one.
  enemy_cha_mother::draw();
  if (!(hp_max > 0)) return;
  // The bar shrinks towards its inner end: a left emitter at x 100 with half its health draws from
  // 120 to 140.
  const double inward = x < kRoomCentre ? 1 : -1;
  const double anchor = x + inward * kBarLength;
  const double len = kBarLength * std::clamp(hp / hp_max, 0.0, 1.0);
  const double top = y + std::abs(sprite_height()) / 2 + 10;
  const double from = anchor - inward * len;
  world().draw().rect(std::min(from, anchor), top, std::max(from, anchor), top + 5, kRed, 1, false);
}

void pl_laser::destroyed() {
  sound().stop(snd::enemy_laser_loop);
  // Written as a negation so that a NaN y also counts as fallen out and earns nothing.
  if (!(y < kRoomHeight)) {
    escape();
    return;
  }
  Game& g = game();
  GameState& s = g.gs;
  World& w = world();
  Random& r = w.rng();
  // Read before raise_combo, so the coins go by the combo that held before this kill.
  const double combo_before = s.combo;
  s.font_t = 1.6;
  sound().play(snd::enemy_explosion);
  sound().play(snd::enemy_explosion);
  s.score += kill_score(s, sc);
  drop_coins(g, x, y, s.card == 3 ? 2 : 1, combo_before);
  auto* flash = w.create<ptc_exp_self>(x, y);
  flash->sprite = sprite;
  flash->image_index = image_index;
  flash->image_angle = image_angle;
  flash->image_xscale = image_xscale;
  flash->image_yscale = image_yscale;
  flash->size = 40;
  raise_combo(g, x, y, true);
  powerup_roll(g, x, y, 15, 5);
  sp_ptc_debris_exp(*this, static_cast<int>(r.irandom_range(1, 2)), s_flash_kill, 0.7);
  sp_ptc_debris(*this, 10, kCyan, kBlue, kPurple, 12);
  if (one_in(w, 2)) throw_debris_big(w, x, y, 20, ccc, 5);
}

// ---- the beam ----

void enemy_blt7::create() {
  block = 1;
  image_xscale = kLaserBeamLength;
  image_yscale = 1;
  image_speed = 0;
  set_picture(*this, "s_enemy_laser");
  set_vspeed(laser_fall_speed(gs().level));
  sound().play_once(snd::enemy_laser_loop, true);
}

void enemy_blt7::set_field(const std::string& name, double value) {
  // Checked before the cast, because NaN or infinity has no integer value; a refused value leaves
  // ins_l as it was.
  if (name == "ins_l" && std::isfinite(value) && value >= 0) ins_l = static_cast<InstanceId>(value);
}

// Its own step: blasts never clear it and it never leaves by the edges.
void enemy_blt7::step() {
  World& w = world();
  if (!w.find<pl_laser>(ins_l)) {
    destroy();
    return;
  }
  Random& r = w.rng();
  image_index = r.irandom(4) < 4 ? 0 : static_cast<double>(r.irandom_range(1, 2));
  // Thickness 1 fills four of the six entries and 1.5 the other two; a negative value flips the
  // picture.
  image_yscale = r.choose({1.0, 1.5, -1.0, -1.5, -1.0, 1.0});
  if (!one_in(w, 3)) return;
  sp_ptc_debris_laser(w, 1, kRed, kMagenta, kMagenta, 60, 300, x + kLaserBeamLength, y);
  ptc_debris_lt* streak = sp_streak(w, x, y, r.random(240) - 120, 10, 20, -2);
  if (ParticleType* t = streak->part.type(w)) {
    t->set_color(kRed, kMagenta, kMagenta);
    t->orient_to_heading = true;
  }
}

}  // namespace zv
