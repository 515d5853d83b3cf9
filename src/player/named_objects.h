#pragma once
// Object types that other subsystems provide, known here only by name: asking whether
// any exists, creating one with a few fields, removing them all. A type the game does
// not hold yet exists nowhere and creates nothing.
#include <initializer_list>
#include <string>
#include <utility>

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

using NamedField = std::pair<const char*, double>;
// Creates the type by name and sets fields through GameObject::set_field; null when the
// type does not exist.
Instance* create_named(World& w, const char* type, double x, double y, std::initializer_list<NamedField> fields = {});
// Sets fields of an instance known only as an Instance (ignored when it is not a game object).
void set_fields(Instance& inst, std::initializer_list<NamedField> fields);

}  // namespace zv
