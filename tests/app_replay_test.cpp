// Recording and replaying sessions: the file format and its refusals, the same replay
// matching in other processes, display sizes and a window, and a changed run reported at
// the frame where it first differs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/replay_file.h"
#include "run_game.h"
#include "temp_dir.h"
#include "test_files.h"

using zv::Replay;

namespace {

const char* kStart = "--seed 11 --now '2026-03-01 09:00:00' --display 720x1280";

// One recorded session shared by the tests below: first launch, tutorial, home and a run
// steered by the pilot.
class RecordedSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    std::string said;
    record_status_ = run_game("--headless --autoplay --frames 450 " + std::string(kStart) + " --data-dir '" +
                                  dir_->path() + "/data' --record '" + file() + "'",
                              said);
  }
  static void TearDownTestSuite() { delete dir_; }
  static std::string file() { return dir_->path() + "/session.zvr"; }
  static std::string copy_with(const std::string& name, const std::string& text) {
    std::string path = dir_->path() + "/" + name;
    write_all(path, text);
    return path;
  }

  static TempDir* dir_;
  static int record_status_;
};
TempDir* RecordedSession::dir_ = nullptr;
int RecordedSession::record_status_ = -1;

TEST_F(RecordedSession, MatchesInOtherProcessesAtOtherDisplaySizesDrawnOrNot) {
  ASSERT_EQ(record_status_, 0);
  Replay r;
  std::string error;
  ASSERT_TRUE(zv::load_replay(file(), r, error)) << error;
  EXPECT_EQ(r.frames, 450);
  EXPECT_EQ(r.seed, 11u);
  EXPECT_FALSE(r.events.empty());
  EXPECT_EQ(r.digests.back().frame, 449);
  // Headless replays skip drawing unless a screenshot is asked for; the recording was
  // drawn, and a drawn replay matches as well.
  const std::string drawn = "--screenshot '200:" + dir_->path() + "/drawn.png'";
  for (const std::string& display : {std::string(), std::string("--display 1080x1080"),
                                     std::string("--display 480x1000"), drawn}) {
    std::string said;
    EXPECT_EQ(run_game("--headless " + display + " --replay '" + file() + "'", said), 0) << display << said;
    EXPECT_NE(said.find("matched to its end (450 frames)"), std::string::npos) << said;
  }
  EXPECT_FALSE(read_all(dir_->path() + "/drawn.png").empty());
}

TEST_F(RecordedSession, MatchesUnderAWindow) {
  ASSERT_EQ(record_status_, 0);
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  const std::string display = ":" + std::to_string(90 + getpid() % 400);
  pid_t x = fork();
  if (x == 0) {
    execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1200x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  usleep(700000);
  std::string said;
  // A window plays at real speed: a short replay of the session's first frames.
  std::string text = read_all(file());
  Replay r;
  std::string error;
  ASSERT_TRUE(zv::parse_replay(text, r, error)) << error;
  r.frames = 150;
  r.events.erase(std::remove_if(r.events.begin(), r.events.end(), [](const zv::ReplayEvent& e) { return e.frame >= 150; }),
                 r.events.end());
  r.digests.erase(std::remove_if(r.digests.begin(), r.digests.end(), [](const zv::ReplayDigest& d) { return d.frame >= 150; }),
                  r.digests.end());
  const std::string shorter = copy_with("short.zvr", zv::replay_text(r));
  int status = run_game("--display 600x900 --replay '" + shorter + "'", said,
                        "env -u WAYLAND_DISPLAY DISPLAY=" + display + " SDL_VIDEODRIVER=x11");
  kill(x, SIGTERM);
  waitpid(x, nullptr, 0);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("matched to its end (150 frames)"), std::string::npos) << said;
}

