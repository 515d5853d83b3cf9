/*
 * Turns the command line into an Options in one pass, then checks the rules that tie several
 * options together. Options that take a value pull the next argument through a small lambda, and
 * numbers go through to_long, which accepts only a complete decimal number. The first mistake ends
 * the parse with its message, and the Options may by then be partly filled, so it is to be used
 * only after a true return. A repeated option replaces its earlier value, except --screenshot,
 * which adds to a list.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>

#include "platform/sdl_video.h"

namespace zv {

namespace {

// Accepts the text only if strtol consumes it to the end: "12" gives 12, while "12x" stops at the
// x and is refused. Leading blanks and a sign pass, so callers that want no negatives test for
// them. On failure out keeps its old value.
bool to_long(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an error left by an earlier call would
  // otherwise refuse a good number.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// Splits at the first 'x': "720x1280" gives 720 and 1280. "720x" fails on its empty second half
// and "1x2x3" on "2x3". w and h change only when both sides pass, so a refused size leaves them as
// they were.
bool parse_size(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  long a, b;
  // The order matters: the missing 'x' is ruled out before x is used to cut the text, and both
  // numbers are set before the next line reads them.
  if (x == std::string::npos || !to_long(s.substr(0, x), a) || !to_long(s.substr(x + 1), b)) return false;
  // Checked while still long, so the casts to int below cannot lose digits of a huge number.
  if (a <= 0 || b <= 0 || a > VideoOptions::kMaxSide || b > VideoOptions::kMaxSide) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

// Returns a string literal, which the caller must not free. Its figures are plain text: the
// display limit is enforced through VideoOptions::kMaxSide in parse_size, so a change there must
// be carried over here and to the --display message.
const char* usage_text() {
  return "usage: zorvane [options]\n"
         "  --headless              no window and no audio device; frames run as fast as possible\n"
         "  --frames N              quit after N frames\n"
         "  --seed N                seed of the game's random numbers\n"
         "  --data-dir DIR          folder of plane.ini, screenshots and the service stand-ins' files;\n"
         "                          without it the player's own (give scripted runs a throwaway one)\n"
         "  --lang CODE[_REGION]    the operating system's language and region, e.g. en, ja, zh_TW\n"
         "  --now \"YYYY-MM-DD HH:MM:SS\"  local date-time at start (headless: +1/30 s a frame)\n"
         "  --display WxH           display size in pixels, at most 4096 a side (headless default 720x1280)\n"
         "  --input FILE            scripted touches: \"FRAME down|move|up TOUCH X Y\" per line, X and Y\n"
         "                          in room units (the screen is 852 x 1136, the playfield x 106..746)\n"
         "  --record FILE           write the session as a replay (every session is also kept as\n"
         "                          last_run in the data folder when it reaches a game over)\n"
         "  --replay FILE           play a replay back (headless: as fast as possible) and report the\n"
         "                          first frame whose state differs; exit 0 matched, 3 differs,\n"
         "                          1 refused, 4 stopped before its end\n"
         "  --screenshot FRAME:FILE save the rendered frame FRAME (counted from 0, below --frames) as PNG\n"
         "                          (repeatable); a screenshot that cannot be written ends with exit 1\n"
         "  --start SCREEN          home, game, bsmd, over, shop, garage, levels or tutorial;\n"
         "                          boss:B:L opens a run at level L (0..30) meeting boss B (1..8) at once\n"
         "  --dump-state FILE       at exit write the game state, screen and live instances as INI\n"
         "  --visited FILE          at exit write the screens and object types the session had live\n"
         "  --bench                 at exit print per-frame cost of logic and drawing\n"
         "  --autoplay              a built-in pilot steers the plane\n"
         "  --sprite-sheet FILE     write every sprite, labelled, into one PNG and exit\n"
         "  --write-sounds DIR      write every sound and music track as WAV into DIR and exit\n"
         "  --dev                   enable the developer keys\n"
         "  --help, --version\n";
}

// --help and --version only set a flag and the pass goes on, so a mistake elsewhere on the line
// still makes the parse fail.
bool parse_options(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves i onto it, so the loop's own step goes
    // past it. Whatever follows is taken, even if it starts with a dash: "--frames -5" gets as far
    // as the number check and its message. The reference a was bound before i moved and still
    // names the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      // The comma expression sets the message and yields false in one statement. Negatives are
      // refused because -1 in frames stands for no limit; 0 is allowed and means no frames at all.
      if (!to_long(v, o.frames) || o.frames < 0) return error = "--frames wants a whole number, not " + v, false;
    } else if (a == "--seed") {
      // Read as a signed long, so the largest seed that can be given is the largest long, although
      // the field is unsigned.
      long s;
      if (!value(v)) return false;
      if (!to_long(v, s) || s < 0) return error = "--seed wants a whole number, not " + v, false;
      o.seed = static_cast<unsigned long long>(s);
      // Tells an explicit --seed 0 from no seed, since the field is 0 in both cases.
      o.seed_given = true;
    } else if (a == "--data-dir") {
      // An empty folder name would mean the player's real save, say from an unset variable.
      if (!value(o.data_dir)) return false;
      if (o.data_dir.empty()) return error = "--data-dir wants a folder, not an empty name", false;
    } else if (a == "--lang") {
      if (!value(o.lang)) return false;
    } else if (a == "--now") {
      if (!value(o.now)) return false;
      if (o.now.empty()) return error = "--now wants \"YYYY-MM-DD HH:MM:SS\", not an empty text", false;
    } else if (a == "--display") {
      if (!value(v)) return false;
      if (!parse_size(v, o.display_w, o.display_h)) return error = "--display wants WIDTHxHEIGHT, each side 1 to 4096, not " + v, false;
    } else if (a == "--input") {
      if (!value(o.input_file)) return false;
      if (o.input_file.empty()) return error = "--input wants a file, not an empty name", false;
    } else if (a == "--record" || a == "--replay") {
      // Both options share the checks below; the reference picks which field receives the name.
      std::string& file = a == "--record" ? o.record_file : o.replay_file;
      if (!value(file)) return false;
      if (file.empty()) return error = a + " wants a file, not an empty name", false;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      // Only the first colon separates, so the file name may hold more of them: "120:out/a:b.png"
      // is frame 120 and file "out/a:b.png". A colon at the very end leaves no name and is
      // refused.
      size_t c = v.find(':');
      long f;
      if (c == std::string::npos || !to_long(v.substr(0, c), f) || f < 0 || c + 1 >= v.size())
        return error = "--screenshot wants FRAME:FILE, not " + v, false;
      o.screenshots.push_back({f, v.substr(c + 1)});
    } else if (a == "--start") {
      // Kept as typed; the screen name is not checked in this function, so a true return says
      // nothing about whether it exists.
      if (!value(o.start)) return false;
    } else if (a == "--dump-state") {
      if (!value(o.dump_state)) return false;
    } else if (a == "--visited") {
      if (!value(o.visited)) return false;
    } else if (a == "--bench") {
      o.bench = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--sprite-sheet") {
      if (!value(o.sprite_sheet)) return false;
    } else if (a == "--write-sounds") {
      if (!value(o.write_sounds)) return false;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      error = "unknown option " + a + " (see --help)";
      return false;
    }
  }
  // Tested after the loop so that the order of the options on the command line makes no
  // difference.
  if (!o.replay_file.empty() && (o.autoplay || !o.input_file.empty() || !o.record_file.empty()))
    return error = "--replay plays the recorded input; it does not take --autoplay, --input or --record", false;
  // Waits until --frames is final, as it may come after --screenshot. Frames count from 0, so
  // --frames 100 allows 99 and refuses 100, and --frames 0 refuses every screenshot. With the
  // default of -1 there is no last frame to compare with.
  for (const ScreenshotRequest& s : o.screenshots)
    if (o.frames >= 0 && s.frame >= o.frames)
      return error = "--screenshot " + std::to_string(s.frame) + ":" + s.file + " is past the last frame (--frames " +
                     std::to_string(o.frames) +
                     (o.frames == 0 ? " runs none" : " runs frames 0 to " + std::to_string(o.frames - 1)) + ")",
             false;
  return true;
}

}  // namespace zv
