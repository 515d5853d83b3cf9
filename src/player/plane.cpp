/*
 * Runs the player's plane: steering, magnet, shield, collisions, guns and its own drawing. step()
 * moves the plane first, so that everything after it works from the new position, and stops before
 * the guns if a collision destroyed it. Two countdowns pace the fire: ttt_n belongs to the side
 * guns, while ttt is shared by the centre gun, the special weapons and the laser. mode selects the
 * special weapon and mode_t its remaining time, which draw() counts down and ends. Beams and the
 * shield bubble are held by instance id and looked up again at each use.
 */
#include "player/plane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_colors.h"
#include "core/photo_files.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/plane_effects.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "player/laser_beam.h"
#include "core/spawn.h"
#include "engine/named_type.h"
#include "player/spinning_blade.h"

namespace zv {

namespace {

constexpr Color kSpray{60, 255, 210};

const NamedType kShieldBubble{"buff_shield"};
const NamedType kBombButton{"bt_bomb"};
const NamedType kPauseButton{"bt_pause"};
const NamedType kFallingBlocksBoss{"boss_6"};
const NamedType kMusicBossLaser{"boss_8_laser"};

double animation_speed(int avt) {
  switch (avt) {
    case 18: return 0.7;
    case 19: return 0.8;
    case 21: return 0.7;
    case 22: return 0.2;
    case 24: return 0.3;
    default: return 1;
  }
}

// The weapon a plane brings into its first life, or 0.
double own_weapon(int avt) {
  // The results are mode numbers that weapon() understands; 0 leaves the plane with its basic
  // guns.
  switch (avt) {
    case 19: return 15;
    case 20: return 17;
    case 21: return 16;
    case 24: return 14;
    default: return 0;
  }
}

// Each weapon mode's period (frames), recoil and muzzle burst.
struct WeaponShot {
  // weapon() copies period into ttt and kick into recoil; burst is the number of muzzle particles.
  double period, kick;
  int burst;
  Color c1, c2, c3;
};

WeaponShot weapon_shot(int mode) {
  // Mode 17 has no row because weapon() hands it to laser() before looking here.
  switch (mode) {
    case 10: return {20, 30, 8, kGreen, kCyan, kBlue};
    case 11: return {18, 15, 8, kYellow, kGreen, kDarkGreen};
    case 12: return {3, 10, 2, kYellow, kOrange, kRed};
    case 13: return {20, 10, 8, kYellow, kOrange, kRed};
    case 14: return {18, 30, 8, kYellow, kGreen, kDarkGreen};
    case 15: return {15, 30, 6, kCyan, kBlue, kNavy};
    case 16: return {7, 10, 5, kWhite, kYellow, kOrange};
    case 18: return {30, 30, 8, kYellow, kGreen, kDarkGreen};
    default: return {0, 0, 0, kWhite, kWhite, kWhite};
  }
}

}  // namespace

// Level 4 with skill 0 gives 120 + 250 = 370 frames.
double own_weapon_time(const GameState& gs) { return 30 * gs.upgrade_level[1] + 250 + gs.skill[3]; }

void cha_pl::create() {
  World& w = world();
  GameState& g = gs();
  const int avt = floor_to_int(g.avt);
  depth = kPlaneDepth;
  sprite = w.sprites().id_of("s_plane" + std::to_string(avt));
  image_speed = animation_speed(avt);
  image_xscale = image_yscale = kPlayScale;

  // With both countdowns at 0 the guns may fire on the very first step.
  ttt_n = mgun_ttt = recoil = ttt = shield = mx = my = xxx = yyy = 0;
  // Rises in whole steps: 1.2 up to level 19, 2.2 from level 20.
  atp_blt = 1.2 + std::floor(g.upgrade_level[0] / 20);
  // Half levels round up: level 3 adds 2, so with skill 0 the plane starts with 4, or 5 with card
  // 1.
  hp = 2 + g.skill[12] + std::ceil(g.upgrade_level[6] / 2) + (g.card == 1 ? 1 : 0);
  // The contact radius, 12.5 without the skill. Each skill point takes off half a unit, and
  // steer() uses it as the margin to the edges.
  size = (25 - g.skill[6]) / 2;
  // Digit 6 at level 0 down to 1 at levels 9 and 10; a damaged level stays in range.
  const int digit = static_cast<int>(clamp(6 - std::ceil(g.upgrade_level[0] / 2), 1, 6));
  spr_mgun = w.sprites().id_of("s_blt9" + std::to_string(digit));

  // 1e18 is so large that subtracting 1 leaves a double unchanged, so this magnet never runs out.
  // Any other card starts a new plane without one.
  g.magnet = g.card == 5 ? 1e18 : 0;
  w.create_by_name("bt_bomb", w.room_width() / 2 + 220 * g.left, 956);

  if (g.re == 0) {
    mode = own_weapon(avt);
    // Mode and time are cleared together: draw() takes a positive mode_t as a running weapon.
    mode_t = mode != 0 ? own_weapon_time(g) : 0;
  } else if (any_exists(w, kFallingBlocksBoss)) {
    mode = mode_t = 0;
  } else {
    // Any of the modes 10 to 18 can come up, whatever the plane's own weapon is.
    mode = 10 + static_cast<double>(w.rng().irandom(8));
    mode_t = own_weapon_time(g);
  }
}

// Unknown names are ignored. A caller that sets mode should set mode_t as well, since a mode ends
// only when draw() counts that time down to 0.
void cha_pl::set_field(const std::string& name, double value) {
  if (name == "hp") hp = value;
  else if (name == "shield") shield = value;
  else if (name == "mode") mode = value;
  else if (name == "mode_t") mode_t = value;
  else if (name == "ttt") ttt = value;
  else if (name == "mgun_ttt") mgun_ttt = value;
}

void cha_pl::step() {
  steer();
  // Ticks before the guns are asked, so a value of 3 set in one step allows the next shot three
  // steps later.
  if (ttt > 0) ttt -= 1;
  ttt_n -= 1;
  run_magnet();
  run_shield();
  if (contact()) return;
  base_guns();
  weapon();
}

void cha_pl::steer() {
  World& w = world();
  const GameState& g = gs();
  // The lowest-numbered held touch steers alone; the return below keeps other fingers from adding
  // to it.
  for (int i = 0; i < kMaxTouches; ++i) {
    const TouchPoint& t = w.touch(i);
    if (!t.held) continue;
    // The anchor is taken only when the controlling touch itself goes down; a touch
    // that takes over from a lifted one steers from the old anchor.
    if (t.pressed) {
      xxx = x;
      yyy = y;
      mx = t.x;
      my = t.y;
    }
    // The drag is relative, so the plane does not jump to the finger: anchor 300, finger moved
    // from 100 to 150 and ctrl 1.2 give 360. The clamp keeps the whole contact circle inside the
    // playfield.
    x = clamp(xxx + g.ctrl * (t.x - mx), g.edge_l + size, g.edge_r - size);
    y = clamp(yyy + g.ctrl * (t.y - my), size, w.room_height() - size);
    return;
  }
  // Keys and a controller steer only while no finger does, at the pace of a brisk drag
  // scaled by the same sensitivity.
  const InputFrame& in = w.input();
  const double sx = in.steer_x(), sy = in.steer_y();
  if (sx == 0 && sy == 0) return;
  x = clamp(x + kKeySteerSpeed * g.ctrl * sx, g.edge_l + size, g.edge_r - size);
  y = clamp(y + kKeySteerSpeed * g.ctrl * sy, size, w.room_height() - size);
}

void cha_pl::run_magnet() {
  GameState& g = gs();
  if (g.magnet <= 0) return;
  const double before = g.magnet;
  g.magnet -= 1;
  // The never-ending magnet of card 5 is too large to count down; its ring keeps the
  // same 20-frame beat from the frame counter instead of appearing every frame.
  const double beat = g.magnet == before ? static_cast<double>(world().frame()) : g.magnet;
  // A count of 40 gives 0 and makes a ring, 39 gives 19 and does not. Testing below 1 instead of
  // for 0 also catches fractional counts such as 40.5.
  if (std::fmod(beat, 20) < 1) world().create<ptc_magnet>(x, y)->owner = id();
}

void cha_pl::run_shield() {
  if (shield <= 0) return;
  World& w = world();
  shield = std::max(0.0, shield - 1);
  // A bubble that has already gone is simply not found, and the shield keeps running without it.
  if (Instance* bubble = w.find<Instance>(ins_s)) {
    bubble->x = x;
    bubble->y = y;
    w.moved(bubble);
  }
  // Reached only in the frame the shield runs out, as the early return skips later ones. It
  // removes every bubble, including those whose id is not in ins_s.
  if (shield <= 0) destroy_all(w, kShieldBubble);
}

// Returns true only when this contact destroyed the plane; a blocked or survived hit returns false
// and the step goes on.
bool cha_pl::contact() {
  World& w = world();
  GameState& g = gs();
  const bool exact = any_exists(w, kMusicBossLaser) || bricks_present(w);
  enemy_mother* foe = w.collision_circle<enemy_mother>(x, y, size, exact, this);
  if (!foe) return false;
  bool destroyed_now = false;
  if (shield <= 0) {
    sound().play(snd::plane_hit);
    raise_shake(g, 15);
    w.create<ptc_shine>(x, y);
    // With this skill a hit also sets off a large blast of its own, with stronger shake and
    // debris.
    if (g.skill[9] == 1) {
      sound().play(snd::big_explosion);
      sp_ptc_debris_exp(*this, 3, s_flash_blast, 0.8);
      sp_ptc_debris(*this, 20, kYellow, kOrange, kRed, 30);
      auto* boom = w.create<ptc_boom>(x, y);
      boom->size = 25;
      boom->atp = 5;
      boom->bonus = 1;
      auto* flash = w.create<ptc_shine>(x, y);
      flash->ccc = kWhite;
      flash->ttt = 4;
      g.shake = 21;
    } else {
      sp_ptc_debris_exp(*this, 2, s_flash_blast, 0.5);
      sp_ptc_debris(*this, 10, kWhite, kYellow, kRed, 15);
    }
    // The last point is not spent but destroys the plane: starting at 3, two hits leave 1 and the
    // third is fatal.
    if (hp > 1) {
      hp -= 1;
      // Set before the bubble is made, which gets the same number as its ttt. The shield also
      // keeps a solid foe still in contact from hurting again on the next step.
      shield = 30 + g.skill[1];
      Instance* bubble = spawn(game(), "buff_shield", x, y - 2, {{"ttt", shield}});
      ins_s = bubble ? bubble->id() : kNoInstance;
    } else {
      destroy();
      destroyed_now = true;
    }
  } else {
    sound().play(snd::shield_hit);
  }
  // Ordinary things die by ramming, shielded or not; solid ones stay.
  if (foe->block == 0) foe->destroy();
  return destroyed_now;
}

// The block shapes of plane 22 take precedence over the machine-gun picture.
int cha_pl::bullet_sprite(const char* tetris_shape) const {
  if (gs().avt == 22) return world().sprites().id_of(tetris_shape);
  return machine_gun() ? world().sprites().id_of("s_blt90") : spr_mgun;
}

// The side guns fire in every mode on ttt_n. The centre gun fires only while mode is 0, because
// the special weapons use the same ttt.
void cha_pl::base_guns() {
  World& w = world();
  GameState& g = gs();
  Random& r = w.rng();
  const bool card2 = g.card == 2;
  const double f = 11 - g.skill[8];
  const bool water = g.avt == 18;

  if (mgun_ttt > 0) {
    mgun_ttt = std::max(0.0, mgun_ttt - 1);
    // Sounds once, in the step that reaches 0; after that the outer test fails.
    if (mgun_ttt <= 0) sound().play(snd::power_down);
  }
  const bool mgun = machine_gun();

  if (ttt_n <= 0) {
    if (!water) {
      auto* left = w.create<blt1>(x - 2 + r.random(2), y);
      left->set_direction(95 + r.random(5));
      auto* right = w.create<blt1>(x + 2 - r.random(2), y);
      right->set_direction(85 - r.random(5));
      for (blt1* b : {left, right}) {
        // blt1 does not turn its own picture, so the slanted pair is turned here. The centre shot
        // is within a degree of upright and is left as it is.
        b->face_heading();
        b->atp = atp_blt;
        b->sprite = bullet_sprite("s_blt_tetris1");
      }
    } else {
      auto* b = w.create<blt1w>(x - 10 + r.random(20), y);
      b->atp = 1 + g.upgrade_level[0] / 5;
    }
    // With skill 0 the wait is 11, or 6.875 with card 2, which fires on the seventh step because
    // the countdown must reach 0 or less. The leftover fraction is dropped, not carried over.
    ttt_n = mgun ? (card2 ? 2 : 4) : (card2 ? f / 1.6 : f);
  }

  if (mode != 0 || ttt > 0) return;
  if (!water) {
    sound().play(snd::shot);
    auto* b = w.create<blt1>(x - 1 + r.random(2), y + 4 - r.random(8));
    b->set_direction(89 + r.random(2));
    b->atp = atp_blt;
    b->sprite = bullet_sprite("s_blt_tetris1");
    ttt = mgun ? (card2 ? 2 : 4) : (card2 ? f / 1.6 : f);
    sp_ptc_debris_lt(*this, 4, kWhite, kWhite, kGrey, 10, 170);
  } else {
    sound().play(r.choose({snd::water_shot1, snd::water_shot2, snd::water_shot3}));
    auto* b = w.create<blt1w>(x - 10 + r.random(20), y);
    b->atp = atp_blt;
    // The water gun's centre shot waits half as long as the ordinary one: 5.5 instead of 11, or
    // six steps.
    ttt = mgun ? (card2 ? 1 : 2) : (card2 ? f / 3 : f / 2);
    sp_ptc_debris_lt(*this, 2, kCyan, kSpray, kSpray, 10, 170);
  }
}

void cha_pl::weapon() {
  const int m = static_cast<int>(mode);
  if (m < 10 || m > 18) return;
  // Must come before the ttt test: the laser needs a call on each step to move its beams, even
  // while ttt is running.
  if (m == 17) {
    laser();
    return;
  }
  if (ttt > 0) return;
  World& w = world();
  Random& r = w.rng();
  const bool tetris = gs().avt == 22;
  // Plane 22 swaps the picture only; damage and motion stay those of the bullet type.
  auto shape = [&](int fallback, const char* tetris_shape) {
    return tetris ? w.sprites().id_of(tetris_shape) : fallback;
  };
  const WeaponShot shot = weapon_shot(m);
  auto burst = [&] { sp_ptc_debris_lt(*this, shot.burst, shot.c1, shot.c2, shot.c3, 10, 170); };
  double period = shot.period;
  const char* sound_name = nullptr;

  switch (m) {
    case 10: {
      auto* b = w.create<blt2>(x, y);
      b->sprite = shape(b->sprite, "s_blt_tetris2");
      burst();
      sound_name = snd::fire_saw;
      break;
    }
    case 11: {
      auto* b = w.create<blt3>(x, y);
      b->sprite = shape(b->sprite, "s_blt_tetris5");
      burst();
      sound_name = snd::fire_side;
      break;
    }
    case 12: {
      const int pic = shape(w.sprites().id_of("s_blt8"), "s_blt_tetris3");
      auto* left = w.create<blt1>(x - 15 + r.random(20), y + 3 - r.random(6));
      // The left shot leans left at 89 to 94 degrees and the right one mirrors it at 91 down to
      // 86. The speed of 45 replaces the 30 from create().
      left->motion_set(89 + r.random(5), 45);
      left->atp = 3;
      auto* right = w.create<blt1>(x + 15 - r.random(20), y + 3 - r.random(6));
      right->motion_set(91 - r.random(5), 45);
      left->sprite = right->sprite = pic;
      burst();
      sound_name = snd::fire_twin;
      break;
    }
    case 13: {
      auto* b = w.create<blt4>(x, y);
      b->sprite = shape(b->sprite, "s_blt_tetris6");
      burst();
      sound_name = snd::fire_cannon;
      break;
    }
    case 14: {
      burst();
      for (int i = 0; i < 20; ++i) {
        auto* b = w.create<blt1>(x, y);
        // Twenty bullets from 45 degrees up to 130.5 (45 + 4.5 * 19), all from the same point.
        b->motion_set(45 + 4.5 * i, 25);
        b->atp = 1.5;
        b->sprite = shape(b->sprite, "s_blt_tetris0");
      }
      // Plane 24 fires the fan twice as often; this is why period is a copy and not read from
      // shot.
      if (gs().avt == 24) period = 9;
      sound_name = snd::fire_fan;
      break;
    }
    case 15: {
      w.create<blt5>(x, y);
      burst();
      // This mode plays two sounds, one here and one through sound_name at the end.
      sound().play(snd::fire_blade_ring);
      sound_name = snd::fire_blade;
      break;
    }
    case 16: {
      const bool five = gs().avt == 21;
      for (double heading : {50.0, 70.0, 90.0, 110.0, 130.0}) {
        // Other planes skip the outer headings and fire three missiles at 70, 90 and 110 degrees.
        if (!five && (heading == 50 || heading == 130)) continue;
        auto* b = w.create<blt6>(x, y);
        b->motion_set(heading, 15);
        b->face_heading();
        b->sprite = shape(b->sprite, "s_blt_tetris1");
      }
      burst();
      sound_name = snd::fire_missile;
      break;
    }
    case 18: {
      burst();
      const int pic = shape(w.sprites().id_of("s_blt1"), "s_blt_tetris0");
      for (int i = 0; i < 15; ++i) {
        // Ten pellets start up to 20 units ahead and five up to 40, so the cloud has depth and not
        // just width.
        auto* b = w.create<blt8>(x, y - r.random(i < 10 ? 20 : 40));
        b->set_direction(75 + r.random(30));
        b->sprite = pic;
      }
      sound_name = snd::fire_shotgun;
      break;
    }
    default:
      return;
  }
  ttt = period;
  recoil = shot.kick;
  if (sound_name) sound().play(sound_name);
}

// Here ttt is the beam's remaining life. At 0 new beams are made and ttt takes over mode_t; at 1
// they are dropped; in between they are carried along. With mode_t 370 that is 369 steps later,
// and with one draw per step the same frame's draw() then ends the mode.
void cha_pl::laser() {
  World& w = world();
  const bool twin = gs().avt == 20;
  if (ttt <= 0) {
    drop_beams();  // a beam still held when the mode was cut short
    if (twin) {
      ins_l = w.create<blt7>(x - 30, y - 10)->id();
      ins_l2 = w.create<blt7>(x + 30, y - 10)->id();
    } else {
      ins_l = w.create<blt7>(x, y - 10)->id();
    }
    ttt = mode_t;
    recoil = 30;
    sound().play(snd::laser_start);
    return;
  }
  if (approx_eq(ttt, 1)) {
    drop_beams();
    return;
  }
  auto follow = [&](InstanceId id, double bx) {
    // A beam that no longer exists is skipped, so the id needs no separate check.
    if (blt7* beam = w.find<blt7>(id)) {
      beam->x = bx;
      beam->y = y - 10;
      w.moved(beam);
    }
  };
  if (twin) {
    follow(ins_l, x - 30);
    follow(ins_l2, x + 30);
  } else {
    follow(ins_l, x);
  }
}

// Covers both ids whichever plane is flying, so callers need not know whether one or two beams are
// held.
void cha_pl::drop_beams() {
  World& w = world();
  for (InstanceId* id : {&ins_l, &ins_l2}) {
    if (blt7* beam = w.find<blt7>(*id)) beam->destroy();
    *id = kNoInstance;
  }
}

void cha_pl::draw() {
  World& w = world();
  Random& r = w.rng();
  // Recoil shifts only the drawn picture downward, not the plane's position, so contact is
  // unaffected. A kick of 30 is drawn at 30, then 10, then back in place.
  if (recoil == 0) {
    draw_self();
  } else if (const Sprite* s = sprite_ptr()) {
    SpriteDraw how;
    how.frame = s->frame_for(image_index);
    how.xscale = how.yscale = kPlayScale;
    how.tint = image_blend;
    w.draw().sprite(*s, x, y + recoil, how);
  }
  if (recoil != 0) recoil = std::max(0.0, recoil - 20);

  if (mode_t > 0) {
    if (r.irandom(2) == 0) {
      sp_ptc_debris_laser(w, 1, kYellow, kOrange, kRed, 180, 359, x, y + 30);
      ptc_debris_lt* e = sp_streak(w, x + 30 - r.irandom(60), y + 30 + r.irandom(80), 270, 10, 20, -1);
      if (ParticleType* t = e->part.type(w)) t->set_color(kYellow, kOrange, kRed);
    }
    w.create<ptc_fire_cha_new>(x, y + 35);
    mode_t = std::max(0.0, mode_t - 1);
    // Blinks over the last frames in a ten-frame ramp: 59 gives alpha 0.1, 50 gives 1, 49 drops to
    // 0.1 again. At 0 the result is 1, so the plane ends fully opaque.
    if (mode_t < 60) image_alpha = 1 - std::fmod(mode_t, 10) / 10;
    if (mode_t <= 0) {
      mode = 0;
      // Lets the side guns fire on the next step instead of waiting out their countdown.
      ttt_n = 0;
      sound().play(snd::power_down);
      drop_beams();  // no beam outlives its mode, however the mode was shortened
    }
  } else {
    if (r.irandom(6) == 0) sp_ptc_debris_laser(w, 1, kWhite, kCyan, kBlue, 180, 359, x, y + 30);
    w.create<ptc_fire_cha_new2>(x, y + 35);
  }
}

// Reached through destroy() in contact(). Held beams are not dropped here; they remove themselves
// once no plane exists.
void cha_pl::destroyed() {
  World& w = world();
  Game& gm = game();
  GameState& g = gm.gs;
  save_photo(gm, kDeathPhoto);
  g.shake = 21;
  destroy_all(w, kBombButton);
  destroy_all(w, kPauseButton);
  g.re_time = 60;
  sp_ptc_debris_exp(*this, 3, s_flash_blast, 0.5);
  sp_ptc_debris(*this, 20, kYellow, kRed, kRed, 18);
  auto* flash = w.create<ptc_exp_self>(x, y);
  // The flash takes over the plane's current picture and scale, so the wreck looks like the plane
  // that was flying.
  flash->sprite = sprite;
  flash->image_index = image_index;
  flash->image_xscale = image_xscale;
  flash->image_yscale = image_yscale;
  flash->cha = 1;
}

}  // namespace zv