TEST_F(RecordedSession, AChangedRunIsReportedWhereItFirstDiffers) {
  ASSERT_EQ(record_status_, 0);
  const std::string text = read_all(file());
  // Another seed: the random generator differs from the first digest on.
  std::string reseeded = text;
  reseeded.replace(reseeded.find("seed 11"), 7, "seed 12");
  std::string said;
  EXPECT_EQ(run_game("--headless --replay '" + copy_with("seed.zvr", reseeded) + "'", said), 3) << said;
  EXPECT_NE(said.find("differs from the recording at frame 29 "), std::string::npos) << said;

  // The finger held 60 units further right from a later frame on: the digests before it
  // match, the next one does not.
  Replay r;
  std::string error;
  ASSERT_TRUE(zv::parse_replay(text, r, error)) << error;
  long moved = -1;
  for (zv::ReplayEvent& e : r.events)
    if (e.kind == zv::ReplayEventKind::touch && e.touch.held && e.frame >= 90) {
      e.touch.x += 60;
      if (moved < 0) moved = e.frame;
    }
  ASSERT_TRUE(moved >= 0 && moved < 390) << "the pilot held no touch from frame 90 to 390";
  const long expected = moved / 30 * 30 + 29;
  EXPECT_EQ(run_game("--headless --replay '" + copy_with("moved.zvr", zv::replay_text(r)) + "'", said), 3) << said;
  EXPECT_NE(said.find("differs from the recording at frame " + std::to_string(expected) + " "), std::string::npos)
      << "touch moved at frame " << moved << ": " << said;
  EXPECT_NE(said.find("last matched at frame " + std::to_string(expected - 30)), std::string::npos) << said;

  // A rule switched on under the same input: keypad + gives coins only with the
  // developer keys. Without them the key changes nothing; with them the run differs
  // from the digest after the key on.
  ASSERT_TRUE(zv::parse_replay(text, r, error)) << error;
  auto key = [](long frame, bool held, bool pressed, bool released) {
    zv::ReplayEvent e;
    e.frame = frame;
    e.kind = zv::ReplayEventKind::key;
    e.index = static_cast<int>(zv::Key::keypad_plus);
    e.touch.held = held;
    e.touch.pressed = pressed;
    e.touch.released = released;
    return e;
  };
  for (const zv::ReplayEvent& e : {key(200, true, true, false), key(201, true, false, false),
                                   key(204, false, false, true), key(205, false, false, false)})
    r.events.push_back(e);
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const zv::ReplayEvent& a, const zv::ReplayEvent& b) { return a.frame < b.frame; });
  EXPECT_EQ(run_game("--headless --replay '" + copy_with("key.zvr", zv::replay_text(r)) + "'", said), 0) << said;
  r.dev = true;
  EXPECT_EQ(run_game("--headless --replay '" + copy_with("dev.zvr", zv::replay_text(r)) + "'", said), 3) << said;
  EXPECT_NE(said.find("differs from the recording at frame 209 "), std::string::npos) << said;
  EXPECT_NE(said.find("last matched at frame 179"), std::string::npos) << said;
}

TEST_F(RecordedSession, DamagedOrForeignFilesAreRefused) {
  ASSERT_EQ(record_status_, 0);
  const std::string text = read_all(file());
  const size_t body = text.find("\nd 29 ") + 1;
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"foreign", "[game]\ngold=5\n", "not a zorvane replay"},
      {"newer version", "zorvane-replay 9" + text.substr(text.find('\n')), "version 9"},
      {"truncated", text.substr(0, text.size() / 2), ""},
      {"no end line", text.substr(0, text.rfind("end ")), "without its end line"},
      {"garbage line", text.substr(0, body) + "hello there\n" + text.substr(body), "unknown line"},
      {"huge frame", text.substr(0, body) + "t 99999999999999999999 0 h 1 1\n" + text.substr(body), "frame number"},
      {"huge position", text.substr(0, body) + "t 40 0 h 1e300 5\n" + text.substr(body), "expected t FRAME"},
      {"touch 9", text.substr(0, body) + "t 40 9 h 1 5\n" + text.substr(body), "expected t FRAME"},
      {"huge display", [&] {
         std::string t = text;
         t.replace(t.find("display 720 1280"), 16, "display 70000 1280");
         return t;
       }(), "bad display"},
      {"missing seed", [&] {
         std::string t = text;
         t.erase(t.find("seed 11\n"), 8);
         return t;
       }(), "seed line is missing"},
      {"binary", std::string("zorvane-replay 1\n\0\x01\x02", 20), "binary"},
      {"file outside the folder", [&] {
         std::string t = text;
         t.insert(t.find("\n", t.find("clock-step")) + 1, "file ../../notes.ini [x]\n");
         return t;
       }(), "no file of the data folder"},
      {"empty", "", "not a zorvane replay"},
  };
  for (const Case& c : cases) {
    std::string said;
    EXPECT_EQ(run_game("--headless --replay '" + copy_with("bad.zvr", c.text) + "'", said), 1) << c.name << ": " << said;
    EXPECT_NE(said.find("refused"), std::string::npos) << c.name << ": " << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << c.name << ": " << said;
  }
  std::string said;
  EXPECT_EQ(run_game("--headless --replay '" + dir_->path() + "/none.zvr'", said), 1) << said;
}

