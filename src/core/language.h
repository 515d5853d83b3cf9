#pragma once
// The game's language: chosen once from the system's language at the first routing,
// saved as `language` (text layout 0 or 1) and `txt` (the file), switched between
// English and traditional Chinese by the language button.
#include <string>

#include "core/fonts.h"

namespace zv {

struct Game;

struct LanguageChoice {
  std::string file;
  FontId font;
  int layout;  // 0 Latin or Cyrillic letters, 1 Chinese, Japanese, Korean
};

// One of the eleven language files the game ships (en.ini ... cn_t.ini).
bool is_language_file(const std::string& file);

LanguageChoice language_for_system(const std::string& language, const std::string& region);
FontId font_for_file(const std::string& file);
// The CJK family in whose face every text of a Chinese, Japanese or Korean file is
// drawn, Latin letters and digits too, so no row stands out in another face; empty for
// the other files.
std::string cjk_family_for_file(const std::string& file);

// At the boot routing: choose when never chosen (and save), else take the font of the
// saved file. Either way the game's texts are read from the chosen file.
void choose_game_language(Game& g);
// The language button: English <-> traditional Chinese, saved, long-lived texts reloaded.
void switch_language(Game& g);
// Opens the file named by `txt` as the game's texts.
void open_game_texts(Game& g);

}  // namespace zv
