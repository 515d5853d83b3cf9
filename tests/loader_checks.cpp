/*
 * Feeds possibly damaged text to the ini, save and language loaders and returns the first broken
 * promise as a message, or "" when all hold. Files are flattened into maps from lower-cased
 * section and key to value, and the map taken before a write is compared with the one taken after
 * it. The save and language checks first write the text to a fixed file name in the given folder,
 * replacing what was there.
 */
#include "loader_checks.h"

#include <cmath>
#include <fstream>
#include <map>
#include <utility>

#include "core/game_state.h"
#include "core/lang_file.h"
#include "core/language.h"
#include "core/save_file.h"
#include "platform/ini_file.h"
#include "test_files.h"

using namespace zv;

namespace {

using Entries = std::map<std::pair<std::string, std::string>, std::string>;

// Sections and keys compare without regard to case, as the file reads them.
std::string lower(std::string s) {
  // Changes A to Z alone, whatever the locale, so bytes of UTF-8 letters pass through untouched.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Names that differ just in case, such as "Gold" and "gold", share one entry.
Entries entries_of(const IniFile& ini) {
  Entries out;
  for (const std::string& s : ini.sections())
    for (const std::string& k : ini.keys(s)) out[{lower(s), lower(k)}] = ini.read_string(s, k, "");
  return out;
}

std::string describe(const std::pair<std::string, std::string>& at) { return "[" + at.first + "] " + at.second; }

// "" when every entry of `before` is in `after` with the same value, except `changed`.
std::string compare(const Entries& before, const Entries& after, const std::string& changed = "") {
  // Looks one way: keys found just in `after` are not reported, so a caller that forbids them must
  // compare sizes too. `changed` is skipped in section "game" and nowhere else.
  for (const auto& [at, value] : before) {
    if (at.first == "game" && at.second == changed) continue;
    auto it = after.find(at);
    if (it == after.end()) return describe(at) + " was lost";
    if (it->second != value) return describe(at) + " changed from '" + value + "' to '" + it->second + "'";
  }
  return {};
}

}  // namespace

std::string check_ini_text(const std::string& text) {
  IniFile ini;
  if (!ini.load_string(text)) return "a text did not load";
  // The length of 3 keeps the NUL in the search set; without it the literal would end there.
  for (const std::string& s : ini.sections())
    if (s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return "a section name holds a line break";
  const Entries read = entries_of(ini);

  const std::string written = ini.to_string();
  if (written.find('\0') != std::string::npos) return "a NUL byte was written";
  IniFile again;
  again.load_string(written);
  // The first load may mend damaged text, but its output has to be well formed already.
  if (again.last_load().repaired) return "what the game wrote needed mending when read back";
  if (std::string e = compare(read, entries_of(again)); !e.empty()) return "round trip: " + e;
  if (entries_of(again).size() != read.size()) return "round trip: keys appeared";

  // 1234.5 is exact in binary, so the value read back can be compared with != below.
  if (!ini.write_real("game", "gold", 1234.5)) return "a key could not be written";
  IniFile changed;
  changed.load_string(ini.to_string());
  if (std::string e = compare(read, entries_of(changed), "gold"); !e.empty()) return "after a write: " + e;
  if (changed.read_real("game", "gold", -1) != 1234.5) return "the written key did not read back";
  return {};
}

std::string check_save_file(const std::string& dir, const std::string& text) {
  const std::string path = dir + "/plane.ini";
  if (!write_all(path, text)) return "the fixture could not be written";
  SaveFile save(path);
  // Damaged text may well cause warnings, so they are swallowed here.
  save.set_warn([](const std::string&) {});
  GameState gs;
  save.load(gs);
  for (StateField& f : state_fields(gs)) {
    if (!f.saved) continue;
    // A value outside the domain is accepted in one case: when it is the field's own fallback.
    if (!f.domain.holds(*f.value) && *f.value != f.fallback) return f.name + " read outside its domain";
  }
  if (!gs.txt.empty() && !is_language_file(gs.txt)) return "txt read as " + gs.txt;
  gs.update_coin_rate();
  // The rate is worked out from loaded fields, so odd values there could surface as infinity or
  // NaN.
  if (!std::isfinite(gs.coin_rate)) return "the coin rate is not finite";

  // Taken before the write below, which goes to this same file. Gold is left out of the comparison
  // because it is the value being written.
  IniFile before;
  before.load_file(path);
  const Entries read = entries_of(before);
  gs.gold = 77;
  save.write(gs, gs.gold);  // refused for a file that could not be read: then nothing changes
  IniFile after;
  after.load_file(path);
  return compare(read, entries_of(after), "gold");
}

std::string check_lang_file(const std::string& dir, const std::string& text) {
  const std::string path = dir + "/en.ini";
  if (!write_all(path, text)) return "the fixture could not be written";
  LangFile lang;
  lang.open(path);
  IniFile ini;
  ini.load_file(path);
  // IniFile is the reference: LangFile must give the same text for every section and key it finds.
  for (const std::string& s : ini.sections())
    for (const std::string& k : ini.keys(s))
      if (lang.text(s, k) != ini.read_string(s, k, "")) return describe({s, k}) + " reads differently";
  return {};
}
