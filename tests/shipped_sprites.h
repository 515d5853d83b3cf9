#pragma once
// The shipped pictures, loaded once per test binary.
#include <string>

#include "assets/sprite_loader.h"
#include "engine/sprite.h"

inline const zv::SpriteBank& game_sprites() {
  static const zv::SpriteBank bank = [] {
    zv::SpriteBank b;
    zv::load_sprites(std::string(ZV_SOURCE_DIR) + "/assets", b);
    return b;
  }();
  return bank;
}
