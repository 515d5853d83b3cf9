/*
 * Creates an object by type name and writes the caller's fields into it in list order, trying the
 * built-in names first. The hook runs before creation, so it also hears of requests that create
 * nothing.
 */
#include "core/spawn.h"

#include <cstring>

#include "core/game.h"
#include "engine/world.h"

namespace zv {

namespace {
bool set_builtin(Instance& inst, const char* name, double v) {
  if (!std::strcmp(name, "speed")) inst.set_speed(v);
  else if (!std::strcmp(name, "direction")) inst.set_direction(v);
  else if (!std::strcmp(name, "hspeed")) inst.set_hspeed(v);
  else if (!std::strcmp(name, "vspeed")) inst.set_vspeed(v);
  else if (!std::strcmp(name, "image_index")) inst.image_index = v;
  else if (!std::strcmp(name, "image_xscale")) inst.image_xscale = v;
  else if (!std::strcmp(name, "image_yscale")) inst.image_yscale = v;
  else if (!std::strcmp(name, "image_angle")) inst.image_angle = v;
  else return false;
  return true;
}
}  // namespace

Instance* spawn(Game& g, const std::string& type, double x, double y, std::initializer_list<SpawnField> fields) {
  if (g.on_spawn) g.on_spawn(type, x, y);
  Instance* inst = g.world->create_by_name(type, x, y);
  if (!inst) return nullptr;
  for (const SpawnField& f : fields) {
    if (set_builtin(*inst, f.first, f.second)) continue;
    // The kind check guards the cast: on an object of another kind the field is dropped.
    if (inst->is_kind_of(GameObject::desc)) static_cast<GameObject*>(inst)->set_field(f.first, f.second);
  }
  // Comes after the fields, which may have changed scale or angle.
  g.world->moved(inst);
  return inst;
}

}  // namespace zv
