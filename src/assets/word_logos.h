#pragma once
// Logos that carry a word ("GAME OVER", "CONTINUE?", the boss names, the combo banners)
// are lettered again in the game's language: the word comes from the language file
// (section `pictures`, key = the picture's name) and is inked with the system font, then
// given the logo style. Each keeps its name, size and origin, so layouts stay as they are;
// where the word is the one the picture was drawn with, the drawn picture stays.
#include <functional>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/sprite.h"

namespace zv {

// The ink of `utf8` at a font size of `px` pixels: opaque where a glyph is; empty when no
// font can draw it.
using InkText = std::function<Image(const std::string& utf8, int px)>;
// The word a picture should carry; empty for none.
using PictureWord = std::function<std::string(const std::string& picture)>;

class WordLogos {
 public:
  // Keeps the pictures as loaded, to return to them.
  explicit WordLogos(const SpriteBank& bank);
  // Re-letters every word logo in `bank`; returns the ids of the pictures it replaced.
  std::vector<int> localize(SpriteBank& bank, const PictureWord& word, const InkText& ink) const;

  static const std::vector<std::string>& pictures();

 private:
  std::vector<Sprite> original_;
};

}  // namespace zv
