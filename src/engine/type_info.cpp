/*
 * Collects object types and numbers them so that each type and its descendants fill one unbroken
 * range. install() adds missing types to known_, then rebuilds by_index_ from the root, Instance.
 */
#include "engine/type_info.h"

#include <algorithm>
#include <functional>

#include "engine/instance.h"

namespace zv {

TypeRegistry& TypeRegistry::get() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::install(const std::vector<TypeDesc*>& types) {
  auto add = [this](TypeDesc* t) {
    if (std::find(known_.begin(), known_.end(), t) == known_.end()) known_.push_back(t);
  };
  add(&Instance::desc);
  for (TypeDesc* t : types) {
    // Ancestors join too, so a query over a parent never misses its kinds.
    std::vector<TypeDesc*> chain;
    for (TypeDesc* p = t; p != nullptr; p = const_cast<TypeDesc*>(p->parent)) chain.push_back(p);
    // Walks from the root down, so a parent enters known_ before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) add(*it);
  }

  by_index_.clear();
  // Depth-first numbering. If Instance has children A and C, and A has child B, the ranges are
  // Instance 0..3, A 1..2, B 2..2 and C 3..3. Siblings keep their order in known_.
  std::function<void(TypeDesc*)> number = [&](TypeDesc* t) {
    t->index = static_cast<int>(by_index_.size());
    by_index_.push_back(t);
    for (TypeDesc* c : known_) {
      if (c->parent == t) number(c);
    }
    t->last = static_cast<int>(by_index_.size()) - 1;
  };
  number(&Instance::desc);
  ++generation_;
}

void TypeRegistry::install_entries(const std::vector<Entry>& entries) {
  std::vector<TypeDesc*> types;
  for (const Entry& e : entries) {
    e.desc->make = e.make;
    types.push_back(e.desc);
  }
  install(types);
}

const TypeDesc* TypeRegistry::find(const std::string& name) const {
  for (const TypeDesc* t : by_index_) {
    if (name == t->name) return t;
  }
  return nullptr;
}

}  // namespace zv
