/*
 * Wraps a particle system handle and the index of its one type. make() comes first; before it and
 * after release() the handle is -1, so lookups give null and emissions do nothing.
 */
#include "effects/owned_particles.h"

#include "engine/world.h"

namespace zv {

// Call it once per owner: a second call would overwrite the handle without destroying the first
// system.
void OwnedParticles::make(Instance& owner, double depth, const ParticleType& type) {
  World& w = owner.world();
  handle_ = w.particle_system_create(depth, owner.id());
  type_ = w.particle_system(handle_)->add_type(type);
}

ParticleSystem* OwnedParticles::system(World& w) const { return handle_ < 0 ? nullptr : w.particle_system(handle_); }

// Points at the system's own type, so changes through it affect later emissions.
ParticleType* OwnedParticles::type(World& w) const {
  ParticleSystem* s = system(w);
  return s ? &s->type(type_) : nullptr;
}

void OwnedParticles::emit(World& w, double x, double y, int count) const {
  if (ParticleSystem* s = system(w)) s->emit(type_, x, y, count, w.rng());
}

void OwnedParticles::emit_region(World& w, double x1, double y1, double x2, double y2, int count) const {
  if (ParticleSystem* s = system(w)) s->emit_region(type_, x1, y1, x2, y2, count, w.rng());
}

void OwnedParticles::release(World& w) {
  if (handle_ >= 0) w.particle_system_destroy(handle_);
  handle_ = -1;
}

}  // namespace zv
