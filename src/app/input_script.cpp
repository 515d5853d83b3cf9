/*
 * Turns a text script of touches into events sorted by frame, then hands one frame's events at a
 * time to an InputTracker. load reads the file and passes its text to parse, which appends to
 * events and sorts; apply searches by halves and so depends on that order. A malformed line only
 * adds to problems and is skipped, so load can return true with problems not empty.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/file_read.h"

namespace zv {

bool InputScript::load(const std::string& path) {
  std::string text;
  // The size limit is applied while reading, so text handed to parse is at most kMaxBytes long.
  FileRead r = read_regular_file(path, kMaxBytes, text);
  if (r != FileRead::ok) {
    problems.push_back(std::string(describe(r)) + (r == FileRead::too_large ? " (over 64 MB)" : ""));
    return false;
  }
  parse(text);
  return true;
}

void InputScript::parse(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message is the line's
    // place in the file.
    ++n;
    // '\r' counts as blank here, so an empty line of a file with CRLF endings is skipped instead
    // of reported.
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream f(line);
    ScriptedTouch t{};
    std::string action, rest;
    // Reading one more word must fail, which rejects trailing text: "10 down 0 400 900" passes,
    // "10 down 0 400 900 x" does not.
    if (!(f >> t.frame >> action >> t.touch >> t.x >> t.y) || (f >> rest)) {
      problems.push_back("line " + std::to_string(n) + ": expected FRAME down|move|up TOUCH X Y");
      continue;
    }
    if (action == "down") t.action = TouchAction::down;
    else if (action == "move") t.action = TouchAction::move;
    else if (action == "up") t.action = TouchAction::up;
    else {
      problems.push_back("line " + std::to_string(n) + ": unknown action " + action);
      continue;
    }
    // Reached only when all five fields were read. The upper bound keeps a touch number below
    // kMaxTouches before it is stored for the tracker.
    if (t.frame < 0 || t.touch < 0 || t.touch >= kMaxTouches || !std::isfinite(t.x) || !std::isfinite(t.y)) {
      problems.push_back("line " + std::to_string(n) + ": frame, touch (0-4) or position out of range");
      continue;
    }
    events.push_back(t);
  }
  // The sort must be stable: a down and an up of one touch in the same frame have to reach the
  // tracker in the order they were written. A second parse merges its events with the earlier
  // ones, which stay first within a frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
}

void InputScript::apply(long frame, InputTracker& tracker) const {
  // Finds the first event at or after the frame. With events at 3, 5, 5 and 9, frame 5 starts at
  // the second and stops at the 9, while frame 4 lands on a 5 and feeds nothing. No position is
  // kept between calls, so frames may be asked for in any order.
  auto it = std::lower_bound(events.begin(), events.end(), frame,
                             [](const ScriptedTouch& e, long f) { return e.frame < f; });
  for (; it != events.end() && it->frame == frame; ++it) tracker.touch(it->action, it->touch, it->x, it->y);
}

}  // namespace zv
