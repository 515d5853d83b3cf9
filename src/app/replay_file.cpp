/*
 * Turns a Replay into line-based text and reads such text back, refusing whatever does not fit the
 * format. On the way out, replay_text writes the head, merges digests and events by frame, and
 * closes with the end line; a recorder can call the same piece functions itself and get the same
 * lines. On the way in, load_replay limits and reads the file, then parse_replay moves from header
 * to input to ended, and never back. The parse helpers accept a word only when all of it is used
 * up. Writers and parser share the key names and digest width, so the two sides must change
 * together.
 */
#include "app/replay_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/device_facts.h"
#include "platform/file_notifications.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/local_game_services.h"

namespace zv {

namespace {

// 67108864 bytes. The message in load_replay spells out 64 MB, so the two change together.
constexpr size_t kMaxBytes = 64u << 20;
// This also fits a 32-bit long, whose limit is 2147483647.
constexpr long kMaxFrames = 100000000;    // over five weeks at 30 frames a second
constexpr double kMaxCoordinate = 1e6;     // room units; touches lie near the 852 x 1136 room
constexpr double kLatestDate = 2958465.0;  // 9999-12-31

// Indexed by the Key value, so the order must follow the enum; the assertion below checks only the
// count. The names are written into recordings, so renaming one makes older files with that key
// unreadable, and a name must hold no space because lines are split into words.
const char* const kKeyNames[] = {"space", "plus", "escape", "f11", "left", "right", "up", "down", "enter", "pause", "bomb"};
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] == static_cast<int>(Key::count), "a name for every key");

std::string real_text(double v) { return format_real(v); }


// No flags at all gives "-" rather than an empty string, so the line keeps its number of words
// when it is split again.
std::string flags_text(bool held, bool pressed, bool released) {
  std::string s;
  if (held) s += 'h';
  if (pressed) s += 'p';
  if (released) s += 'r';
  return s.empty() ? "-" : s;
}

// Letters may come in any order, but each at most once: "hp" and "ph" both give held and pressed,
// while "hh" is refused.
bool parse_flags(const std::string& s, bool& held, bool& pressed, bool& released) {
  held = pressed = released = false;
  if (s == "-") return true;
  for (char c : s) {
    // An unknown letter also lands on held here, but the next line refuses it before the flag is
    // set.
    bool& f = c == 'h' ? held : c == 'p' ? pressed : c == 'r' ? released : held;
    if ((c != 'h' && c != 'p' && c != 'r') || f) return false;
    f = true;
  }
  return !s.empty();
}

// The whole word must be digits, with an optional minus: "12x" stops at the x and " 12" or "+12"
// does not start. When no number is read, out keeps the caller's value, so callers set it first.
bool parse_whole(const std::string& s, long lo, long hi, long& out) {
  const char* end = s.data() + s.size();
  auto res = std::from_chars(s.data(), end, out);
  return res.ec == std::errc() && res.ptr == end && out >= lo && out <= hi;
}

// strtod rather than from_chars, which not every C++ library has for reals.
bool parse_real(const std::string& s, double lo, double hi, double& out) {
  // The end pointer shows where reading stopped, so "1.5x" is refused. Words such as "nan" and
  // "inf", and overflow such as 1e999, do convert, and isfinite turns them away.
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && out >= lo && out <= hi;
}

// Exactly the 16 digits digest_text writes. That length always fits 64 bits, so a full-length hex
// word cannot overflow.
bool parse_hex(const std::string& s, uint64_t& out) {
  const char* end = s.data() + s.size();
  auto res = std::from_chars(s.data(), end, out, 16);
  return s.size() == 16 && res.ec == std::errc() && res.ptr == end;
}

// Runs of whitespace count as one gap, so this suits only lines whose values hold no spaces; save,
// file and now lines are cut from the raw line instead.
std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

}  // namespace

// The key must be a real one: Key::count would index past the table.
const char* key_name(Key k) { return kKeyNames[static_cast<int>(k)]; }

// parse_replay accepts file lines for these names only, and ends the name at the first space, so a
// name added here must not contain one.
const std::vector<std::string>& replayed_data_files() {
  // settings.ini chooses the services (adverts or none) and their identifiers;
  // desktop.ini holds the volumes the sliders start at.
  static const std::vector<std::string> names = {
      LocalGameServices::kAchievementsFile, LocalGameServices::kLeaderboardsFile, FileNotifications::kFile,
      "settings.ini", "desktop.ini"};
  return names;
}

// Sixteen digits plus the terminating zero make 17. Leading zeros are kept because parse_hex
// insists on the full width.
std::string digest_text(uint64_t digest) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
  return buf;
}

