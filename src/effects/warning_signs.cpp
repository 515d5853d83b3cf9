/*
 * Shows and times the two warnings, each of which removes itself when ttt runs out. The sign
 * counts down in step() but the glow in draw(), so the glow ages only when it is drawn.
 */
#include "effects/warning_signs.h"

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace zv {

namespace {
constexpr double kSignScale = 4;
constexpr double kSignAnimation = 0.16;  // frames of the sign's pulse per game frame
constexpr double kPointScale = 2;
constexpr double kFadeFrames = 15;

// Holds 0.8 until 15 frames remain, then goes from 15/20 = 0.75 down by 0.05 a frame.
double warn_point_alpha(double ttt) { return ttt <= kFadeFrames ? ttt / 20 : 0.8; }
}  // namespace

void ptc_warn::create() {
  depth = kWarningDepth;
  sprite = world().sprites().id_of("s_warn");
  image_xscale = image_yscale = kSignScale;
  image_speed = kSignAnimation;
}

void ptc_warn::step() {
  ttt -= 1;
  if (ttt <= 0) destroy();
}

void ptc_warn_point::create() {
  depth = kWarningDepth;
  sprite = world().sprites().id_of("s_warn_point");
  image_speed = 0;
  additive = true;
}

void ptc_warn_point::draw() {
  if (const Sprite* s = sprite_ptr()) {
    SpriteDraw how;
    how.xscale = kPointScale * image_xscale;
    how.yscale = kPointScale * image_yscale;
    how.alpha = warn_point_alpha(ttt);
    how.additive = true;
    world().draw().sprite(*s, x, y, how);
  }
  ttt -= 1;
  if (ttt <= 0) destroy();
}

}  // namespace zv