TEST(ReplayFile, TextReadsBackAsWritten) {
  Replay r;
  r.game_version = "1.2.3";
  r.seed = 18446744073709551615ull;
  r.start = "boss:3:12";
  r.lang = "zh_TW";
  r.twelve_hour = true;
  r.display_w = 1080;
  r.display_h = 1920;
  r.now = "2026-12-31 23:59:59";
  r.save_lines = {"[game]", "gold=12.5", ""};
  r.data_files = {{"leaderboards.ini", {"[board0]", "", "value0 = 5"}}, {"desktop.ini", {"[sound]"}}};
  zv::ReplayEvent t;
  t.frame = 3;
  t.index = 2;
  t.touch = {true, true, false, 0.1 + 0.2, -7};
  zv::ReplayEvent k;
  k.frame = 3;
  k.kind = zv::ReplayEventKind::key;
  k.index = static_cast<int>(zv::Key::escape);
  k.touch.released = true;
  zv::ReplayEvent c;
  c.frame = 40;
  c.kind = zv::ReplayEventKind::clock;
  c.clock = 46000.123456789;
  zv::ReplayEvent s;
  s.frame = 41;
  s.kind = zv::ReplayEventKind::resize;
  s.index = 800;
  s.h = 600;
  zv::ReplayEvent stick;
  stick.frame = 41;
  stick.kind = zv::ReplayEventKind::stick;
  stick.stick_x = -0.25;
  stick.stick_y = 1;
  zv::ReplayEvent lost;
  lost.frame = 42;
  lost.kind = zv::ReplayEventKind::focus_lost;
  r.events = {t, k, c, s, stick, lost};
  r.digests = {{29, 0xfedcba9876543210ull}, {59, 1}, {60, 2}};
  r.frames = 61;
  Replay back;
  std::string error;
  ASSERT_TRUE(zv::parse_replay(zv::replay_text(r), back, error)) << error << "\n" << zv::replay_text(r);
  EXPECT_EQ(zv::replay_text(back), zv::replay_text(r));
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.save_lines, r.save_lines);
  ASSERT_EQ(back.data_files.size(), 2u);
  EXPECT_EQ(back.data_files[0].name, "leaderboards.ini");
  EXPECT_EQ(back.data_files[0].lines, r.data_files[0].lines);
  // Files of the first version, which had no file lines, still read.
  std::string first = zv::replay_text(r);
  first.replace(0, first.find('\n'), "zorvane-replay 1");
  EXPECT_TRUE(zv::parse_replay(first, back, error)) << error;
  ASSERT_EQ(back.events.size(), 6u);
  EXPECT_EQ(back.events[4].stick_x, -0.25);
  EXPECT_EQ(back.events[5].kind, zv::ReplayEventKind::focus_lost);
  EXPECT_EQ(back.events[0].touch.x, 0.1 + 0.2);
  EXPECT_EQ(back.events[2].clock, c.clock);
  ASSERT_EQ(back.digests.size(), 3u);
  EXPECT_EQ(back.digests[2].frame, 60);
  EXPECT_EQ(back.digests[2].digest, 2u);
}