// An empty start becomes "-" and an empty language "en", so that each of these lines still has its
// second word.
std::string replay_head_text(const Replay& r) {
  std::string out = "zorvane-replay " + std::to_string(kReplayVersion) + "\n";
  out += "game " + r.game_version + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "start " + (r.start.empty() ? std::string("-") : r.start) + "\n";
  out += "lang " + (r.lang.empty() ? std::string("en") : r.lang) + "\n";
  out += "twelve-hour " + std::string(r.twelve_hour ? "1" : "0") + "\n";
  out += "dev " + std::string(r.dev ? "1" : "0") + "\n";
  out += "display " + std::to_string(r.display_w) + " " + std::to_string(r.display_h) + "\n";
  out += "now " + r.now + "\n";
  out += "clock-step " + real_text(r.clock_step) + "\n";
  // Each stored line must be free of newlines, or its remainder would be read back as a separate
  // line. A data file with an empty line list leaves no trace in the text.
  for (const std::string& l : r.save_lines) out += "save " + l + "\n";
  for (const ReplayDataFile& f : r.data_files)
    for (const std::string& l : f.lines) out += "file " + f.name + " " + l + "\n";
  return out;
}

// For a key event, index must be a valid Key value, since it picks the name without a check. Each
// case writes its words in the order parse_replay expects them.
std::string replay_event_line(const ReplayEvent& e) {
  const std::string f = std::to_string(e.frame);
  switch (e.kind) {
    case ReplayEventKind::touch:
      return "t " + f + " " + std::to_string(e.index) + " " + flags_text(e.touch.held, e.touch.pressed, e.touch.released) +
             " " + real_text(e.touch.x) + " " + real_text(e.touch.y) + "\n";
    case ReplayEventKind::key:
      return "k " + f + " " + kKeyNames[e.index] + " " + flags_text(e.touch.held, e.touch.pressed, e.touch.released) +
             "\n";
    case ReplayEventKind::stick: return "s " + f + " " + real_text(e.stick_x) + " " + real_text(e.stick_y) + "\n";
    case ReplayEventKind::focus_lost: return "l " + f + "\n";
    case ReplayEventKind::focus: return "f " + f + "\n";
    case ReplayEventKind::resize: return "r " + f + " " + std::to_string(e.index) + " " + std::to_string(e.h) + "\n";
    case ReplayEventKind::clock: return "c " + f + " " + real_text(e.clock) + "\n";
  }
  return {};
}

std::string replay_digest_line(const ReplayDigest& d) {
  return "d " + std::to_string(d.frame) + " " + digest_text(d.digest) + "\n";
}

// A null digest is written as "-", which is how a recording of no frames ends: "end 0 -".
std::string replay_end_line(long frames, const uint64_t* final_digest) {
  return "end " + std::to_string(frames) + " " + (final_digest ? digest_text(*final_digest) : std::string("-")) + "\n";
}

// Relies on events and digests each being in frame order already; it merges the two lists but does
// not sort them.
std::string replay_text(const Replay& r) {
  std::string out = replay_head_text(r);
  size_t d = 0;
  // The comparison is strict because a digest describes the state after its frame. With events at
  // 29 and 40 and a digest at 29, the output is event 29, digest 29, event 40.
  auto digests_before = [&](long frame) {
    for (; d < r.digests.size() && r.digests[d].frame < frame; ++d) out += replay_digest_line(r.digests[d]);
  };
  for (const ReplayEvent& e : r.events) {
    digests_before(e.frame);
    out += replay_event_line(e);
  }
  // The final digest stands on the end line, not as a digest line of its own.
  const bool final_digest = !r.digests.empty() && r.digests.back().frame == r.frames - 1;
  const size_t periodic = r.digests.size() - (final_digest ? 1 : 0);
  for (; d < periodic; ++d) out += replay_digest_line(r.digests[d]);
  out += replay_end_line(r.frames, final_digest ? &r.digests.back().digest : nullptr);
  return out;
}

