#pragma once
// Scripted touches for headless runs: "FRAME down|move|up TOUCH X Y" per line, in
// room units. Blank lines and lines starting with '#' are ignored.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/input.h"

namespace zv {

struct ScriptedTouch {
  long frame;
  TouchAction action;
  int touch;
  double x, y;
};

struct InputScript {
  static constexpr size_t kMaxBytes = 64u << 20;  // hours of scripted play

  std::vector<ScriptedTouch> events;  // sorted by frame, file order within a frame
  std::vector<std::string> problems;  // "line N: why" for lines that were skipped

  // False, with the reason in `problems`, when the file is missing, not a regular
  // file or too large.
  bool load(const std::string& path);
  void parse(const std::string& text);
  // Feeds the events of `frame` to the tracker.
  void apply(long frame, InputTracker& tracker) const;
};

}  // namespace zv
