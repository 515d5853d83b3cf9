#include "app/object_table.h"

#include "core/boot.h"
#include "core/game.h"

namespace zv {

void install_object_types() {
  TypeRegistry& reg = TypeRegistry::get();
  // Bases that are never created on their own.
  reg.install({&GameObject::desc});
  // Every type that can be created, each under its parent (ZV_OBJECT names it).
  reg.install_entries({
      type_entry<trg_begin>(),
  });
}

}  // namespace zv
