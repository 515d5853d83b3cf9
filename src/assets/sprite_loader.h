#pragma once
// Start-up loading of every picture: the palette, then each assets/sprites/*.txt in
// sorted order, then every generator.
#include <string>

#include "assets/asset_report.h"
#include "assets/palette.h"
#include "engine/sprite.h"

namespace zv {

// `assets_dir` is the folder holding sprites/. Never throws: faults are in the report.
SpriteLoadReport load_sprites(const std::string& assets_dir, SpriteBank& bank);

// The palette file alone, for tools and generators that need it without the sprites.
Palette load_palette(const std::string& assets_dir, std::vector<AssetMessage>& messages);

}  // namespace zv
