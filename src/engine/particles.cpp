/*
 * Simulates and draws particles held by value in one vector, with their shared settings in a list
 * of types addressed by index. Emitting appends particles; update ages and moves them, drops the
 * dead and may append children; draw derives colour, opacity and wiggle from age without changing
 * anything. Randomness comes from the caller's generator, so the order of draws from it affects
 * the outcome.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/sprite.h"

namespace zv {

namespace {

// sin(2*pi * i / 16): one wiggle cycle in 16 frames without a sine per particle.
constexpr double kS1 = 0.38268343236508977, kS2 = 0.70710678118654752, kS3 = 0.92387953251128674;
constexpr double kWiggle[16] = {0,  kS1,  kS2,  kS3,  1,  kS3,  kS2,  kS1,
                                0, -kS1, -kS2, -kS3, -1, -kS3, -kS2, -kS1};
// Speed, heading and size read the cycle at different points so they do not pulse together.
constexpr int kHeadingShift = 5, kSizeShift = 10;

// Stretched or turned squares are drawn as this one pixel, scaled.
const Sprite& unit_square() {
  // Built on first use and shared by every system; being white, it takes on the tint colour.
  static const Sprite square = [] {
    Sprite s("__particle_square", 1, 1, 0.5, 0.5);
    s.add_frame({Rgba{255, 255, 255, 255}});
    return s;
  }();
  return square;
}

// Negative counts are a chance of one.
long resolve_count(int count, Random& rng) {
  if (count >= 0) return count;
  long odds = -static_cast<long>(count);
  // A count of -4 draws from 0 to 3 and emits one particle on 0.
  return rng.irandom(odds - 1) == 0 ? 1 : 0;
}

// With life 5, ages 0 to 4 give 0, 0.25, 0.5, 0.75 and 1; a life of 1 would divide by zero, so it
// stays at the birth value.
double life_fraction(int age, int life) { return life > 1 ? static_cast<double>(age) / (life - 1) : 0.0; }

}  // namespace

Color ParticleType::color_at(double t) const {
  if (color_points <= 1) return color[0];
  if (color_points == 2) return merge_color(color[0], color[1], t);
  // Each half of the life spans one pair of points: t = 0.75 lies halfway between middle and
  // death.
  return t < 0.5 ? merge_color(color[0], color[1], t * 2) : merge_color(color[1], color[2], t * 2 - 1);
}

double ParticleType::alpha_at(double t) const {
  if (alpha_points <= 1) return alpha[0];
  if (alpha_points == 2) return lerp(alpha[0], alpha[1], t);
  return t < 0.5 ? lerp(alpha[0], alpha[1], t * 2) : lerp(alpha[1], alpha[2], t * 2 - 1);
}

int ParticleSystem::add_type(const ParticleType& t) {
  types_.push_back(t);
  return type_count() - 1;
}

ParticleType& ParticleSystem::type(int index) {
  if (valid(index)) return types_[static_cast<size_t>(index)];
  // Reset on each miss, so edits made through an earlier bad index do not linger.
  scratch_ = ParticleType{};
  return scratch_;
}

// The type index must already be valid; emit, emit_region and update check it beforehand.
void ParticleSystem::birth(int type, double x, double y, Random& rng) {
  const ParticleType& t = types_[static_cast<size_t>(type)];
  Particle p;
  p.x = x;
  p.y = y;
  double heading = rng.random_range(t.heading_min, t.heading_max);
  p.dx = lengthdir_x(1, heading);
  p.dy = lengthdir_y(1, heading);
  p.speed = std::max(0.0, rng.random_range(t.speed_min, t.speed_max));
  p.size = std::max(0.0, rng.random_range(t.size_min, t.size_max));
  p.age = 0;
  // At least one frame of life, even if the type's range reaches zero or below.
  p.life = static_cast<int32_t>(std::max(1L, rng.irandom_range(t.life_min, t.life_max)));
  p.type = type;
  p.frame = 0;
  if (t.sprite && t.random_subimage) {
    // Capped so the highest index, 65535, still fits the 16-bit frame field.
    long frames = std::min(t.sprite->frame_count(), 65536);
    p.frame = static_cast<uint16_t>(rng.irandom(frames - 1));
  }
  p.phase = static_cast<uint8_t>(rng.irandom(15));
  particles_.push_back(p);
}

void ParticleSystem::emit_at(int type, double x, double y, int count, Random& rng) {
  for (long n = resolve_count(count, rng); n > 0; --n) birth(type, x, y, rng);
}

void ParticleSystem::emit(int type, double x, double y, int count, Random& rng) {
  if (valid(type)) emit_at(type, x, y, count, rng);
}

void ParticleSystem::emit_region(int type, double x1, double y1, double x2, double y2, int count, Random& rng) {
  if (!valid(type)) return;
  for (long n = resolve_count(count, rng); n > 0; --n) {
    // Named locals fix the order of the random draws; as call arguments their order would be
    // unspecified.
    double x = rng.random_range(x1, x2);
    double y = rng.random_range(y1, y2);
    birth(type, x, y, rng);
  }
}

void ParticleSystem::update(Random& rng) {
  motion_.resize(types_.size());
  for (size_t i = 0; i < types_.size(); ++i) {
    const ParticleType& t = types_[i];
    Motion& m = motion_[i];
    m.size_change = t.size_change;
    m.speed_change = t.speed_change;
    m.speed_wiggle = t.speed_wiggle;
    // Trigonometry is done here once per type, leaving the particle loop with table lookups and
    // multiplications.
    m.gx = lengthdir_x(t.gravity, t.gravity_direction);
    m.gy = lengthdir_y(t.gravity, t.gravity_direction);
    m.has_gravity = t.gravity != 0;
    m.wiggles_heading = t.heading_wiggle != 0;
    if (m.wiggles_heading) {
      for (int k = 0; k < 16; ++k) {
        double turn = deg_to_rad(t.heading_wiggle * kWiggle[k]);
        m.turn_cos[k] = std::cos(turn);
        m.turn_sin[k] = std::sin(turn);
      }
    }
    m.step_type = t.step_type;
    // An unknown type gets count 0, which is what lets the loop call emit_at without a check.
    m.step_count = valid(t.step_type) ? t.step_count : 0;
    m.death_type = t.death_type;
    m.death_count = valid(t.death_type) ? t.death_count : 0;
  }

  // Survivors are compacted forward in place; children land past the end and are
  // moved down after the pass, so birth order holds.
  const size_t n = particles_.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    // A copy, not a reference: emit_at may grow the vector and move its storage.
    Particle p = particles_[i];
    const Motion& m = motion_[static_cast<size_t>(p.type)];
    if (++p.age >= p.life) {
      if (m.death_count != 0) emit_at(m.death_type, p.x, p.y, m.death_count, rng);
      continue;
    }
    p.size = std::max(0.0, p.size + m.size_change);
    p.speed = std::max(0.0, p.speed + m.speed_change);
    if (m.has_gravity) {
      double vx = p.dx * p.speed + m.gx;
      double vy = p.dy * p.speed + m.gy;
      double s = std::sqrt(vx * vx + vy * vy);
      // When gravity cancels the velocity there is no heading to normalise, so the old one stays
      // and division by zero is avoided.
      if (s > 1e-12) {
        p.dx = vx / s;
        p.dy = vy / s;
        p.speed = s;
      } else {
        p.speed = 0;
      }
    }
    // Wraps to the 16-entry table: phase 14 at age 5 gives 19, which becomes 3.
    const int cycle = (p.phase + p.age) & 15;
    double speed = p.speed;
    // The wiggle goes into a local, since storing it in the particle would make it accumulate.
    if (m.speed_wiggle != 0) speed = std::max(0.0, speed + m.speed_wiggle * kWiggle[cycle]);
    double dx = p.dx, dy = p.dy;
    if (m.wiggles_heading) {
      const int k = (cycle + kHeadingShift) & 15;
      // Rotates the unit heading counter-clockwise with y down: (1, 0) turned by 90 degrees
      // becomes (0, -1), which is up.
      dx = p.dx * m.turn_cos[k] + p.dy * m.turn_sin[k];
      dy = p.dy * m.turn_cos[k] - p.dx * m.turn_sin[k];
    }
    p.x += dx * speed;
    p.y += dy * speed;
    // kept never passes i, so this cannot overwrite a particle that has yet to be read.
    particles_[kept++] = p;
    if (m.step_count != 0) emit_at(m.step_type, p.x, p.y, m.step_count, rng);
  }
  // Closes the gap between survivors and children: of 5 particles with 2 dead and 3 born, slots 3
  // and 4 go and 6 remain.
  particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(kept),
                   particles_.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::draw(Draw& d) const {
  for (const Particle& p : particles_) {
    const ParticleType& t = types_[static_cast<size_t>(p.type)];
    const double f = life_fraction(p.age, p.life);
    const double alpha = t.alpha_at(f);
    if (alpha <= 0) continue;
    const int cycle = (p.phase + p.age) & 15;
    double size = p.size;
    if (t.size_wiggle != 0) size = std::max(0.0, size + t.size_wiggle * kWiggle[(cycle + kSizeShift) & 15]);
    if (size <= 0) continue;
    const Color color = t.color_at(f);

    if (!t.sprite && !t.orient_to_heading && t.xscale == t.yscale) {
      // The absolute value keeps the corners in order for a negative scale; size 0.5 at scale 1
      // gives a half side of 16.
      const double half = kParticleSquareSide / 2 * size * std::fabs(t.xscale);
      d.rect(p.x - half, p.y - half, p.x + half, p.y + half, color, alpha, false, t.additive);
      continue;
    }
    SpriteDraw how;
    how.tint = color;
    how.alpha = alpha;
    how.additive = t.additive;
    if (t.orient_to_heading) {
      double angle = rad_to_deg(std::atan2(-p.dy, p.dx));
      // Uses the same table entry as update did at this age, so the picture points the way the
      // particle last moved.
      if (t.heading_wiggle != 0) angle += t.heading_wiggle * kWiggle[(cycle + kHeadingShift) & 15];
      how.angle = wrap_angle(angle);
    }
    if (!t.sprite) {
      // The sprite is one pixel wide, so the scale equals the wanted side in room units.
      how.xscale = kParticleSquareSide * size * t.xscale;
      how.yscale = kParticleSquareSide * size * t.yscale;
      d.sprite(unit_square(), p.x, p.y, how);
    } else if (t.sprite->frame_count() > 0) {
      how.frame = p.frame;
      how.xscale = size * t.xscale;
      how.yscale = size * t.yscale;
      d.sprite(*t.sprite, p.x, p.y, how);
    }
  }
}

}  // namespace zv
