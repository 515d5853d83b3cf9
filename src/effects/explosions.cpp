/*
 * Runs three effects from per-frame counters. The flash does all its work in draw(), moving from
 * silhouette to squares of light as `ttt` rises; the chunk counts `ttt` down in step() while it
 * slows and fades; the blast only grows its own scale. create() sets defaults and random values,
 * and the creator then overrides fields directly or by name through set_field, so those changes
 * must come after creation.
 */
#include "effects/explosions.h"

#include <algorithm>

#include "core/game_colors.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace zv {

namespace {
constexpr double kPlayScale = 5;  // play objects are drawn at five times their pixels
}  // namespace

void ptc_exp_self::create() {
  depth = kExplosionDepth;
  image_speed = 0;
  scale = 0.4 + world().rng().random(0.6);
}

// Names other than these two are ignored without an error.
void ptc_exp_self::set_field(const std::string& name, double value) {
  if (name == "size") size = value;
  else if (name == "cha") cha = value;
}

void ptc_exp_self::draw() {
  Draw& d = world().draw();
  if (ttt < 2) {
    // The silhouette grows from the victim's own drawn size: play objects are drawn at five
    // times their pixels, pre-scaled pictures (boss parts, mines) at one.
    if (ttt == 0) drawn_xscale = image_xscale, drawn_yscale = image_yscale;
    // Without a sprite the silhouette is skipped, but the counter still runs on to the squares.
    if (const Sprite* s = sprite_ptr()) {
      SpriteDraw how;
      how.frame = s->frame_for(image_index);
      how.silhouette = true;
      if (cha == 1) {
        // For `cha` 1 the two frames show 1.5 times the size at full opacity, then about 1.83
        // times at half.
        how.xscale = drawn_xscale * (1.5 + ttt / 3);
        how.yscale = drawn_yscale * (1.5 + ttt / 3);
        how.alpha = 1 - ttt / 2;
      } else {
        how.xscale = image_xscale;
        how.yscale = image_yscale;
        how.angle = image_angle;
        how.alpha = image_alpha;
      }
      d.sprite(*s, x, y, how);
    }
    if (cha != 1) {
      // Set after the silhouette is drawn, so these values are read by the next draw, not this
      // one.
      image_xscale = drawn_xscale * (1 + ttt);
      image_yscale = drawn_yscale * (1 + ttt);
      image_alpha = 1 - ttt / 2;
    }
  } else {
    // Covers `ttt` 2 to 6. With size 100 and scale 1 the outer half-side goes from 120 to 160 and
    // the inner from 70 to 110, while opacity falls from 2/3 to 0.
    double alpha = 1 - ttt / 6;
    double outer = size + 10 * ttt * scale;
    double inner = size / 2 + 10 * ttt * scale;
    light_square(outer, kYellow, alpha);
    light_square(inner, kWhite, alpha);
    if (ttt >= 6) destroy();
  }
  ttt += 1;
}

// A square of light: feathered at the rim and added to what is behind, so it reads as a
// flash rather than a painted block. Without the picture, a plain square.
void ptc_exp_self::light_square(double half, Color c, double alpha) {
  Draw& d = world().draw();
  const Sprite* glow = world().sprites().find("s_glow_square");
  // The width test also guards the division below.
  if (!glow || glow->width() <= 0) {
    d.rect(x - half, y - half, x + half, y + half, c, alpha, false);
    return;
  }
  SpriteDraw how;
  // `half` is half a side, so a 64-pixel picture needs a scale of 3.75 to reach a half-side of
  // 120.
  how.xscale = how.yscale = 2 * half / glow->width();
  how.tint = c;
  how.alpha = alpha;
  how.additive = true;
  d.sprite(*glow, x, y, how);
}

void ptc_debris_big::create() {
  Random& r = world().rng();
  depth = kDebrisBigDepth;
  sprite = world().sprites().id_of("s_debris_big");
  image_speed = 0;
  set_direction(static_cast<double>(r.irandom(360)));
  set_speed(15 + static_cast<double>(r.irandom(5)));
  ttt = 20 + static_cast<double>(r.irandom(10));
  image_angle = r.random(360);
  spd = r.choose({1.0, -1.0}) * (10 + static_cast<double>(r.irandom(20)));
  // A negative scale mirrors the picture, giving each look four variants.
  image_xscale = r.choose({kPlayScale, -kPlayScale});
  image_yscale = r.choose({kPlayScale, -kPlayScale});

  ParticleType t;
  t.size_min = 0.1;
  t.size_max = 0.2;
  t.size_change = -0.005;
  t.set_color(kOrange, kRed, kDarkGrey);
  t.set_alpha(1, 0.5);
  t.additive = true;
  t.life_min = 10;
  t.life_max = 15;
  // One deeper than the chunk, so the smoke lies behind it.
  smoke.make(*this, kDebrisBigDepth + 1, t);
}

void ptc_debris_big::step() {
  World& w = world();
  // irandom includes its upper bound, so this is one frame in five on average.
  if (w.rng().irandom(4) == 0) smoke.emit(w, x - 10 + w.rng().random(20), y - 10 + w.rng().random(20), 1);
  if (ttt <= 0) {
    destroy();
    return;
  }
  ttt -= 1;
  if (speed() > 0) set_speed(std::max(0.0, speed() - 1));
  // Opaque until 8 frames remain, then a linear fade: 4 left gives one half.
  image_alpha = std::min(1.0, ttt / 8);
  image_angle += spd;
  // The spin starts as a whole number from 10 to 30 either way, so steps of 1 land exactly on 0
  // without overshooting.
  spd -= sign(spd);
  y -= 2;
  // Applied again each step, so a `ccc` changed after creation still reaches the picture.
  image_blend = ccc;
}

// `max_look` is inclusive and must stay below kDebrisBigLooks, the number of frames in the sprite.
ptc_debris_big* throw_debris_big(World& w, double x, double y, double spread, Color ccc, int max_look) {
  Random& r = w.rng();
  double px = x - spread + r.random(2 * spread);
  double py = y - spread + r.random(2 * spread);
  auto* d = w.create<ptc_debris_big>(px, py);
  d->image_index = static_cast<double>(r.irandom(max_look));
  d->ccc = ccc;
  d->image_blend = ccc;
  return d;
}

void ptc_boom::create() {
  const GameState& g = gs();
  depth = kBlastDepth;
  sprite = world().sprites().id_of("s_boom");
  image_speed = 0;
  // Starts at nothing; the six growth steps bring a blast of size 12 to a scale of 72.
  image_xscale = image_yscale = 0;
  additive = true;
  size = 12 + g.upgrade_level[5];
  atp = 20 * (1 + g.upgrade_level[5] / 10);
}

void ptc_boom::set_field(const std::string& name, double value) {
  if (name == "size") size = value;
  else if (name == "atp") atp = value;
  else if (name == "bonus") bonus = value;
}

void ptc_boom::step() {
  if (ttt >= tmax) destroy();  // the growth below still happens on its last frame
  ttt += 1;
  image_xscale += size;
  image_yscale += size;
}

}  // namespace zv
