// The desktop game-services provider (progress and leaderboards in files of the data
// folder) and the desktop app store (the browser, never a shell; an in-game dialog).
#include <gtest/gtest.h>


#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_dir.h"
#include "platform/desktop_app_store.h"
#include "platform/desktop_services.h"
#include "platform/local_game_services.h"
#include "platform/settings.h"
#include "temp_dir.h"

using namespace zv;

namespace {

// The folder lives as long as the rig, so a second provider opened on the same rig stands for a
// restart of the program.
struct LocalRig {
  TempDir dir;
  // A quarter of a day has an exact binary form, so dates made from it can be compared for
  // equality.
  double now = 46000.25;
  LocalGameServicesSetup setup() {
    LocalGameServicesSetup s;
    s.data_dir = dir.path();
    s.achievements = {"up0", "up1", "plane1"};
    s.boards = {"score", "rush", "boss1"};
    s.lowest_first = {"boss1"};
    // The provider reads the rig's clock through this pointer, so a test moves time by changing
    // now, and the rig must stay in place and outlive the provider.
    s.now_ole = [this] { return now; };
    return s;
  }
  std::string file(const char* name) const { return dir.path() + "/" + name; }
  void write(const char* name, const std::string& text) const { std::ofstream(file(name), std::ios::binary) << text; }
};

// Keeps the order of the rows, so comparing the result checks the ranking as well as the values.
std::vector<double> values(const Leaderboard& b) {
  std::vector<double> v;
  for (const LeaderboardRow& r : b.rows) v.push_back(r.value);
  return v;
}

}  // namespace

// The inner block destroys the first provider before the second opens the same folder, so what is
// read back came from the files.
TEST(LocalGameServices, ProgressOnlyGrowsAndIsReadBackInOrderAfterARestart) {
  LocalRig r;
  {
    LocalGameServices p(r.setup());
    EXPECT_TRUE(p.signed_in());
    EXPECT_TRUE(p.achievements_available());
    p.post_achievement("up1", 70);
    p.post_achievement("up1", 40);  // lower: kept at 70
    p.post_achievement("plane1", 250);
    // A post without an id and one with NaN are both dropped: up0 still reads 0 below, and no
    // fourth entry appears.
    p.post_achievement("", 100);
    p.post_achievement("up0", NAN);
  }
  LocalGameServices p(r.setup());
  p.request_achievements();
  std::vector<GameServicesEvent> ev = p.take_events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, GameServicesEvent::Kind::achievements);
  ASSERT_EQ(ev[0].entries.size(), 3u);
  // Entries follow the order given in the setup, not the order of posting: up1 was posted first,
  // yet up0 leads.
  EXPECT_EQ(ev[0].entries[0].id, "up0");
  EXPECT_EQ(ev[0].entries[0].percent, 0);
  EXPECT_EQ(ev[0].entries[1].percent, 70);
  EXPECT_EQ(ev[0].entries[2].percent, 100) << "kept within 0..100";
  // Taking the events empties the queue, so each is handed over once.
  EXPECT_TRUE(p.take_events().empty());
}

TEST(LocalGameServices, BoardsKeepTheBestTenBestFirstWithTheirDates) {
  LocalRig r;
  {
    LocalGameServices p(r.setup());
    for (int i = 1; i <= 12; ++i) {
      // The clock moves a day per post, so the twelfth, 1200, carries 46000.25 + 12 = 46012.25.
      // Twelve posts for ten places push out 100 and 200.
      r.now += 1;
      p.post_score("score", i * 100);
    }
    p.post_score("boss1", 5000);
    p.post_score("boss1", 3000);
    p.post_score("boss1", 3000);
    p.post_score("", 10);
    // Infinity would stay at the top of the board for good, so it must not be stored.
    p.post_score("score", INFINITY);
  }
  LocalGameServices p(r.setup());
  std::vector<Leaderboard> b = p.leaderboards();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(values(b[0]), (std::vector<double>{1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300}));
  EXPECT_EQ(b[0].rows[0].date_ole, 46012.25);
  EXPECT_TRUE(b[1].rows.empty()) << "a board with no posts is still listed";
  // Equal times keep a row each; they are not merged.
  EXPECT_EQ(values(b[2]), (std::vector<double>{3000, 3000, 5000})) << "a time: the fastest first";

  p.show_leaderboards();
  std::vector<GameServicesEvent> ev = p.take_events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, GameServicesEvent::Kind::leaderboards_view);
  ASSERT_EQ(ev[0].boards.size(), 3u);
  EXPECT_EQ(ev[0].boards[0].id, "score");
}

