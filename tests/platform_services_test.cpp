#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data_dir.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

TEST(UnavailableServices, EveryServiceReportsFailure) {
  PlatformServices s = PlatformServices::unavailable();
  // A fatal check, because the rest of the test calls through these pointers.
  ASSERT_TRUE(s.adverts && s.games && s.share && s.notifications && s.store);

  s.adverts->start("pub");
  s.adverts->load();
  auto events = s.adverts->take_events();
  // Taking events also empties the queue, so the second take after show() can be empty only if
  // this load event is not handed out twice.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, AdvertEventKind::loaded);
  EXPECT_EQ(events[0].value, 0) << "a load is answered with: none available";
  EXPECT_FALSE(s.adverts->loaded());
  s.adverts->show();
  EXPECT_TRUE(s.adverts->take_events().empty()) << "nothing is shown, so nothing is hidden or paid";

  s.games->sign_in();
  EXPECT_FALSE(s.games->signed_in());
  EXPECT_FALSE(s.games->achievements_available());
  s.games->post_achievement("zorvane.boss1", 100);
  s.games->post_score("zorvane.board.score", 1234);
  s.games->request_achievements();
  EXPECT_TRUE(s.games->take_events().empty());
  s.games->show_leaderboards();

  s.share->set_anchor(10, 20, 343, 40);
  EXPECT_FALSE(s.share->share_image("screenshot0.png"));
  EXPECT_FALSE(s.share->share_to(ShareApp::twitter, "screenshot0.png", "text", "https://example.invalid"));
  EXPECT_FALSE(s.share->message_box("Zorvane", "failed"));

  EXPECT_FALSE(s.notifications->schedule(1, 46379.5, "Zorvane", "text", "skip"));
  EXPECT_TRUE(s.notifications->list().empty());
  s.notifications->cancel(1);
  EXPECT_TRUE(s.notifications->take_delivered().empty());

  EXPECT_FALSE(s.store->open_store("https://example.invalid/zorvane"));
  EXPECT_FALSE(s.store->show_rating_dialog("t", "m", "b", "https://example.invalid/zorvane"));
}

// Two test suites alias this class, and each test gets a new instance with its own folder, so
// files written by one are never seen by another.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp needs six trailing X characters and overwrites them in place, so the name must live
    // in a writable string; dir_ takes it only after that succeeds.
    std::string tmpl = (fs::temp_directory_path() / "zv_services_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the tear-down.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Only builds a name and creates nothing, so path("no_assets") is a folder that does not exist.
  std::string path(const std::string& name) const { return (fs::path(dir_) / name).string(); }
  // The temporary stream closes at the end of the statement, so the text is on disk when this
  // returns. The parent folder must exist already.
  static void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string dir_;
};

using SettingsTest = InFreshFolder;

TEST_F(SettingsTest, TheShippedFileHoldsEveryIdentifier) {
  Settings d = load_settings(std::string(ZV_SOURCE_DIR) + "/assets", "");
  EXPECT_EQ(d.boss_achievements[0], "zorvane.boss1");
  EXPECT_EQ(d.store_url, "https://example.invalid/zorvane");
  EXPECT_FALSE(d.advert_publisher_id.empty());
  for (const auto& id : d.boss_achievements) EXPECT_FALSE(id.empty());
  for (const auto& id : d.boss_time_boards) EXPECT_FALSE(id.empty());
  for (const auto& id : d.upgrade_achievements) EXPECT_FALSE(id.empty());
  for (const auto& id : d.plane_achievements) EXPECT_FALSE(id.empty());
  EXPECT_FALSE(d.score_board.empty());
  EXPECT_FALSE(d.boss_rush_board.empty());
}

TEST_F(SettingsTest, WithoutAConfigurationThereAreNoIdentifiers) {
  Settings none = load_settings(path("no_assets"), path("no_data"));
  EXPECT_TRUE(none == Settings::defaults());
  EXPECT_TRUE(none.store_url.empty());
  EXPECT_TRUE(none.boss_achievements[0].empty());
}

