#pragma once
// Object types form a tree (a type names its parent). Types are numbered in tree
// order, so "is a kind of T" is the range check T.index <= t <= T.last.
#include <string>
#include <vector>

namespace zv {

class Instance;

struct TypeDesc {
  const char* name;
  const TypeDesc* parent;
  int index = -1;  // position in tree order; -1 until installed
  int last = -1;   // last index among this type's kinds (itself included)
  Instance* (*make)() = nullptr;  // set by the type table; lets code create a type by name

  bool installed() const { return index >= 0; }
  bool includes(const TypeDesc& kind) const { return index <= kind.index && kind.index <= last; }
};

// The one table of object types. Installing adds types (and their ancestors) and
// renumbers the whole tree; it is done at start-up, before any world exists.
class TypeRegistry {
 public:
  static TypeRegistry& get();

  void install(const std::vector<TypeDesc*>& types);
  // The same, with a way to create each type by its name.
  struct Entry {
    TypeDesc* desc;
    Instance* (*make)();
  };
  void install_entries(const std::vector<Entry>& entries);
  int count() const { return static_cast<int>(by_index_.size()); }
  const TypeDesc* at(int index) const { return by_index_[static_cast<size_t>(index)]; }
  const TypeDesc* find(const std::string& name) const;
  // Bumped on every install; worlds check it to catch late installs.
  int generation() const { return generation_; }

 private:
  std::vector<TypeDesc*> known_;     // in the order they were first installed
  std::vector<TypeDesc*> by_index_;  // tree order
  int generation_ = 0;
};

template <class T>
TypeRegistry::Entry type_entry() {
  return {&T::desc, []() -> Instance* { return new T(); }};
}

}  // namespace zv

// Inside an object type's class body: names the type and its parent.
#define ZV_OBJECT(type_name, parent_type)                                           \
 public:                                                                            \
  using parent = parent_type;                                                       \
  static inline ::zv::TypeDesc desc{#type_name, &parent_type::desc};                \
  const ::zv::TypeDesc& type() const override { return desc; }
