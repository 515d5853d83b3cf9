#pragma once
// Creating objects by type name with a few fields set: how the run director releases
// monsters, rocks and power-ups whose types live elsewhere. A type that is not in the
// game creates nothing; a field the type does not know is ignored.
#include <initializer_list>
#include <string>
#include <utility>

namespace zv {

class Instance;
struct Game;

using SpawnField = std::pair<const char*, double>;

// Built-in fields (speed, direction, hspeed, vspeed, image_index, image_xscale,
// image_yscale, image_angle) are set directly; the rest through GameObject::set_field.
Instance* spawn(Game& g, const std::string& type, double x, double y, std::initializer_list<SpawnField> fields = {});

}  // namespace zv
