#pragma once
// The shipped pictures, loaded once per test binary.
#include <string>

#include "assets/sprite_loader.h"
#include "engine/sprite.h"
#include "source_assets.h"

inline const zv::SpriteBank& game_sprites() {
  static const zv::SpriteBank bank = [] {
    zv::SpriteBank b;
    zv::load_sprites(kSourceAssets, b);
    return b;
  }();
  return bank;
}
