/*
 * Gives bosses their common life cycle. create_boss sets hit points, entry speed and bar size; a
 * boss then calls entering() each frame until it returns false, and hover() and the sideways
 * helpers after that. step() takes saw and blast damage and spills coins when the damage picture
 * changes, draw() shows recoil, flash and health bar, and destroyed() pays out the death. Free
 * helpers for boss parts and aiming follow at the end.
 */
#include "bosses/boss_base.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/photo_files.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "core/text_draw.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"

namespace zv {

namespace {

constexpr Color kFlashTint{255, 100, 100};
constexpr double kBossScale = 5;

// Coins thrown from within 50 units of the centre on each axis, of one of two kinds.
void throw_coins(boss_mother& b, int n, const char* a, const char* c, int extra_speed) {
  Game& g = game_of(b);
  Random& r = b.world().rng();
  for (int i = 0; i < n; ++i) {
    const char* kind = r.choose({a, c});
    const double px = b.x + r.random(100) - 50, py = b.y + r.random(100) - 50;
    spawn(g, kind, px, py, {{"speed", 10 + static_cast<double>(r.irandom(extra_speed))}});
  }
}

}  // namespace

void boss_mother::create_boss(const char* picture, double base_hp, Color tint, double entry_speed) {
  sprite = world().sprites().id_of(picture);
  // Level 15 doubles the base and level 30 triples it.
  hp_max = base_hp * (1 + gs().level / 15);
  ccc = tint;
  set_vspeed(entry_speed);
  hp = hp_max;
  image_speed = 0;
  image_index = 0;
  block = 1;
  hit = 0;
  ttt4 = 15;
  // Braking takes 2 off the speed each frame, so half the entry speed is the number of frames to
  // rest: 30 gives 15. The speed must already be set here.
  ttt3 = vspeed() / 2;
  spd = 0;
  img_id = 0;
  const Sprite* pic = sprite_ptr();
  const double w = pic ? pic->width() : 0, h = pic ? pic->height() : 0;
  // Half the bar's length. A picture 100 wide is drawn 500 wide at scale 5, and its bar runs 125
  // to each side of x; with no picture the bar has no length.
  width = 5 * w / 4;
  height = 5 * h / 2 + 20;
  image_xscale = image_yscale = kBossScale;
  depth = kBossDepth;
}

bool boss_mother::entering() {
  if (ttt3 <= 0) return false;
  set_vspeed(vspeed() - 2);
  ttt3 -= 1;
  if (ttt3 <= 0) {
    ttt3 = 0;
    gravity = hover_pull;
    gravity_direction = 270;
  }
  return true;
}

void boss_mother::hover() {
  ttt4 += 1;
  // The counter starts at 15, so the first reversal comes after half a period and later ones after
  // 30 frames. That keeps the speed swinging about zero instead of drifting one way.
  if (ttt4 >= 30) {
    ttt4 = 0;
    gravity_direction = gravity_direction == 270 ? 90 : 270;
  }
}

void boss_mother::strafe(double accel, double dir2) {
  spd = std::min(spd + accel, 1.0);
  x += spd * dir2;
}

void boss_mother::keep_within(double reach, double& dir2) {
  if (x > kRoomCentre + reach) {
    // Exactly on the limit does not count as outside, so the next frame does not turn the boss
    // round again.
    x = kRoomCentre + reach;
    dir2 = -dir2;
  } else if (x < kRoomCentre - reach) {
    x = kRoomCentre - reach;
    dir2 = -dir2;
  }
}

void boss_mother::step() {
  // Each test can destroy the boss, so the next runs only if it is still alive. The spill comes
  // last to see a picture changed by either.
  saw_test();
  if (!alive()) return;
  explosion_test();
  if (!alive()) return;
  stage_spill();
}

void boss_mother::damage_stages() {
  if (apply_damage_look(*this, hp, hp_max)) boss_dead(*this);
}

void boss_mother::saw_test() {
  World& w = world();
  const double hw = std::abs(sprite_width()) / 2, hh = std::abs(sprite_height()) / 2;
  blt2* saw = w.collision_rectangle<blt2>(x - hw, y - hh, x + hw, y + hh, false);
  if (!saw) return;
  raise_shake(gs(), 5);
  // With 2 or fewer left the cut would leave nothing, so the boss dies without passing through the
  // damage pictures.
  if (!(hp > 2)) {
    destroy();
    return;
  }
  hp -= 2;
  hit = 2;
  damage_stages();
  maybe_debris_big(w, saw->x, saw->y, ccc, 11);
  if (one_in(w, 4)) sp_ptc_debris_exp_laser(w, 1, s_flash_hit, 0.2, saw->x, saw->y);
  sp_ptc_debris_laser(w, 2, kYellow, kGreen, kDarkGreen, 0, 359, saw->x, saw->y);
}

void boss_mother::explosion_test() {
  World& w = world();
  ptc_boom* boom = w.collision_circle<ptc_boom>(x, y, std::abs(sprite_width()) / 2, false);
  if (!boom) return;
  // Blasts hurt bosses at half strength.
  const double loss = boom->atp / 2;
  if (!(hp > loss)) {
    destroy();
    return;
  }
  hp -= loss;
  hit = 5;
  damage_stages();
  maybe_debris_big(w, x, y, ccc, 6);
  sp_ptc_debris(*this, 6, kYellow, kOrange, kRed, 15);
}

// Bullets change the picture too, so the spill follows the picture, not the hit.
void boss_mother::stage_spill() {
  if (image_index == img_id) return;
  img_id = image_index;
  sound().play(snd::boss_damage);
  if (const char* own = own_damage_sound()) sound().play(own);
  throw_coins(*this, gs().card == 3 ? 40 : 20, "coin1", "coin", 5);
}

void boss_mother::draw() {
  const double rest_y = y;
  // Moved for the picture alone and then put back, so the bar and collisions keep the true
  // position. A recoil of 30 is drawn as 30, then 10, then 0.
  if (recoil != 0) y -= recoil;
  draw_self();
  y = rest_y;
  recoil = std::max(0.0, recoil - 20);
  if (hit > 0) {
    hit -= 1;
    // Set after the picture is drawn, so it shows from the next frame: a hit of 5 gives four
    // tinted frames.
    image_blend = hit > 0 ? kFlashTint : kWhite;
  }
  Draw& d = world().draw();
  const double left = x - width, top = y + height;
  if (hp_max > 0) d.rect(left, top, left + 2 * width * std::max(0.0, hp / hp_max), top + 5, kRed, 1, false);
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 0.3;
  draw_text_shadowed(d, left - 20, top + 3, "HP", st, kDarkGrey);
}

void boss_mother::destroyed() {
  Game& g = game();
  World& w = world();
  save_photo(g, boss_photo_file(boss));
  sp_ptc_debris_exp(*this, 3, s_flash_blast, 0.8);
  sp_ptc_debris(*this, 30, kYellow, kOrange, kRed, 25);
  w.create<ptc_boom>(x, y);
  death_flash(*this, 100);
  throw_coins(*this, gs().card == 3 ? 70 : 35, "coin2", "coin1", 15);
  sound().play(snd::boss_explosion);
  if (const char* own = own_death_sound()) sound().play(own);
}

void make_armoured_part(enemy_cha_mother& part, const char* picture, double scale, double depth, Color tint,
                        double hit_points) {
  part.sprite = part.world().sprites().id_of(picture);
  part.image_speed = 0;
  part.image_xscale = part.image_yscale = scale;
  part.depth = depth;
  part.block = 1;
  part.back = 0;
  part.sc = 0;
  part.hp = part.hp_max = hit_points;
  part.ccc = tint;
}

double turn_towards(double angle, double x, double y, double tx, double ty, double rate) {
  // The step is a full `rate` however close the aim: 1 degree off at rate 3, it swings 2 past and
  // returns on the next call.
  return angle + rate * sign(angle_difference(point_direction(x, y, tx, ty), angle));
}

void aiming_line(Draw& d, double x1, double y1, double x2, double y2, double width) {
  constexpr int kSteps = 8;
  for (int i = 0; i < kSteps; ++i) {
    const double a = static_cast<double>(i) / kSteps, b = static_cast<double>(i + 1) / kSteps;
    // One shade per segment: red is 255 in the first and 255 x 1/8, cut to 31, in the last.
    const Color c{static_cast<uint8_t>(255 * (1 - a)), 0, 0};
    d.line(lerp(x1, x2, a), lerp(y1, y2, a), lerp(x1, x2, b), lerp(y1, y2, b), width, c, 0.7);
  }
}

long long whole_frames(double v) { return static_cast<long long>(std::floor(v + kTolerance)); }

}  // namespace zv
