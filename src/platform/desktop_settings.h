#pragma once
// What a desktop player sets that the save file does not carry: the window's place and
// size, whether it was fullscreen, and the music and effects volumes. Kept in desktop.ini in the data folder, apart
// from plane.ini, whose keys other tools read. A missing or damaged file gives the
// defaults key by key.
#include <string>

namespace zv {

struct WindowPlace {
  bool known = false;  // false: the window opens centred at its default size
  int x = 0, y = 0, w = 0, h = 0;
  bool fullscreen = false;
};

constexpr int kFullVolume = 100;

struct DesktopSettings {
  WindowPlace window;
  int music_volume = kFullVolume;  // percent
  int effects_volume = kFullVolume;
};

std::string desktop_settings_path(const std::string& data_dir);
DesktopSettings load_desktop_settings(const std::string& path);
// Written whole through a temporary file; false when it could not be.
bool save_desktop_settings(const std::string& path, const DesktopSettings& s);

}  // namespace zv
