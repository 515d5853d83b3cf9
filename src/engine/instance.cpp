/*
 * Keeps velocity in two forms, speed with direction and hspeed with vspeed, and moves, animates
 * and draws an instance from its fields. Every velocity setter updates the other form, so both
 * agree whenever apply_motion reads them. Sprites and drawing are reached through the world, and
 * the sprite queries give null or zero without one.
 */
#include "engine/instance.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace zv {

void Instance::sync_components() {
  hspeed_ = lengthdir_x(speed_, direction_);
  vspeed_ = lengthdir_y(speed_, direction_);
}

void Instance::set_speed(double s) {
  speed_ = s;
  sync_components();
}

void Instance::set_direction(double d) {
  direction_ = wrap_angle(d);
  sync_components();
}

void Instance::set_hspeed(double h) {
  hspeed_ = h;
  speed_ = std::hypot(hspeed_, vspeed_);
  // A zero vector has no heading, so the old direction is kept for when speed returns.
  if (hspeed_ != 0 || vspeed_ != 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::set_vspeed(double v) {
  vspeed_ = v;
  speed_ = std::hypot(hspeed_, vspeed_);
  if (hspeed_ != 0 || vspeed_ != 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::motion_set(double dir, double spd) {
  direction_ = wrap_angle(dir);
  speed_ = spd;
  sync_components();
}

void Instance::motion_add(double dir, double spd) {
  // Both parts go through the setters, which rebuild speed and direction from the summed vector.
  set_hspeed(hspeed_ + lengthdir_x(spd, dir));
  set_vspeed(vspeed_ + lengthdir_y(spd, dir));
}

void Instance::apply_motion() {
  if (friction != 0 && speed_ != 0) {
    // Friction pulls toward zero from either sign and stops there: speed 0.3 with friction 0.5
    // becomes 0, not -0.2.
    double s = speed_ > 0 ? std::max(0.0, speed_ - friction) : std::min(0.0, speed_ + friction);
    set_speed(s);
  }
  if (gravity != 0) {
    set_hspeed(hspeed_ + lengthdir_x(gravity, gravity_direction));
    set_vspeed(vspeed_ + lengthdir_y(gravity, gravity_direction));
  }
  xprevious = x;
  yprevious = y;
  x += hspeed_;
  y += vspeed_;

  int n = frame_count();
  if (n > 0 && image_speed != 0) {
    image_index += image_speed;
    // Wraps into the frame range however large the step: with 4 frames, 4.5 becomes 0.5 and -0.5
    // becomes 3.5.
    if (image_index >= n) image_index -= n * std::floor(image_index / n);
    if (image_index < 0) image_index += n * std::ceil(-image_index / n);
  }
}

const Sprite* Instance::sprite_ptr() const { return world_ ? world_->sprites().get(sprite) : nullptr; }

const Sprite* Instance::mask_ptr() const {
  if (!world_) return nullptr;
  return mask >= 0 ? world_->sprites().get(mask) : world_->sprites().get(sprite);
}

int Instance::frame_count() const {
  const Sprite* s = sprite_ptr();
  return s ? s->frame_count() : 0;
}

double Instance::sprite_width() const {
  const Sprite* s = sprite_ptr();
  // A mirrored instance (negative scale) reports a negative width.
  return s ? s->width() * image_xscale : 0;
}

double Instance::sprite_height() const {
  const Sprite* s = sprite_ptr();
  return s ? s->height() * image_yscale : 0;
}

void Instance::destroy() {
  if (world_) world_->destroy(this);
}

void Instance::draw_self() {
  const Sprite* s = sprite_ptr();
  if (!s || !world_) return;
  SpriteDraw how;
  how.frame = s->frame_for(image_index);
  how.xscale = image_xscale;
  how.yscale = image_yscale;
  how.angle = image_angle;
  how.tint = image_blend;
  how.alpha = image_alpha;
  how.additive = additive;
  world_->draw().sprite(*s, x, y, how);
}

}  // namespace zv
