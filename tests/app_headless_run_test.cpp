// The executable as a player's machine runs it: first and second launch, display
// shapes, damaged saves, an unusable data folder, memory over many frames.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/ini_file.h"
#include "run_game.h"
#include "temp_dir.h"
#include "test_files.h"

using zv::IniFile;

// Starts the built game as a separate process with chosen options and judges it from outside, by
// its exit status, the text it prints and the files it leaves behind. Most checks go through
// run_game, then read the --dump-state file with ini_of; the memory check forks and executes the
// binary itself to get the usage figures of that one process. Each test owns a TempDir, so saves
// carry over only between runs of the same test, and there the order of runs matters.
TEST(HeadlessRun, FirstLaunchSavesConnectAndTheSecondReachesHome) {
  TempDir d;
  const std::string dump = d.path() + "/state.ini";
  // The routing frame is the 81st: the first launch goes to the tutorial, the second home.
  ASSERT_EQ(run_game("--headless --data-dir '" + d.path() + "/data' --frames 81 --dump-state '" + dump + "'"), 0);
  EXPECT_EQ(ini_of(d.path() + "/data/plane.ini").read_real("game", "connect", 0), 1);
  EXPECT_EQ(ini_of(dump).read_string("runtime", "room", ""), "room_new");
  // The same data folder is used again, so the connect=1 saved by the first run is what sends this
  // one home.
  ASSERT_EQ(run_game("--headless --data-dir '" + d.path() + "/data' --frames 82 --dump-state '" + dump + "'"), 0);
  IniFile second = ini_of(dump);
  EXPECT_EQ(second.read_string("runtime", "room", ""), "room_home");
  EXPECT_EQ(second.read_real("runtime", "frame", -1), 82);
  EXPECT_EQ(second.read_real("game", "gold", -1), 0);
  EXPECT_EQ(second.read_real("game", "ctrl", -1), 2);
  // The default of -1 tells a missing key from a real count of 0.
  EXPECT_EQ(second.read_real("instances", "trg_begin", -1), 0);
}

TEST(HeadlessRun, ViewWidthFollowsTheDisplay) {
  TempDir d;
  struct Case {
    const char* display;
    double view_w;
  } cases[] = {{"768x1024", 852}, {"720x1280", 639}, {"1080x1080", 1136}};
  for (const Case& c : cases) {
    const std::string dump = d.path() + "/state.ini";
    ASSERT_EQ(run_game("--headless --data-dir '" + d.path() + "' --frames 3 --display " + c.display +
                       " --dump-state '" + dump + "'"),
              0);
    IniFile ini = ini_of(dump);
    EXPECT_EQ(ini.read_real("runtime", "view_w", -1), c.view_w) << c.display;
    // The view stays centred on x = 106 + 320 = 426 whatever its width: 852 wide starts at 0, 639
    // at 106.5 and 1136 at -142.
    EXPECT_EQ(ini.read_real("runtime", "view_x", -1), 106 - (c.view_w - 640) / 2) << c.display;
  }
}

TEST(HeadlessRun, DamagedSavesAndUnusableFoldersNeverStopTheGame) {
  TempDir d;
  const std::string dump = d.path() + "/state.ini";
  // Good and bad values are mixed, and the last line has neither value nor newline, to show that
  // one bad entry does not cost the others: gold and level_1 survive while ctrl and best fall
  // back.
  write_all(d.path() + "/plane.ini", "[game]\ngold=12.5\nctrl=garbage\nbest=nan\nlevel_1=3\nconnect=1\nsound=");
  ASSERT_EQ(run_game("--headless --data-dir '" + d.path() + "' --frames 90 --dump-state '" + dump + "'"), 0);
  IniFile ini = ini_of(dump);
  EXPECT_EQ(ini.read_real("game", "gold", -1), 12.5);
  EXPECT_EQ(ini.read_real("game", "ctrl", -1), 2);
  EXPECT_EQ(ini.read_real("game", "best", -1), 0);
  EXPECT_EQ(ini.read_real("game", "level_1", -1), 3);
  EXPECT_EQ(ini.read_string("runtime", "room", ""), "room_home");

  // A data folder that cannot exist (a file is in the way): the game still plays.
  write_all(d.path() + "/blocker", "x");
  EXPECT_EQ(run_game("--headless --data-dir '" + d.path() + "/blocker/data' --frames 90"), 0);
  // A save that is pure noise.
  std::string noise;
  // 131 is odd, so every 256 steps pass through each byte value once, zero bytes and newlines
  // included, and the noise is the same on every run.
  for (int i = 0; i < 2000; ++i) noise += static_cast<char>((i * 131) % 256);
  write_all(d.path() + "/plane.ini", noise);
  EXPECT_EQ(run_game("--headless --data-dir '" + d.path() + "' --frames 90"), 0);
}

// Values no writer of the game produces, each of which once reached a float-to-int
// conversion (the card icon, the plane's picture, the contact grid, the coin rate).
TEST(HeadlessRun, ASaveOfOverflowingValuesPlaysARunOnItsDefaults) {
  TempDir d;
  const std::string dump = d.path() + "/state.ini";
  // 1e308 is a finite double, so a check for nan or infinity alone lets it through, yet it fits no
  // int; 2147483648 is one more than a 32-bit int holds.
  write_all(d.path() + "/plane.ini",
            "[game]\nconnect=1\ncard=1e308\navt=1e308\nskill_6=-1e308\nskill_7=1e308\nlevel_6=2147483648\n"
            "gold=1e308\nbest=-1e308\ntxt=../../../../etc/passwd\nlanguage=0\n");
  ASSERT_EQ(run_game("--headless --start home --frames 40 --data-dir '" + d.path() + "'"), 0);
  ASSERT_EQ(run_game("--headless --start game --autoplay --frames 120 --data-dir '" + d.path() + "' --dump-state '" +
                     dump + "'"),
            0);
  IniFile ini = ini_of(dump);
  EXPECT_EQ(ini.read_real("game", "card", -1), 0);
  EXPECT_EQ(ini.read_real("game", "avt", -1), 0);
  EXPECT_EQ(ini.read_real("game", "skill_6", -1), 0);
  EXPECT_EQ(ini.read_real("game", "coin_rate", -1), 2);
  EXPECT_EQ(ini.read_real("game", "gold", -1), 1e308) << "a balance has no known bound: kept";
}

