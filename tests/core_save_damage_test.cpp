// A damaged plane.ini is never made worse: whatever could be read before the
// game's next write can still be read after it, the original is kept aside, and
// files that are not regular files are neither read nor replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <map>

#include "core/save_file.h"
#include "platform/ini_file.h"
#include "progression/plane_table.h"
#include "temp_dir.h"
#include "test_files.h"

using namespace zv;

namespace {

using Keys = std::map<std::string, std::string>;

// The game state read from a save holding one line under [game].
GameState load_line(const std::string& line) {
  TempDir dir;
  write_all(dir.path() + "/plane.ini", "[game]\n" + line + "\n");
  SaveFile save(dir.path() + "/plane.ini");
  GameState gs;
  save.load(gs);
  return gs;
}

std::string long_played_save() { return read_all(std::string(ZV_SOURCE_DIR) + "/tests/data/saves/long_played_en.ini"); }

// Every key of [game] the game can read from the file at `path`.
Keys readable_keys(const std::string& path) {
  IniFile ini;
  ini.load_file(path);
  Keys out;
  for (const std::string& k : ini.keys("game")) out[k] = ini.read_string("game", k, "");
  return out;
}

struct Damage {
  const char* what;
  std::string text;
  bool kept_aside;                     // the original is expected as plane.ini.damaged
  std::vector<std::string> must_read;  // keys the damage must not hide
};

std::vector<Damage> damaged_files() {
  const std::string save = long_played_save();
  std::string nul_inside = save;
  nul_inside.insert(nul_inside.find("best = 48210") + 6, std::string("\0", 1));
  std::string cr_only = save;
  for (char& c : cr_only)
    if (c == '\n') c = '\r';
  std::string huge = save + "; padding\n" + std::string(20u << 20, 'x') + "\nlate_key = 1\n";
  std::string header_open = save;
  header_open.replace(0, 6, "[game");
  std::string tail_nuls = save + std::string(4096, '\0');
  return {
      {"unterminated section header", header_open, true, {"gold", "level_7", "txt", "rate"}},
      {"NUL in the middle", nul_inside, true, {"gold", "best_bsmd", "level_7", "txt", "rate"}},
      {"NUL bytes after the last line", tail_nuls, true, {"gold", "rate"}},
      {"CR-only lines", cr_only, false, {"gold", "best", "level_7", "txt", "rate"}},
      {"20 MB file", huge, true, {"gold", "best", "level_7", "txt", "rate"}},
  };
}

}  // namespace

TEST(SaveDamage, EveryKeyReadableBeforeAWriteIsReadableAfterIt) {
  for (const Damage& d : damaged_files()) {
    SCOPED_TRACE(d.what);
    TempDir dir;
    const std::string path = dir.path() + "/plane.ini";
    write_all(path, d.text);

    std::vector<std::string> warnings;
    SaveFile save(path);
    save.set_warn([&](const std::string& m) { warnings.push_back(m); });
    GameState gs;
    save.load(gs);
    const Keys before = readable_keys(path);
    for (const std::string& k : d.must_read) EXPECT_TRUE(before.count(k)) << k << " is hidden by the damage";
    EXPECT_EQ(gs.gold, 18342.6);
    EXPECT_EQ(gs.txt, "en.ini");

    gs.gold += 25;
    ASSERT_TRUE(save.write(gs, gs.gold));
    gs.upgrade_level[7] = 4;
    ASSERT_TRUE(save.write(gs, gs.upgrade_level[7]));

    Keys after = readable_keys(path);
    for (const auto& [key, value] : before) {
      if (key == "gold" || key == "level_7") continue;
      EXPECT_EQ(after[key], value) << key;
    }
    EXPECT_EQ(after["gold"], "18367.6");
    EXPECT_EQ(after["level_7"], "4");
    EXPECT_EQ(read_all(path).find('\0'), std::string::npos);

    const std::string aside = path + ".damaged";
    if (d.kept_aside) {
      EXPECT_EQ(read_all(aside), d.text) << "the original is kept byte for byte";
      EXPECT_EQ(warnings.size(), 2u) << "said once when read, once when kept aside";
    } else {
      EXPECT_NE(access(aside.c_str(), F_OK), 0);
      EXPECT_TRUE(warnings.empty());
    }
  }
}

TEST(SaveDamage, AKeptCopyIsNeverReplacedByALaterDamage) {
  TempDir dir;
  const std::string path = dir.path() + "/plane.ini";
  const std::string first = "[game\ngold = 10\n";
  const std::string second = std::string("[game]\ngold = 20\n\0\n", 19);
  write_all(path, first);
  {
    SaveFile save(path);
    save.set_warn([](const std::string&) {});
    GameState gs;
    save.load(gs);
    ASSERT_TRUE(save.write(gs, gs.best));
  }
  write_all(path, second);
  SaveFile save(path);
  save.set_warn([](const std::string&) {});
  GameState gs;
  save.load(gs);
  EXPECT_EQ(gs.gold, 20);
  ASSERT_TRUE(save.write(gs, gs.best));
  EXPECT_EQ(read_all(path + ".damaged"), first);
  EXPECT_EQ(read_all(path + ".damaged2"), second);
}

