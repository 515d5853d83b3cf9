#pragma once
// The command line of the zorvane executable.
#include <string>
#include <vector>

namespace zv {

struct ScreenshotRequest {
  long frame;
  std::string file;
};

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the window closes
  bool seed_given = false;
  unsigned long long seed = 0;
  std::string data_dir;
  std::string lang;  // CODE[_REGION]
  std::string now;   // "YYYY-MM-DD HH:MM:SS"
  int display_w = 0, display_h = 0;
  std::string input_file;
  std::string record_file;  // write the session as a replay
  std::string replay_file;  // play a replay back and check it
  std::vector<ScreenshotRequest> screenshots;
  std::string start;
  std::string dump_state;
  std::string visited;  // at exit, the screens and object types the session showed
  bool bench = false;
  bool autoplay = false;
  std::string sprite_sheet;
  std::string write_sounds;  // folder for every sound and track as WAV
  bool dev = false;
  bool help = false, version = false;
};

// Parses argv; on a mistake returns false with a one-line message in `error`.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);
const char* usage_text();

}  // namespace zv
