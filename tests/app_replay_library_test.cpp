// The replay library in tests/replays: every recorded session replays headless to its
// end with every digest matching, and still shows what its session file says it was
// made to show; together the sessions show every screen, every boss and a first launch.
// One test case per recording, so they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/rooms.h"
#include "run_game.h"
#include "temp_dir.h"
#include "test_files.h"

namespace {

const std::string kLibrary = std::string(ZV_SOURCE_DIR) + "/tests/replays";
const char* kRerecord =
    "if a rule of the game changed on purpose, record the library again with scripts/rerecord-replays.sh "
    "(see the README)";

std::vector<std::string> files_ending(const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(kLibrary, ec))
    if (e.path().extension() == ext) names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The words after `item` on the session's lines that start with it.
std::vector<std::string> session_items(const std::string& name, const std::string& item) {
  std::istringstream lines(read_all(kLibrary + "/" + name + ".session"));
  std::vector<std::string> words;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string first, w;
    if (!(in >> first) || first != item) continue;
    while (in >> w) words.push_back(w);
  }
  return words;
}

class ReplayLibrary : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayLibrary, MatchesToItsEndAndShowsWhatItWasMadeFor) {
  const std::string& name = GetParam();
  TempDir d;
  const std::string visited = d.path() + "/visited";
  std::string said;
  const int status = run_game("--headless --replay '" + kLibrary + "/" + name + ".zvr' --visited '" + visited + "'", said);
  ASSERT_EQ(status, 0) << said << kRerecord;
  EXPECT_NE(said.find("matched to its end"), std::string::npos) << said;
  const std::string shown = "\n" + read_all(visited);
  const std::vector<std::string> passes = session_items(name, "passes");
  EXPECT_FALSE(passes.empty()) << name << ".session lists nothing it shows";
  for (const std::string& p : passes)
    EXPECT_NE(shown.find("\n" + p + "\n"), std::string::npos) << name << " no longer shows " << p;
}

INSTANTIATE_TEST_SUITE_P(Recorded, ReplayLibrary, ::testing::ValuesIn(files_ending(".zvr")),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(ReplayLibraryAsAWhole, ShowsEveryScreenEveryBossAndAFirstLaunch) {
  const std::vector<std::string> sessions = files_ending(".session");
  EXPECT_EQ(sessions, files_ending(".zvr")) << "every session file has its recording and no recording lacks one";
  std::set<std::string> shown;
  bool piloted = false, scripted = false, first_launch = false;
  for (const std::string& s : sessions) {
    for (const std::string& p : session_items(s, "passes")) shown.insert(p);
    const std::vector<std::string> options = session_items(s, "options");
    piloted = piloted || std::count(options.begin(), options.end(), "--autoplay") > 0;
    scripted = scripted || !session_items(s, "input").empty();
    // A first launch: no save to start from, and the boot screen.
    first_launch = first_launch || (session_items(s, "save").empty() &&
                                    std::count(options.begin(), options.end(), "--start") == 0);
  }
  EXPECT_TRUE(piloted && scripted) << "sessions both flown by the pilot and played from a script";
  EXPECT_TRUE(first_launch);
  std::vector<std::string> wanted;
  for (int r = 0; r < zv::room_count; ++r) wanted.push_back(zv::room_name(static_cast<zv::Room>(r)));
  for (int b = 1; b <= 8; ++b) wanted.push_back("boss_" + std::to_string(b));
  // The panels that open over a screen, by the object that only they have.
  for (const char* panel : {"bt_resume", "ui_logo_continue", "bt_back2", "ui_leaderboards", "ui_photo0",
                            "bt_bsmd_buy", "trg_tips", "ui_tip_tetris", "bt_lv_skip_coin", "ui_card",
                            "bt_coin_free", "trg_ads", "ui_quit_panel", "ui_rating", "ui_rate_panel"})
    wanted.push_back(panel);
  for (const std::string& w : wanted) EXPECT_EQ(shown.count(w), 1u) << "no session shows " << w;
}

}  // namespace
