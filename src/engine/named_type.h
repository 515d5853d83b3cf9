#pragma once
// Object types known only by name: asking whether any exists, removing them all. A type
// the type table does not hold exists nowhere. (Creating one with fields: core/spawn.h.)
#include "engine/type_info.h"

namespace zv {

class Instance;
class World;

// A type name resolved once per install of the type table, not once per query.
class NamedType {
 public:
  explicit NamedType(const char* name) : name_(name) {}
  const char* name() const { return name_; }
  const TypeDesc* get() const;  // null while the table does not hold it

 private:
  const char* name_;
  mutable const TypeDesc* desc_ = nullptr;
  mutable int generation_ = -1;
};

bool any_exists(const World& w, const NamedType& t);
// Every live, active instance of the type and its kinds is destroyed.
void destroy_all(World& w, const NamedType& t);

}  // namespace zv