// The volumes in desktop.ini place the settings panel's sliders: a replay must start
// from the files the session found, not from the folder it plays in.
TEST(ReplayDataFiles, TheFilesTheGameReadsTravelWithTheReplay) {
  TempDir d;
  const std::string data = d.path() + "/data";
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  write_all(data + "/desktop.ini", "[sound]\nmusic = 20\n");
  write_all(d.path() + "/tap.txt", "60 down 0 326 790\n62 up 0 326 790\n");  // the settings button
  const std::string file = d.path() + "/panel.zvr";
  std::string said;
  ASSERT_EQ(run_game("--headless --start home --frames 120 " + std::string(kStart) + " --data-dir '" + data +
                         "' --input '" + d.path() + "/tap.txt' --record '" + file + "' --visited '" + d.path() + "/seen'",
                     said),
            0)
      << said;
  ASSERT_NE(read_all(d.path() + "/seen").find("bt_back2\n"), std::string::npos) << "the settings panel did not open";
  const std::string text = read_all(file);
  EXPECT_NE(text.find("\nfile desktop.ini music = 20\n"), std::string::npos) << text.substr(0, 600);
  EXPECT_EQ(run_game("--headless --replay '" + file + "'", said), 0) << said;

  // Without them the panel opens with its sliders elsewhere.
  std::string bare;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("file ", 0) != 0) bare += l + "\n";
  write_all(d.path() + "/bare.zvr", bare);
  EXPECT_EQ(run_game("--headless --replay '" + d.path() + "/bare.zvr'", said), 3) << said;
  EXPECT_NE(said.find("differs from the recording at frame 89 "), std::string::npos) << said;
}

// A photo saved from the gallery goes to the pictures folder when played, and to the
// replay's own folder when replayed.
TEST(ReplayDataFiles, ASharedPhotoOfAReplayStaysInItsOwnFolder) {
  TempDir d;
  const std::string data = d.path() + "/data";
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  write_all(data + "/settings.ini", "[services]\nadverts = none\n");
  // Left alone, the plane is shot down and the offer runs out; then the photo button
  // and the gallery's save button.
  write_all(d.path() + "/taps.txt", "2300 down 0 206 428\n2301 up 0 206 428\n2330 down 0 626 906\n2332 up 0 626 906\n");
  const std::string file = d.path() + "/shared.zvr";
  std::string said;
  ASSERT_EQ(run_game("--headless --seed 7 --display 360x640 --start game --frames 2400 --data-dir '" + data +
                         "' --input '" + d.path() + "/taps.txt' --record '" + file + "'",
                     said, "XDG_PICTURES_DIR='" + d.path() + "/played'"),
            0)
      << said;
  ASSERT_TRUE(std::filesystem::is_directory(d.path() + "/played")) << "the session saved no picture";
  EXPECT_EQ(run_game("--headless --replay '" + file + "'", said, "XDG_PICTURES_DIR='" + d.path() + "/replayed'"), 0)
      << said;
  EXPECT_FALSE(std::filesystem::exists(d.path() + "/replayed"));
}

TEST(LastRun, TheRunToItsGameOverIsKeptAndReplays) {
  TempDir d;
  std::string said;
  // Without a finger the plane is soon destroyed and the revive offer runs out.
  ASSERT_EQ(run_game("--headless --start game --frames 1400 " + std::string(kStart) + " --data-dir '" + d.path() +
                         "' --dump-state '" + d.path() + "/state.ini'",
                     said),
            0)
      << said;
  ASSERT_NE(read_all(d.path() + "/state.ini").find("room=room_over"), std::string::npos);
  Replay r;
  std::string error;
  ASSERT_TRUE(zv::load_replay(d.path() + "/last_run", r, error)) << error;
  EXPECT_EQ(r.start, "game");
  EXPECT_LT(r.frames, 1400);
  const std::string before = read_all(d.path() + "/plane.ini");
  EXPECT_EQ(run_game("--headless --replay '" + d.path() + "/last_run'", said), 0) << said;
  // Playing it back leaves the player's own save alone.
  EXPECT_EQ(read_all(d.path() + "/plane.ini"), before);
}

}  // namespace
