// Through the executable, as a desktop player meets them: the photo of a run's last
// moment saved from the gallery into the pictures folder, and an advert revive paid
// for with the house advert.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "run_game.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string bytes_of(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void write_text(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream f(path);
  f << text;
}

}  // namespace

TEST(PhotosEndToEnd, TheGallerysSaveButtonPutsThePhotoOfTheRunsLastMomentInThePicturesFolder) {
  TempDir d;
  const std::string data = d.path() + "/data", pictures = d.path() + "/My Pictures";
  // A run left alone: the plane is shot down, the revive offer runs out, game over.
  write_text(data + "/settings.ini", "[services]\nadverts = none\n");
  ASSERT_EQ(run_game("--headless --seed 7 --display 360x640 --start game --frames 2400 --data-dir '" + data +
                             "' --dump-state '" + d.path() + "/run.ini'"),
            0);
  zv::IniFile run;
  run.load_file(d.path() + "/run.ini");
  ASSERT_EQ(run.read_string("runtime", "room", ""), "room_over");
  const std::string photo = bytes_of(data + "/screenshot0.png");
  ASSERT_GT(photo.size(), 100u) << "the plane's destruction left its photo";

  // The game-over screen again: the photo button opens the gallery, then the save button.
  write_text(d.path() + "/taps.txt", "20 down 0 206 428\n21 up 0 206 428\n40 down 0 626 906\n42 up 0 626 906\n");
  ASSERT_EQ(run_game("--headless --seed 1 --display 360x640 --start over --frames 60 --input '" + d.path() +
                         "/taps.txt' --data-dir '" + data + "'",
                     "XDG_PICTURES_DIR='" + pictures + "'"),
            0);
  std::vector<fs::path> saved;
  if (fs::is_directory(pictures))
    for (const auto& e : fs::directory_iterator(pictures)) saved.push_back(e.path());
  ASSERT_EQ(saved.size(), 1u) << "one press, one picture";
  EXPECT_EQ(saved[0].extension(), ".png");
  EXPECT_EQ(saved[0].filename().string().rfind("zorvane-", 0), 0u) << saved[0];
  EXPECT_EQ(bytes_of(saved[0].string()), photo) << "the photo of the run's last moment";
}

TEST(PhotosEndToEnd, AnAdvertReviveIsTakenWithTheHouseAdvertAndTheRunGoesOn) {
  TempDir d;
  const std::string data = d.path() + "/data", dump = d.path() + "/state.ini";
  // The free revive button, tapped now and then all through the run: it answers only
  // while the revive offer stands and an advert is ready.
  std::string taps;
  for (int f = 100; f < 2400; f += 10)
    taps += std::to_string(f) + " down 0 526 750\n" + std::to_string(f + 2) + " up 0 526 750\n";
  write_text(d.path() + "/taps.txt", taps);
  ASSERT_EQ(run_game("--headless --seed 7 --display 360x640 --start game --frames 2400 --input '" + d.path() +
                             "/taps.txt' --data-dir '" + data + "' --dump-state '" + dump + "'"),
            0);
  zv::IniFile state;
  state.load_file(dump);
  EXPECT_EQ(state.read_real("game", "re", -1), 1) << "the run was revived once";
  EXPECT_EQ(state.read_string("runtime", "room", ""), "room_over") << "the revived run went on to its end";
  EXPECT_EQ(state.read_real("game", "free_re", -1), 0) << "and the house advert settled the free revive";
  EXPECT_EQ(state.read_real("game", "reward", -1), 1) << "the next advert has loaded";
}
