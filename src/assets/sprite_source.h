#pragma once
// The text form of sprites: a file holds several sprites, each a name, an origin, an
// optional whole-number pixel scale, optional palette overrides and one or more frames
// drawn as character grids. The format is described in docs/assets.md.
#include <string>
#include <vector>

#include "assets/asset_report.h"
#include "assets/palette.h"
#include "engine/sprite.h"

namespace zv {

// Limits that keep a damaged file from asking for absurd pictures.
constexpr int kMaxSourceSide = 1024;  // grid cells per row or column
constexpr int kMaxSpriteScale = 16;
constexpr int kMaxSpriteSide = 4096;  // pixels after scaling
constexpr long kMaxSpritePixels = 16L << 20;  // all frames together, after scaling

// Every well-formed sprite of `text`, in file order. A sprite with any fault is left
// out and its first fault reported with its line; the other sprites still load.
std::vector<Sprite> parse_sprite_source(const std::string& text, const std::string& file, const Palette& palette,
                                        std::vector<AssetMessage>& messages);

// Each source pixel becomes a `scale` x `scale` block.
std::vector<Rgba> scale_pixels(const std::vector<Rgba>& pixels, int width, int height, int scale);

}  // namespace zv
