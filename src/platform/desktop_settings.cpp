#include "platform/desktop_settings.h"

#include <cmath>

#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {

constexpr const char* kWindow = "window";
constexpr const char* kSound = "sound";
// Far past any real desktop: a value beyond it is damage, not a place.
constexpr double kMaxCoordinate = 1 << 16;

bool read_int(const IniFile& ini, const char* key, double lo, int& out) {
  double v = ini.read_real(kWindow, key, std::nan(""));
  if (!(v >= lo && v <= kMaxCoordinate)) return false;
  out = static_cast<int>(v);
  return true;
}

// A volume that is not a percent is damage: the sound comes back at full volume.
int read_volume(const IniFile& ini, const char* key) {
  double v = ini.read_real(kSound, key, std::nan(""));
  if (!(v >= 0 && v <= kFullVolume)) return kFullVolume;
  return static_cast<int>(std::lround(v));
}

}  // namespace

std::string desktop_settings_path(const std::string& data_dir) { return join_path(data_dir, "desktop.ini"); }

DesktopSettings load_desktop_settings(const std::string& path) {
  DesktopSettings s;
  IniFile ini;
  if (!ini.load_file(path)) return s;
  WindowPlace p;
  p.known = read_int(ini, "x", -kMaxCoordinate, p.x) && read_int(ini, "y", -kMaxCoordinate, p.y) &&
            read_int(ini, "width", 1, p.w) && read_int(ini, "height", 1, p.h);
  p.fullscreen = ini.read_real(kWindow, "fullscreen", 0) == 1;
  if (p.known) s.window = p;
  else s.window.fullscreen = p.fullscreen;
  s.music_volume = read_volume(ini, "music");
  s.effects_volume = read_volume(ini, "effects");
  return s;
}

bool save_desktop_settings(const std::string& path, const DesktopSettings& s) {
  IniFile ini;
  ini.load_file(path);  // keys this version does not know are kept
  const WindowPlace& p = s.window;
  if (p.known) {
    ini.write_real(kWindow, "x", p.x);
    ini.write_real(kWindow, "y", p.y);
    ini.write_real(kWindow, "width", p.w);
    ini.write_real(kWindow, "height", p.h);
  }
  ini.write_real(kWindow, "fullscreen", p.fullscreen ? 1 : 0);
  ini.write_real(kSound, "music", s.music_volume);
  ini.write_real(kSound, "effects", s.effects_volume);
  return ini.save_file(path);
}

}  // namespace zv
