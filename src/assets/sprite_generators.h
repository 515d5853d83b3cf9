#pragma once
// Pictures made by code rather than drawn as grids: backdrops, planets, glows, and
// scenes assembled from grid-drawn parts. They run after every text sprite is loaded.
#include <string>
#include <vector>

#include "assets/palette.h"
#include "engine/sprite.h"

namespace zv {

class GeneratorContext {
 public:
  GeneratorContext(const Palette& palette, const SpriteBank& bank) : palette_(palette), bank_(bank) {}
  Rgba colour(char key) const { return palette_[key]; }
  // A text sprite used as a part; null (and remembered as missing) when absent.
  const Sprite* part(const std::string& name);
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  const Palette& palette_;
  const SpriteBank& bank_;
  std::vector<std::string> missing_;
};

struct SpriteGenerator {
  const char* name;
  Sprite (*make)(GeneratorContext& ctx);  // must return a sprite of that name
};

const std::vector<SpriteGenerator>& sprite_generators();

}  // namespace zv
