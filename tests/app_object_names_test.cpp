// Names the game's code gives as text: a type created or looked up by a name the type
// table lacks silently does nothing, a picture or sound by a missing name shows or plays
// nothing. The sources are read, so a name written tomorrow is checked too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/object_table.h"
#include "assets/sound_bank.h"
#include "assets/sound_loader.h"
#include "bosses/boss_encounter.h"
#include "engine/type_info.h"
#include "shipped_sprites.h"

namespace zv {
namespace {

struct Source {
  std::string path, text;
};

// The game's folders; the engine, the platform and the asset makers name no game types.
std::vector<Source> game_sources() {
  std::vector<Source> out;
  for (const char* folder : {"app", "core", "run", "player", "enemies", "bosses", "effects", "progression", "menus"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(ZV_SOURCE_DIR) + "/src/" + folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      // Comments may quote names that are not code's.
      out.push_back({e.path().filename().string(), std::regex_replace(text.str(), std::regex("//[^\n]*"), "")});
    }
  }
  return out;
}

std::set<std::string> literals(const std::string& text, const std::regex& pattern) {
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

// The string given straight as an argument to each call of `call(`: the type names the
// code creates by name. Names passed through variables come from literals the family
// check below sees.
std::set<std::string> names_created(const std::string& text, const std::string& call) {
  std::set<std::string> out;
  const std::regex quoted("^\\s*\"([A-Za-z0-9_]+)\"\\s*$");
  for (size_t at = text.find(call + "("); at != std::string::npos; at = text.find(call + "(", at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
    size_t i = at + call.size() + 1, arg_start = i;
    int depth = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '(' || c == '{' || c == '[') ++depth;
      else if ((c == ')' || c == '}' || c == ']') && depth-- == 0) break;
      if ((c == ',' && depth == 0) || i + 1 == text.size()) {
        std::smatch m;
        const std::string arg = text.substr(arg_start, i - arg_start);
        if (std::regex_match(arg, m, quoted)) out.insert(m[1]);
        arg_start = i + 1;
      }
    }
    std::smatch m;
    const std::string last = text.substr(arg_start, i - arg_start);
    if (std::regex_match(last, m, quoted)) out.insert(m[1]);
  }
  return out;
}

TEST(ObjectNames, EveryTypeTheCodeNamesIsInTheTableAndEveryOneItCreatesCanBeMade) {
  install_object_types();
  const TypeRegistry& table = TypeRegistry::get();
  // The families of the game's object names; a literal of one of them names a type
  // (created, looked up, frozen, or a language section named after its type).
  const std::regex family("\"((?:trg|ui|bt|pl|enemy|boss|blt[0-9a-z]*|buff|ptc|cha)_[a-z0-9_]*)\"");
  int named = 0;
  for (const Source& s : game_sources()) {
    for (const std::string& name : literals(s.text, family)) {
      ++named;
      EXPECT_NE(table.find(name), nullptr) << name << " in " << s.path;
    }
    for (const char* call : {"create_by_name", "spawn", "create_lasting"}) {
      for (const std::string& name : names_created(s.text, call)) {
        const TypeDesc* t = table.find(name);
        EXPECT_TRUE(t && t->make) << call << "(\"" << name << "\") in " << s.path << " creates nothing";
      }
    }
  }
  EXPECT_GT(named, 100) << "the sources were not read";
  // The bosses, created from their table by name.
  for (int b = 1; b <= 8; ++b) {
    const TypeDesc* t = table.find(boss_facts(b).type);
    EXPECT_TRUE(t && t->make) << "boss " << b << ": " << boss_facts(b).type;
  }
}

TEST(ObjectNames, EveryPictureAndSoundTheCodeNamesIsShipped) {
  const SpriteBank& sprites = game_sprites();
  SoundBank sounds;
  load_sounds(std::string(ZV_SOURCE_DIR) + "/assets", sounds);
  const std::regex picture("\"(s_[a-z0-9_]+)\""), sound("\"(sd_[a-z0-9_]+)\"");
  for (const Source& s : game_sources()) {
    for (const std::string& name : literals(s.text, picture)) {
      // A stem that a number completes ("s_planet" + 3) names its first picture's family.
      const bool known = sprites.id_of(name) >= 0 || sprites.id_of(name + "0") >= 0 || sprites.id_of(name + "1") >= 0;
      EXPECT_TRUE(known) << name << " in " << s.path;
    }
    for (const std::string& name : literals(s.text, sound)) EXPECT_GE(sounds.id_of(name), 0) << name << " in " << s.path;
  }
  for (int b = 1; b <= 8; ++b) EXPECT_GE(sprites.id_of(boss_facts(b).logo), 0) << boss_facts(b).logo;
}

}  // namespace
}  // namespace zv
