#include "assets/sprite_generators.h"

#include "assets/boot_scene.h"

namespace zv {

const Sprite* GeneratorContext::part(const std::string& name) {
  const Sprite* s = bank_.find(name);
  if (!s) missing_.push_back(name);
  return s;
}

const std::vector<SpriteGenerator>& sprite_generators() {
  static const std::vector<SpriteGenerator> kTable = {
      {"s_begin", make_boot_scene},
  };
  return kTable;
}

}  // namespace zv
