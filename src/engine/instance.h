#pragma once
// The base of every object type: built-in fields, motion and the events.
#include <array>
#include <cstdint>

#include "engine/color.h"
#include "engine/type_info.h"

namespace zv {

class World;
class Sprite;
class Draw;
class ContactIndex;

using InstanceId = uint64_t;
constexpr InstanceId kNoInstance = 0;

class Instance {
 public:
  static inline TypeDesc desc{"Instance", nullptr};
  virtual const TypeDesc& type() const { return desc; }

  Instance() = default;
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // Events. A kind that wants its parent's behaviour too calls parent::event() itself.
  virtual void create() {}
  virtual void step() {}
  virtual void draw() { draw_self(); }
  virtual void destroyed() {}
  virtual void pressed() {}   // a touch began on this instance (World::event_touch() says which)
  virtual void released() {}  // a touch ended on this instance

  // Position and picture.
  double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
  int sprite = -1;  // sprite id in the world's bank, -1 none
  int mask = -1;    // sprite whose outline is used for contacts; -1: the sprite's own
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  Color image_blend = kWhite;
  bool additive = false;
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  bool solid = false;

  // Built-in motion, applied after every step: friction, gravity, then position.
  double gravity = 0, gravity_direction = 270, friction = 0;
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void motion_set(double dir, double spd);
  void motion_add(double dir, double spd);

  InstanceId id() const { return id_; }
  bool alive() const { return alive_; }
  bool active() const { return active_; }
  bool is_kind_of(const TypeDesc& t) const { return t.includes(type()); }
  World& world() const { return *world_; }
  const Sprite* sprite_ptr() const;
  const Sprite* mask_ptr() const;
  int frame_count() const;
  double sprite_width() const;   // scaled
  double sprite_height() const;

  // Destroys this instance: its destruction event runs once, it is freed at frame end.
  void destroy();
  void draw_self();

 private:
  friend class World;
  friend class ContactIndex;
  void sync_components();
  void apply_motion();

  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  World* world_ = nullptr;
  InstanceId id_ = kNoInstance;
  bool alive_ = true;
  bool active_ = true;

  // Where this instance sits in the contact indexes that currently hold it.
  struct IndexSlot {
    ContactIndex* index = nullptr;
    uint32_t build = 0;
    int entry = -1;
  };
  std::array<IndexSlot, 3> slots_{};
};

}  // namespace zv