TEST(SaveDamage, ASaveThatIsNotARegularFileIsNeitherReadNorReplaced) {
  TempDir dir;
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
    mode_t kind;
  } cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, S_IFIFO},
      {"folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); }, S_IFDIR},
      {"link to /dev/zero", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }, S_IFCHR},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.path() + "/plane" + std::to_string(n++) + ".ini";
    c.make(path);
    std::vector<std::string> warnings;
    SaveFile save(path);
    save.set_warn([&](const std::string& m) { warnings.push_back(m); });
    GameState gs;
    save.load(gs);  // must return at once: a FIFO without a writer would block a plain open
    EXPECT_EQ(gs.gold, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not a regular file"), std::string::npos) << warnings[0];
    gs.gold = 5;
    EXPECT_FALSE(save.write(gs, gs.gold));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.kind) << "left as it was";
    EXPECT_NE(access((path + ".damaged").c_str(), F_OK), 0);
  }
}

// Values no writer of the game produces read as the field's default, so neither
// a path nor an overflowing number reaches the code that uses them.
TEST(SaveDamage, ValuesOutsideAFieldsDomainReadAsItsDefault) {
  struct Row {
    const char* line;
    double GameState::*field;  // or null: check txt
    double want;
  } rows[] = {
      {"avt = 1e308", &GameState::avt, 0},
      {"avt = 2147483648", &GameState::avt, 0},
      {"avt = 3.5", &GameState::avt, 0},
      {"avt = -1", &GameState::avt, 0},
      {"avt = 24", &GameState::avt, 24},
      {"card = 1e308", &GameState::card, 0},
      {"card = 6", &GameState::card, 0},
      {"card = 5", &GameState::card, 5},
      {"ctrl = 0", &GameState::ctrl, 2},
      {"ctrl = 2.5", &GameState::ctrl, 2.5},
      {"language = 2", &GameState::language, -1},
      {"card_bonus = 1e308", &GameState::card_bonus, 1},
      {"prize = 1e308", &GameState::prize, 0},
      {"prize = -3", &GameState::prize, 0},
      {"card_t = 46382.65", &GameState::card_t, 46382.65},
      {"free_coin_timer = 9e15", &GameState::free_coin_timer, 0},
      {"txt = ../../../../etc/passwd", nullptr, 0},
      {"txt = /dev/zero", nullptr, 0},
      {"txt = en.ini/../../x", nullptr, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    GameState gs = load_line(r.line);
    if (r.field) EXPECT_EQ(gs.*r.field, r.want);
    else EXPECT_EQ(gs.txt, "");
  }

  // The array fields: skills span what the planes give them, levels 0 to 10.
  struct Indexed {
    const char* line;
    double want;
    double (*get)(const GameState&);
  } indexed[] = {
      {"skill_7 = 1e308", 0, [](const GameState& g) { return g.skill[7]; }},
      {"skill_6 = -1e308", 0, [](const GameState& g) { return g.skill[6]; }},
      {"skill_6 = 22", 22, [](const GameState& g) { return g.skill[6]; }},
      {"skill_2 = 0", 1, [](const GameState& g) { return g.skill[2]; }},
      {"skill_2 = 1.1", 1.1, [](const GameState& g) { return g.skill[2]; }},
      {"level_3 = 11", 0, [](const GameState& g) { return g.upgrade_level[3]; }},
      {"level_3 = 10", 10, [](const GameState& g) { return g.upgrade_level[3]; }},
  };
  for (const Indexed& r : indexed) {
    SCOPED_TRACE(r.line);
    GameState gs = load_line(r.line);
    EXPECT_EQ(r.get(gs), r.want);
    gs.update_coin_rate();
    EXPECT_TRUE(std::isfinite(gs.coin_rate));
  }
}

// The skill domains are written out in the table of fields, below the plane table's
// layer: every plane's skills must lie inside them, or selecting it would be lost.
TEST(SaveDamage, EveryPlanesSkillsLieInsideTheSavedDomains) {
  GameState gs;
  std::vector<StateField> fields = state_fields(gs);
  auto domain_of = [&](const std::string& name) {
    for (const StateField& f : fields)
      if (f.name == name) return f.domain;
    ADD_FAILURE() << name << " is not a saved field";
    return Domain{};
  };
  for (int avt = 0; avt < kPlaneCount; ++avt) {
    EXPECT_TRUE(domain_of("avt").holds(avt));
    for (int k = 1; k <= 12; ++k) {
      double v = skill_default(k);
      for (const auto& [skill, value] : plane_info(avt).skills)
        if (skill == k) v = value;
      EXPECT_TRUE(domain_of("skill_" + std::to_string(k)).holds(v)) << "plane " << avt << " skill_" << k << " = " << v;
    }
  }
}