TEST(HeadlessRun, MistakesOnTheCommandLineAndNoDisplayAreExplained) {
  EXPECT_EQ(run_game("--help"), 0);
  EXPECT_NE(run_game("--frames ten"), 0);
  EXPECT_NE(run_game("--headless --start nowhere --frames 1"), 0);
  // Without --headless a window is needed; SDL_VIDEODRIVER is cleared too, so that a driver set in
  // the tester's environment cannot stand in for a display.
  EXPECT_NE(run_game("--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"), 0);
}

// Each refused at once, with a message naming the problem, before any frame runs.
TEST(HeadlessRun, UnusableFilesAndEmptyValuesAreRefusedWithAReason) {
  TempDir d;
  const std::string data = " --data-dir '" + d.path() + "/data'";
  // Opening a pipe that nobody writes to would block, so the refusal has to come before a plain
  // open for reading.
  ASSERT_EQ(mkfifo((d.path() + "/fifo").c_str(), 0600), 0);
  // The text in says need only appear somewhere in the output. Frames count from 0, so --frames 10
  // ends with frame 9 and a screenshot at 10 is too late.
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"--headless --frames 3 --input /dev/zero" + data, "not a regular file"},
      {"--headless --frames 3 --input '" + d.path() + "'" + data, "not a regular file"},
      {"--headless --frames 3 --input '" + d.path() + "/fifo'" + data, "not a regular file"},
      {"--headless --frames 3 --input '" + d.path() + "/missing.txt'" + data, "does not exist"},
      {"--headless --frames 3 --now ''" + data, "--now"},
      {"--headless --frames 3 --data-dir ''", "--data-dir"},
      {"--headless --frames 10 --screenshot '10:" + d.path() + "/late.png'" + data, "past the last frame"},
      {"--headless --frames 3 --display 1x16384" + data, "4096"},
  };
  for (const Case& c : cases) {
    std::string said;
    EXPECT_NE(run_game(c.args, said), 0) << c.args;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.args << "\nsaid: " << said;
  }
  EXPECT_NE(access((d.path() + "/late.png").c_str(), F_OK), 0);
}

// The file size limit stands in for a full disk: the write fails part-way.
TEST(HeadlessRun, AScreenshotThatCannotBeWrittenKeepsTheOldFileAndFailsTheRun) {
  TempDir d;
  const std::string shot = d.path() + "/shot.png";
  write_all(shot, "the old picture");
  std::string said;
  // Ignoring XFSZ makes a write over the limit return an error instead of killing the process, and
  // both settings pass on to the game. The exact status 1 shows that it handled the failure and
  // exited by itself.
  EXPECT_EQ(run_game("--headless --display 90x160 --frames 3 --screenshot '2:" + shot + "' --data-dir '" +
                              d.path() + "/data'",
                          said, "trap \"\" XFSZ; ulimit -f 2;"),
            1)
      << said;
  EXPECT_NE(said.find("cannot write the screenshot"), std::string::npos) << said;
  EXPECT_EQ(read_all(shot), "the old picture");
  EXPECT_NE(access((shot + ".tmp").c_str(), F_OK), 0);
}

TEST(HeadlessRun, SpriteSheetIsWritten) {
  TempDir d;
  ASSERT_EQ(run_game("--sprite-sheet '" + d.path() + "/sheet.png'"), 0);
  std::ifstream f(d.path() + "/sheet.png", std::ios::binary);
  // A PNG begins with a non-ASCII byte followed by these three letters. The array starts zeroed,
  // so a missing file fails the comparison.
  char magic[4] = {};
  f.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(HeadlessRun, MemoryStaysFlatOverTenThousandFrames) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer holds freed memory in quarantine, so peak memory grows by design";
#endif
  TempDir d;
  // A tiny display keeps the software renderer quick; the game's objects are the same.
  auto peak_kb = [&](int frames) {
    // A direct fork lets wait4 report the peak of this child alone, not the largest among all
    // children so far.
    pid_t pid = fork();
    if (pid == 0) {
      std::string n = std::to_string(frames);
      execl(ZV_TEST_BINARY, ZV_TEST_BINARY, "--headless", "--display", "90x160", "--frames", n.c_str(), "--data-dir",
            d.path().c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit keeps the child from running the test program's own
      // cleanup, and 127 fails the status check below.
      _exit(127);
    }
    int status = 0;
    struct rusage ru {};
    wait4(pid, &status, 0, &ru);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda must
    // return one.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return ru.ru_maxrss;
  };
  long short_run = peak_kb(1000);
  long long_run = peak_kb(10000);
  // On Linux ru_maxrss is in kB, so 4096 allows 4 MB over 9000 extra frames, about 466 bytes a
  // frame: a leak of 1 kB a frame would add 9000 kB and fail.
  EXPECT_LT(long_run, short_run + 4096) << "peak memory grew from " << short_run << " kB to " << long_run << " kB";
}