TEST(LocalGameServices, DamagedFilesNeverStopItAndWhatCannotBeReadIsSetAside) {
  LocalRig r;
  // Rows out of order, unreadable numbers, a board without a name, stray bytes.
  r.write(LocalGameServices::kLeaderboardsFile,
          "[board0]\nid=score\nvalue0=5\nvalue1=nan\nvalue2=900\nvalue3=12abc\n\x01\xff\n"
          "[board1]\nvalue0=7\n[board2]\nid=score\nvalue0=1\n");
  r.write(LocalGameServices::kAchievementsFile, "[achievement0]\nid=up1\npercent=-40\n[achievement1]\npercent=50\n");
  {
    LocalGameServices p(r.setup());
    // 5 and 900 come back sorted, and the two unreadable values are skipped. The 7 belongs to no
    // board, and the later section that repeats the id score adds nothing.
    EXPECT_EQ(values(p.leaderboards()[0]), (std::vector<double>{900, 5}));
    // The stored -40 is raised to 0, the low end of the range.
    EXPECT_EQ(p.achievement("up1"), 0);
    p.post_score("score", 100);
    EXPECT_EQ(values(p.leaderboards()[0]), (std::vector<double>{900, 100, 5}));
  }
  // A file that cannot be read at all (here a folder in its place) is moved aside, not lost.
  TempDir other;
  // A folder under the file's name can be neither read as a file nor replaced by renaming a file
  // over it.
  ASSERT_TRUE(ensure_dir(other.path() + "/" + LocalGameServices::kLeaderboardsFile));
  LocalGameServicesSetup s = r.setup();
  s.data_dir = other.path();
  LocalGameServices p(s);
  p.post_score("score", 42);
  EXPECT_TRUE(path_exists(other.path() + "/leaderboards.ini.damaged"));
  // A new provider proves that the post reached a fresh file once the folder was out of the way.
  LocalGameServices again(s);
  EXPECT_EQ(values(again.leaderboards()[0]), (std::vector<double>{42}));
}

// An address needs an http or https scheme with something after it, and a blank, a double quote or
// a line end refuses it. Text such as --help must be refused because a program started with it
// could take it for an option.
TEST(DesktopAppStore, OnlyAPlainWebAddressReachesTheOpenerAsOneArgument) {
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.invalid/zorvane", true},
      {"http://example.invalid/app?id=1&x=%20", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://a.example/$(reboot)", true},  // harmless: no shell ever reads it
      {"https://a.example/ x", false},
      {"https://a.example/\"x", false},
      {"https://a.example/\nx", false},
      {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    // This opener starts nothing and reports success every time, so a false from open_store comes
    // from the address check.
    DesktopAppStore store([&](const std::string& url) {
      got.push_back(url);
      return true;
    });
    EXPECT_EQ(store.open_store(c.url), c.opened) << c.url;
    // An accepted address reaches the opener once and unchanged; a refused one must not reach it
    // at all.
    EXPECT_EQ(got, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
  }
  EXPECT_FALSE(launch_url_opener("--version")) << "refused before anything is started";
}

TEST(DesktopAppStore, TheRatingDialogIsHandedToTheGameToDraw) {
  DesktopAppStore store([](const std::string&) { return true; });
  EXPECT_TRUE(store.show_rating_dialog("T", "M", "B", "https://x.example"));
  std::vector<RatingDialogRequest> d = store.take_dialog_requests();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].title, "T");
  EXPECT_EQ(d[0].url, "https://x.example");
  EXPECT_TRUE(store.take_dialog_requests().empty());
}

TEST(DesktopAppStore, TheConfigurationChoosesTheLocalProviderAndTheDesktopStoreOrNone) {
  TempDir d;
  Settings ids = Settings::defaults();
  ids.score_board = "score";
  DesktopServicesSetup setup;
  setup.data_dir = d.path();
  // The setup holds a pointer, so ids has to outlive its use.
  setup.ids = &ids;
  setup.headless = true;
  ServiceChoice c;
  c.games = "local";
  c.store = "desktop";
  std::vector<std::string> problems;
  PlatformServices s = make_platform_services(c, setup, &problems);
  // The factory returns interfaces, so the cast is how the test sees which provider was chosen.
  EXPECT_NE(dynamic_cast<LocalGameServices*>(s.games.get()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopAppStore*>(s.store.get()), nullptr);
  EXPECT_FALSE(s.store->open_store("https://x.example")) << "a headless run launches nothing";
  EXPECT_TRUE(problems.empty());

  // "none" still yields objects, not null pointers, and counts as a valid choice that reports no
  // problem.
  c.games = c.store = "none";
  s = make_platform_services(c, setup, &problems);
  EXPECT_NE(dynamic_cast<UnavailableGameServices*>(s.games.get()), nullptr);
  EXPECT_NE(dynamic_cast<UnavailableAppStore*>(s.store.get()), nullptr);
  EXPECT_TRUE(problems.empty());

  // Reads the real assets folder of the source tree, so changing the shipped choice means changing
  // this test.
  ServiceChoice shipped = load_service_choice(ZV_SOURCE_DIR "/assets", "");
  EXPECT_EQ(shipped.games, "local");
  EXPECT_EQ(shipped.store, "desktop");
}
