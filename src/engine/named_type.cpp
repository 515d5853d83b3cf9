/*
 * Looks types up by name and caches the result, misses included, until the registry's generation
 * changes.
 */
#include "engine/named_type.h"

#include <vector>

#include "engine/world.h"

namespace zv {

const TypeDesc* NamedType::get() const {
  TypeRegistry& reg = TypeRegistry::get();
  if (generation_ != reg.generation()) {
    desc_ = reg.find(name_);
    generation_ = reg.generation();
  }
  return desc_;
}

bool any_exists(const World& w, const NamedType& t) {
  const TypeDesc* d = t.get();
  return d && w.count_of(*d) > 0;
}

void destroy_all(World& w, const NamedType& t) {
  const TypeDesc* d = t.get();
  if (!d) return;
  // Matches are gathered first so that nothing is destroyed while the world is still walking its
  // instances.
  std::vector<Instance*> doomed;
  w.each_instance([&](const Instance& i) {
    if (i.active() && i.is_kind_of(*d)) doomed.push_back(const_cast<Instance*>(&i));
  });
  for (Instance* i : doomed) w.destroy(i);
}

}  // namespace zv
