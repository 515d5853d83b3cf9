/*
 * Maps a language to its text file, font and layout number, and keeps these in step in the game
 * state. A first choice and a button press both set all three before open_game_texts, which finds
 * the file through txt, and both save language and txt.
 */
#include "core/language.h"

#include "core/game.h"
#include "engine/world.h"

namespace zv {

bool is_language_file(const std::string& file) {
  static const char* const files[] = {"en.ini", "fr.ini", "de.ini", "es.ini", "pt.ini", "it.ini",
                                      "ru.ini", "jp.ini", "kr.ini", "cn.ini", "cn_t.ini"};
  for (const char* f : files)
    if (file == f) return true;
  return false;
}

LanguageChoice language_for_system(const std::string& language, const std::string& region) {
  static const char* const latin[] = {"en", "fr", "de", "es", "pt", "it", "ru"};
  for (const char* code : latin)
    if (language == code) return {language + ".ini", ft_en, 0};
  if (language == "zh") {
    // For zh, region HK gives cn_t.ini, while CN or an empty region gives cn.ini.
    bool traditional = region == "HK" || region == "TW" || region == "MO";
    return {traditional ? "cn_t.ini" : "cn.ini", ft_cn_t, 1};
  }
  if (language == "ja") return {"jp.ini", ft_en, 1};
  if (language == "ko") return {"kr.ini", ft_en, 1};
  return {"en.ini", ft_en, 0};
}

FontId font_for_file(const std::string& file) {
  return file == "cn.ini" || file == "cn_t.ini" ? ft_cn_t : ft_en;
}

std::string cjk_family_for_file(const std::string& file) {
  if (file == "jp.ini") return font_name(ft_jp);
  if (file == "kr.ini") return font_name(ft_kr);
  if (file == "cn.ini" || file == "cn_t.ini") return font_name(ft_cn_t);
  return "";
}

void open_game_texts(Game& g) {
  // An empty or unknown txt opens en.ini, but txt itself stays as it was.
  g.lang.open(g.lang_path(is_language_file(g.gs.txt) ? g.gs.txt : "en.ini"));
  if (g.on_texts_opened) g.on_texts_opened();
}

void choose_game_language(Game& g) {
  GameState& s = g.gs;
  // -1 means no language was chosen yet; any other value keeps the saved file and derives just the
  // font from it.
  if (s.language == -1) {
    LanguageChoice c = language_for_system(g.device_language(), g.device_region());
    s.language = c.layout;
    s.txt = c.file;
    g.font = c.font;
    g.save->write(s, s.language);
    g.save->write_txt(s.txt);
  } else {
    g.font = font_for_file(s.txt);
  }
  open_game_texts(g);
}

void switch_language(Game& g) {
  GameState& s = g.gs;
  // Any file that is not Chinese counts as the English side: from fr.ini the first press gives
  // cn_t.ini, the next en.ini, and further presses never return to fr.ini.
  bool chinese = s.txt == "cn.ini" || s.txt == "cn_t.ini";
  s.language = chinese ? 0 : 1;
  s.txt = chinese ? "en.ini" : "cn_t.ini";
  g.font = chinese ? ft_en : ft_cn_t;
  // Must precede the reload below, or the widgets would read the old language again.
  open_game_texts(g);
  // The widgets that outlive a screen restart read their texts again.
  g.world->each<GameObject>([](GameObject& o) { o.reload_texts(); });
  g.save->write(s, s.language);
  g.save->write_txt(s.txt);
}

}  // namespace zv
