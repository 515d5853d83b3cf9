#pragma once
// A particle system that belongs to one instance, with its one particle type: made
// when the owner is created, gone when the owner goes (its particles with it).
#include "engine/particles.h"

namespace zv {

class Instance;
class World;

class OwnedParticles {
 public:
  void make(Instance& owner, double depth, const ParticleType& type);
  ParticleSystem* system(World& w) const;
  ParticleType* type(World& w) const;
  void emit(World& w, double x, double y, int count) const;
  void emit_region(World& w, double x1, double y1, double x2, double y2, int count) const;
  void release(World& w);  // the particles vanish at once

 private:
  int handle_ = -1;
  int type_ = -1;
};

}  // namespace zv