// On failure out may be half filled, so it is usable only when this returns true.
bool parse_replay(const std::string& text, Replay& out, std::string& error) {
  out = Replay{};
  std::istringstream lines(text);
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& why) {
    error = n > 0 ? "line " + std::to_string(n) + ": " + why : why;
    return false;
  };
  // The line must match exactly, without even a trailing space. Version 1 takes the same path as
  // the current one, since it merely lacks file lines.
  if (!std::getline(lines, line) || (line != "zorvane-replay " + std::to_string(kReplayVersion) && line != "zorvane-replay 1")) {
    n = 1;
    if (line.rfind("zorvane-replay ", 0) == 0)
      return fail("replay format version " + line.substr(15) + ", this game reads version " +
                  std::to_string(kReplayVersion));
    return fail("not a zorvane replay");
  }
  n = 1;
  constexpr int kHeaderLines = 9;
  // Marks which header lines were seen. They may come in any order, but each exactly once; the
  // positions in header_names match the case numbers in the switch below.
  bool header[kHeaderLines] = {};
  const char* const header_names[kHeaderLines] = {"game",    "seed", "start", "lang",      "twelve-hour",
                                                  "display", "now",  "dev",   "clock-step"};
  bool in_body = false, ended = false;
  long last_frame = 0;
  while (std::getline(lines, line)) {
    ++n;
    if (ended) return fail("text after the end line");
    // Save and file lines are handled before the split into words, so spaces inside their values
    // survive.
    if (line.rfind("save ", 0) == 0) {
      if (in_body) return fail("a save line after the first frame's input");
      out.save_lines.push_back(line.substr(5));
      continue;
    }
    if (line.rfind("file ", 0) == 0) {
      if (in_body) return fail("a file line after the first frame's input");
      // Searching from 5 skips "file " itself. For "file desktop.ini a=1" the gap is at 16, so the
      // name is the 11 characters before it and the rest is "a=1".
      const size_t gap = line.find(' ', 5);
      const std::string name = line.substr(5, gap == std::string::npos ? std::string::npos : gap - 5);
      const auto& known = replayed_data_files();
      if (std::find(known.begin(), known.end(), name) == known.end())
        return fail("a file line for \"" + name.substr(0, 40) + "\", which is no file of the data folder a replay restores");
      // A new name opens a new entry. If that name already has an earlier entry, its lines were
      // interrupted by another file's, and the replay is refused.
      if (out.data_files.empty() || out.data_files.back().name != name) {
        for (const ReplayDataFile& f : out.data_files)
          if (f.name == name) return fail("the lines of " + name + " are not together");
        out.data_files.push_back({name, {}});
      }
      out.data_files.back().lines.push_back(gap == std::string::npos ? std::string() : line.substr(gap + 1));
      continue;
    }
    std::vector<std::string> w = words_of(line);
    if (w.empty()) return fail("an empty line");
    const std::string& kind = w[0];
    int h = -1;
    for (int i = 0; i < kHeaderLines; ++i)
      if (kind == header_names[i]) h = i;
    if (h >= 0) {
      if (in_body) return fail(kind + " after the first frame's input");
      if (header[h]) return fail(kind + " given twice");
      header[h] = true;
      long a = 0, b = 0;
      bool ok = true;
      switch (h) {
        case 0: ok = w.size() == 2; if (ok) out.game_version = w[1]; break;
        case 1: {
          const std::string& s = w.size() == 2 ? w[1] : "";
          // Read straight into the unsigned 64-bit seed, as parse_whole's long could not hold the
          // full range. A minus sign is refused.
          auto res = std::from_chars(s.data(), s.data() + s.size(), out.seed);
          ok = !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
          break;
        }
        case 2: ok = w.size() == 2; if (ok) out.start = w[1] == "-" ? "" : w[1]; break;
        case 3: ok = w.size() == 2 && is_locale_code(w[1]); if (ok) out.lang = w[1]; break;
        case 4: ok = w.size() == 2 && parse_whole(w[1], 0, 1, a); out.twelve_hour = a == 1; break;
        case 5:
          ok = w.size() == 3 && parse_whole(w[1], 1, 4096, a) && parse_whole(w[2], 1, 4096, b);
          out.display_w = static_cast<int>(a);
          out.display_h = static_cast<int>(b);
          break;
        case 6: {
          double ole;
          // The date and time are separated by a space, so the value is taken from the raw line
          // after "now ".
          out.now = line.size() > 4 ? line.substr(4) : "";
          ok = parse_date_time(out.now, ole);
          break;
        }
        case 7: ok = w.size() == 2 && parse_whole(w[1], 0, 1, a); out.dev = a == 1; break;
        case 8: ok = w.size() == 2 && parse_real(w[1], 1e-6, 60, out.clock_step); break;
      }
      if (!ok) return fail("a bad " + kind + " line");
      continue;
    }
    // The first line that is no header, save or file line ends the header, so all nine entries
    // must be there by now.
    for (int i = 0; i < kHeaderLines; ++i)
      if (!header[i]) return fail(std::string("the ") + header_names[i] + " line is missing before the input");
    in_body = true;
    // Checked before the frame number so that a misspelt kind is reported as such, not as a bad
    // frame.
    if (kind != "t" && kind != "k" && kind != "s" && kind != "l" && kind != "f" && kind != "r" && kind != "c" && kind != "d" && kind != "end")
      return fail("unknown line \"" + line.substr(0, 40) + "\"");
    long frame = 0;
    if (w.size() < 2 || !parse_whole(w[1], 0, kMaxFrames, frame)) return fail("a bad frame number");
    // Equal frames are fine, as one frame can have several events and a digest. The end line
    // passes here too, although its number is a count, one more than the last frame.
    if (frame < last_frame) return fail("frame " + w[1] + " comes after frame " + std::to_string(last_frame));
    last_frame = frame;
    ReplayEvent e;
    e.frame = frame;
    long a = 0, b = 0;
    if (kind == "t") {
      e.kind = ReplayEventKind::touch;
      // ReplayPlayer uses the touch number as an array index without checking it, so this range is
      // what keeps it in bounds.
      if (w.size() != 6 || !parse_whole(w[2], 0, kMaxTouches - 1, a) ||
          !parse_flags(w[3], e.touch.held, e.touch.pressed, e.touch.released) ||
          !parse_real(w[4], -kMaxCoordinate, kMaxCoordinate, e.touch.x) ||
          !parse_real(w[5], -kMaxCoordinate, kMaxCoordinate, e.touch.y))
        return fail("expected t FRAME TOUCH(0-4) FLAGS X Y");
      e.index = static_cast<int>(a);
    } else if (kind == "k") {
      e.kind = ReplayEventKind::key;
      // Stays -1 for an unknown name or a wrong word count, and the test after the loop then stops
      // before it reads w[3].
      e.index = -1;
      for (int k = 0; k < static_cast<int>(Key::count); ++k)
        if (w.size() == 4 && w[2] == kKeyNames[k]) e.index = k;
      if (e.index < 0 || !parse_flags(w[3], e.touch.held, e.touch.pressed, e.touch.released))
        return fail("expected k FRAME KEY FLAGS");
    } else if (kind == "s") {
      e.kind = ReplayEventKind::stick;
      if (w.size() != 4 || !parse_real(w[2], -1, 1, e.stick_x) || !parse_real(w[3], -1, 1, e.stick_y))
        return fail("expected s FRAME X Y, each -1 to 1");
    } else if (kind == "l") {
      e.kind = ReplayEventKind::focus_lost;
      if (w.size() != 2) return fail("expected l FRAME");
    } else if (kind == "f") {
      e.kind = ReplayEventKind::focus;
      if (w.size() != 2) return fail("expected f FRAME");
    } else if (kind == "r") {
      e.kind = ReplayEventKind::resize;
      if (w.size() != 4 || !parse_whole(w[2], 1, 4096, a) || !parse_whole(w[3], 1, 4096, b))
        return fail("expected r FRAME WIDTH HEIGHT, each 1 to 4096");
      e.index = static_cast<int>(a);
      e.h = static_cast<int>(b);
    } else if (kind == "c") {
      e.kind = ReplayEventKind::clock;
      if (w.size() != 3 || !parse_real(w[2], 0, kLatestDate, e.clock)) return fail("expected c FRAME DATE");
    } else if (kind == "d" || kind == "end") {
      uint64_t digest = 0;
      // Only the end line may go without a digest; a d line must carry one.
      bool none = kind == "end" && w.size() == 3 && w[2] == "-";
      if (w.size() != 3 || (!none && !parse_hex(w[2], digest))) return fail("expected " + kind + " FRAME DIGEST");
      if (kind == "end") {
        out.frames = frame;
        if (!none) {
          // The final digest belongs to the frame before the count: "end 60" with a digest stores
          // it for frame 59. With no frames there is none to attach it to.
          if (frame == 0) return fail("a digest for a replay of no frames");
          out.digests.push_back({frame - 1, digest});
        }
        ended = true;
      } else {
        if (!out.digests.empty() && frame <= out.digests.back().frame) return fail("two digests for one frame");
        out.digests.push_back({frame, digest});
      }
      continue;
    } else {
      return fail("unknown line \"" + line.substr(0, 40) + "\"");
    }
    out.events.push_back(e);
  }
  if (!ended) return fail("the replay ends without its end line (cut short?)");
  // The frame count is known only from the end line, so this waits until now. An event at frame 60
  // followed by "end 60" passes the order check above but is refused here, as the last frame is
  // 59.
  for (const ReplayEvent& e : out.events)
    if (e.frame >= out.frames) return fail("input at frame " + std::to_string(e.frame) + " after the last frame");
  for (const ReplayDigest& d : out.digests)
    if (d.frame >= out.frames) return fail("a digest at frame " + std::to_string(d.frame) + " after the last frame");
  error.clear();
  return true;
}

// When reading fails, out is left as it was and the message has no line number; once parsing
// starts, parse_replay resets out.
bool load_replay(const std::string& path, Replay& out, std::string& error) {
  std::string text;
  FileRead r = read_regular_file(path, kMaxBytes, text);
  if (r != FileRead::ok) {
    error = std::string(describe(r)) + (r == FileRead::too_large ? " (over 64 MB)" : "");
    return false;
  }
  // The strtod check works on C strings, which a zero byte would cut short, so such text never
  // reaches the parser.
  if (text.find('\0') != std::string::npos) {
    error = "not a zorvane replay (binary data)";
    return false;
  }
  return parse_replay(text, out, error);
}

}  // namespace zv
