/*
 * Turns type names into registry entries and uses them to count, destroy, create or configure
 * instances whose classes are not included here. A missing type is a normal case, passed on as
 * null, false or no action.
 */
#include "player/named_objects.h"

#include <vector>

#include "core/game.h"
#include "engine/world.h"

namespace zv {

const TypeDesc* NamedType::get() const {
  TypeRegistry& reg = TypeRegistry::get();
  // A failed search is cached too: null stays the answer until the registry's generation changes.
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
  // Instances are gathered first and destroyed afterwards, so the world's collection is not
  // changed while it is being walked.
  std::vector<Instance*> doomed;
  w.each_instance([&](const Instance& i) {
    if (i.active() && i.is_kind_of(*d)) doomed.push_back(const_cast<Instance*>(&i));
  });
  for (Instance* i : doomed) w.destroy(i);
}

void set_fields(Instance& inst, std::initializer_list<NamedField> fields) {
  // This check is what makes the static_cast below valid.
  if (!inst.is_kind_of(GameObject::desc)) return;
  auto& g = static_cast<GameObject&>(inst);
  for (const NamedField& f : fields) g.set_field(f.first, f.second);
}

Instance* create_named(World& w, const char* type, double x, double y, std::initializer_list<NamedField> fields) {
  Instance* inst = w.create_by_name(type, x, y);
  if (inst) set_fields(*inst, fields);
  return inst;
}

}  // namespace zv