TEST_F(SettingsTest, TheDataFolderOverridesKeyByKey) {
  fs::create_directories(path("assets/config"));
  write(path("assets/config/zorvane.ini"),
        "[adverts]\npublisher_id = pub-shipped\n[leaderboards]\nscore = board-shipped\n");
  // Here score replaces the shipped value, publisher_id is left out and so survives from the
  // shipped file, and boss2 is present but empty. Keys count from one: boss3_time fills index 2.
  write(path("settings.ini"),
        "[leaderboards]\nscore = board-local\nboss3_time = t3\n[achievements]\nboss2 =\n"
        "[store]\naddress = https://example.invalid/local\n");
  Settings s = load_settings(path("assets"), dir_);
  Settings d = Settings::defaults();  // what this test's shipped file leaves unset
  EXPECT_EQ(s.advert_publisher_id, "pub-shipped");
  EXPECT_EQ(s.score_board, "board-local");
  EXPECT_EQ(s.boss_time_boards[2], "t3");
  EXPECT_EQ(s.boss_achievements[1], d.boss_achievements[1]) << "an empty value keeps the default";
  EXPECT_EQ(s.boss_rush_board, d.boss_rush_board);
  EXPECT_EQ(s.store_url, "https://example.invalid/local");
}

TEST_F(SettingsTest, ADamagedOverrideChangesNothingItCannotRead) {
  // An unclosed section, a key with no equals sign, then a value with no key and bytes that are
  // not UTF-8.
  std::string junk = "\x01\x02[store\naddress\n=\xff\xfe";
  write(path("settings.ini"), junk);
  EXPECT_TRUE(load_settings(path("none"), dir_) == Settings::defaults());
}

TEST(DataDir, FollowsXdgThenHome) {
  const char* old_xdg = getenv("XDG_DATA_HOME");
  const char* old_home = getenv("HOME");
  // Copied before the first setenv, which may invalidate what getenv returned. Afterwards the old
  // pointers serve only to tell unset from empty.
  std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";

  setenv("HOME", "/home/pilot", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(default_data_dir(), "/data/xdg/zorvane");
  setenv("XDG_DATA_HOME", "relative/xdg", 1);
  EXPECT_EQ(default_data_dir(), "/home/pilot/.local/share/zorvane") << "a relative XDG path is ignored";
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(default_data_dir(), "/home/pilot/.local/share/zorvane");

  if (old_xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (old_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
}

TEST(DataDir, JoiningRefusesNamesThatLeaveTheFolder) {
  EXPECT_EQ(join_path("/d", "plane.ini"), "/d/plane.ini");
  EXPECT_EQ(join_path("/d/", "plane.ini"), "/d/plane.ini");
  EXPECT_EQ(join_path("", "plane.ini"), "plane.ini");
  // The explicit length 3 keeps the embedded zero byte; without it the string would end at "a", an
  // acceptable name.
  const std::string bad[] = {"", ".", "..", "../plane.ini", "a/b", "/etc/passwd", "a\\b", "x..y",
                             std::string("a\0b", 3)};
  for (const auto& name : bad) EXPECT_EQ(join_path("/d", name), "") << "'" << name << "'";
  EXPECT_FALSE(file_exists(""));
  // A refused join yields an empty path, and these calls turn that into false, so a caller can
  // pass the result straight on.
  EXPECT_FALSE(remove_file(""));
}

using DataDirFiles = InFreshFolder;

TEST_F(DataDirFiles, EnsureDirCreatesParentsAndRefusesAFileInTheWay) {
  std::string nested = path("a/b/c");
  EXPECT_TRUE(ensure_dir(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(ensure_dir(nested)) << "already there";
  write(path("file"), "x");
  EXPECT_FALSE(ensure_dir(path("file")));
  // A plain file as a parent cannot hold a folder.
  EXPECT_FALSE(ensure_dir(path("file/sub")));
  EXPECT_FALSE(ensure_dir(""));
}

TEST_F(DataDirFiles, ExistsAndRemove) {
  std::string p = join_path(dir_, "screenshot1.png");
  EXPECT_FALSE(file_exists(p));
  EXPECT_TRUE(remove_file(p)) << "already gone counts as removed";
  write(p, "png");
  EXPECT_TRUE(file_exists(p));
  EXPECT_TRUE(remove_file(p));
  EXPECT_FALSE(file_exists(p));
  EXPECT_FALSE(file_exists(dir_)) << "a folder is not a file";
  EXPECT_FALSE(remove_file(dir_));
  EXPECT_TRUE(fs::is_directory(dir_));
}

}  // namespace
