// The desktop settings file and the window's place: a round trip through a real (if
// invisible) window, damaged values, and a place off every display.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "platform/desktop_settings.h"
#include "platform/ini_file.h"
#include "platform/sdl_video.h"
#include "temp_dir.h"

using namespace zv;

namespace {

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned.
std::string write(const TempDir& d, const std::string& text) {
  std::string path = desktop_settings_path(d.path());
  std::ofstream(path) << text;
  return path;
}

}  // namespace

// The place is taken whole or not at all: one bad or absent number makes it unknown. The
// fullscreen flag is judged apart, so it survives a width of 9e9.
TEST(DesktopSettings, DamagedOrMissingValuesGiveTheDefaultPlace) {
  struct Case {
    const char* what;
    const char* text;
    bool known, fullscreen;
  } cases[] = {
      {"whole", "[window]\nx=40\ny=50\nwidth=400\nheight=700\nfullscreen=1\n", true, true},
      {"no height", "[window]\nx=40\ny=50\nwidth=400\n", false, false},
      {"a zero width", "[window]\nx=40\ny=50\nwidth=0\nheight=700\n", false, false},
      {"a size past any display", "[window]\nx=40\ny=50\nwidth=9e9\nheight=700\nfullscreen=1\n", false, true},
      {"words", "[window]\nx=left\ny=50\nwidth=400\nheight=700\n", false, false},
      {"binary junk", "\x01\x02[wind\n\xff=\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    DesktopSettings s = load_desktop_settings(write(d, c.text));
    EXPECT_EQ(s.window.known, c.known);
    EXPECT_EQ(s.window.fullscreen, c.fullscreen);
    if (c.known) { EXPECT_EQ(s.window.w, 400); }
  }
  // Nothing is written this time, so the settings file does not exist.
  TempDir d;
  EXPECT_FALSE(load_desktop_settings(desktop_settings_path(d.path())).window.known);
}

TEST(DesktopSettings, TheWindowReopensWhereItWasAndOtherKeysSurviveTheSave) {
  TempDir d;
  const std::string path = write(d, "[later]\nkept=1\n");
  VideoOptions first;
  // The fields are known, x, y, width, height and fullscreen, in that order.
  first.place = {true, 60, 70, 420, 760, false};
  {
    SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.open(first, &error)) << error;
    DesktopSettings s;
    // Read from the open window rather than copied from the options, so the saved numbers are what
    // SDL really gave.
    s.window = video.window_place();
    EXPECT_TRUE(s.window.known);
    EXPECT_EQ(s.window.w, 420);
    EXPECT_EQ(s.window.h, 760);
    // The window closes at the end of this block, and everything below works from the saved file.
    ASSERT_TRUE(save_desktop_settings(path, s));
  }
  DesktopSettings back = load_desktop_settings(path);
  EXPECT_EQ(back.window.x, 60);
  EXPECT_EQ(back.window.y, 70);
  EXPECT_EQ(back.window.w, 420);
  EXPECT_EQ(back.window.h, 760);
  IniFile ini;
  ini.load_file(path);
  EXPECT_EQ(ini.read_real("later", "kept", 0), 1);

  // Smaller than every control needs, and on a monitor no longer there.
  VideoOptions tiny;
  // A saved size is a wish with a floor: 100 by 100 has to grow to at least 360 by 640.
  tiny.place = {true, 10, 10, 100, 100, false};
  SdlVideo small;
  ASSERT_TRUE(small.open(tiny, nullptr));
  EXPECT_GE(small.window_place().w, 360);
  EXPECT_GE(small.window_place().h, 640);
  VideoOptions gone;
  gone.place = {true, 40000, 40000, 420, 760, false};
  SdlVideo lost;
  ASSERT_TRUE(lost.open(gone, nullptr));
  EXPECT_LT(lost.window_place().x, 40000) << "opens on a display, not where the old monitor was";
}

// A volume outside 0 to 100 is replaced by full and not moved to the nearest end: -1 gives 100,
// not 0. Each of the two is judged alone, so a bad music value leaves the effects at 20.
TEST(DesktopSettings, VolumesAreKeptAndDamagedOnesComeBackAtFull) {
  struct Case {
    const char* what;
    const char* text;
    int music, effects;
  } cases[] = {
      {"both", "[sound]\nmusic=35\neffects=0\n", 35, 0},
      {"none", "[window]\nfullscreen=1\n", 100, 100},
      {"past full", "[sound]\nmusic=101\neffects=100\n", 100, 100},
      {"below silence", "[sound]\nmusic=-1\neffects=20\n", 100, 20},
      {"words", "[sound]\nmusic=loud\neffects=nan\n", 100, 100},
      {"a fraction rounds", "[sound]\nmusic=33.6\n", 34, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    DesktopSettings s = load_desktop_settings(write(d, c.text));
    EXPECT_EQ(s.music_volume, c.music);
    EXPECT_EQ(s.effects_volume, c.effects);
  }
  TempDir d;
  // Starts with a key in the same section that saving writes to, so the save has to merge into
  // [sound] instead of replacing it.
  const std::string path = write(d, "[sound]\nbalance=3\n");
  DesktopSettings s;
  s.music_volume = 12;
  s.effects_volume = 88;
  ASSERT_TRUE(save_desktop_settings(path, s));
  DesktopSettings back = load_desktop_settings(path);
  EXPECT_EQ(back.music_volume, 12);
  EXPECT_EQ(back.effects_volume, 88);
  IniFile ini;
  ini.load_file(path);
  EXPECT_EQ(ini.read_real("sound", "balance", 0), 3) << "keys this version does not know stay";
}
