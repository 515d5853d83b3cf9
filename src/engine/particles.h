#pragma once
// Particle types and particle systems: many short-lived coloured squares or sprite
// frames that move, fade and die without being instances.
//
// Behaviour worth knowing:
// - A particle lives `life` frames and is drawn on exactly that many frames: once at its
//   birth position, then after each update. Colour and opacity go from their birth
//   point to their death point over those frames, so the last frame drawn shows the
//   death value exactly (t = age / (life - 1)).
// - An update first ages each particle; one that has reached its life dies where it was
//   last drawn (emitting its death type there) and does nothing else. A survivor then
//   changes size and speed, takes gravity, moves, and emits its step type at its new
//   position. Particles born during an update are not updated until the next one.
// - Speed never goes below zero: a slowing particle stops and keeps its heading, so a
//   later speed increase or gravity starts it again. Size likewise stops at zero.
// - Gravity adds a fixed vector to the velocity each frame, so it also turns the heading
//   and counts toward the speed that speed_change acts on.
// - Wiggle is an offset, not a drift: each particle gets a random phase at birth and its
//   speed, heading and size are shown as value + wiggle * sin(2*pi * (phase + age) / 16),
//   so the offset stays within +-wiggle and cycles every 16 frames.
// - Counts below zero (emit, step and death) mean one particle with chance 1/|n|.
// - Drawing skips particles that are fully transparent or of zero size; they still count.
#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/random.h"  // every caller needs one

namespace zv {

class Draw;
class Sprite;

// Side of the built-in square at size 1, in room units.
constexpr double kParticleSquareSide = 64;

struct ParticleType {
  const Sprite* sprite = nullptr;  // null: the built-in square
  bool random_subimage = false;    // sprite shapes: a random frame per particle, else frame 0

  double size_min = 1, size_max = 1, size_change = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  bool orient_to_heading = false;

  double alpha[3] = {1, 1, 1};
  int alpha_points = 1;
  Color color[3] = {kWhite, kWhite, kWhite};
  int color_points = 1;

  double speed_min = 0, speed_max = 0, speed_change = 0, speed_wiggle = 0;
  double heading_min = 0, heading_max = 0, heading_wiggle = 0;
  double gravity = 0, gravity_direction = 270;
  bool additive = false;
  int life_min = 100, life_max = 100;

  int step_type = -1, step_count = 0;
  int death_type = -1, death_count = 0;

  void set_color(Color birth) {
    color[0] = birth;
    color_points = 1;
  }
  void set_color(Color birth, Color death) {
    color[0] = birth;
    color[1] = death;
    color_points = 2;
  }
  void set_color(Color birth, Color middle, Color death) {
    color[0] = birth;
    color[1] = middle;
    color[2] = death;
    color_points = 3;
  }
  void set_alpha(double birth) {
    alpha[0] = birth;
    alpha_points = 1;
  }
  void set_alpha(double birth, double death) {
    alpha[0] = birth;
    alpha[1] = death;
    alpha_points = 2;
  }
  void set_alpha(double birth, double middle, double death) {
    alpha[0] = birth;
    alpha[1] = middle;
    alpha[2] = death;
    alpha_points = 3;
  }

  // Colour and opacity at t in [0, 1] of the life.
  Color color_at(double t) const;
  double alpha_at(double t) const;
};

class ParticleSystem {
 public:
  explicit ParticleSystem(int depth = 0) : depth_(depth) {}

  int depth() const { return depth_; }
  void set_depth(int depth) { depth_ = depth; }

  int add_type(const ParticleType& t);
  // The type at `index`, for changes before it emits. The reference lasts until the
  // next add_type. An unknown index gives a scratch type that belongs to no system.
  ParticleType& type(int index);
  int type_count() const { return static_cast<int>(types_.size()); }

  // Unknown types emit nothing.
  void emit(int type, double x, double y, int count, Random& rng);
  void emit_region(int type, double x1, double y1, double x2, double y2, int count, Random& rng);

  void update(Random& rng);
  void draw(Draw& d) const;

  int count() const { return static_cast<int>(particles_.size()); }
  void clear() { particles_.clear(); }

 private:
  // One cache line per particle; kept in birth order so drawing is oldest first.
  struct Particle {
    double x, y;
    double dx, dy;  // unit heading, y down; kept while the speed is zero
    double speed, size;
    int32_t age, life;
    int32_t type;
    uint16_t frame;
    uint8_t phase;
  };
  // What update needs of a type, worked out once per frame.
  struct Motion {
    double size_change, speed_change, speed_wiggle;
    double gx, gy;
    bool has_gravity, wiggles_heading;
    double turn_cos[16], turn_sin[16];
    int step_type, step_count;    // count 0 when the type is unknown
    int death_type, death_count;
  };

  bool valid(int type) const { return type >= 0 && type < type_count(); }
  void birth(int type, double x, double y, Random& rng);
  void emit_at(int type, double x, double y, int count, Random& rng);

  int depth_;
  std::vector<ParticleType> types_;
  std::vector<Particle> particles_;
  std::vector<Motion> motion_;
  ParticleType scratch_;
};

}  // namespace zv
