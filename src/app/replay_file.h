#pragma once
// A recorded session as text: how it started, what reached the simulation each frame,
// and a digest of the game state every 30 frames. One item per line:
//
//   zorvane-replay 1              format and its version, always the first line
//   game 0.1.0                    the game's version that recorded it
//   seed 123  start home  lang en_US  twelve-hour 0  dev 0  display 720 1280
//   now 2026-12-26 08:00:00       the device clock at frame 0
//   clock-step 0.0333333333333    seconds the clock moves per frame
//   save KEY=VALUE ...            plane.ini as it was at launch, one line each
//   file NAME LINE                another file of the data folder that the game reads
//                                 (leaderboards, achievements, reminders, settings,
//                                 desktop.ini), one line each, as it was at launch
//   t FRAME I FLAGS X Y           touch I changed (FLAGS: h held, p pressed, r released, - none)
//   k FRAME KEY FLAGS             a key changed
//   s FRAME X Y                   the controller's stick moved
//   l FRAME                       the window lost the focus before this frame
//   f FRAME                       the window came back from the background
//   r FRAME W H                   the display changed size
//   c FRAME OLE                   the clock was set (it had drifted from the steps)
//   d FRAME HEX                   the state digest after that frame
//   end FRAMES HEX                how many frames ran, and the final digest
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input.h"

namespace zv {

constexpr int kReplayVersion = 2;  // 2 added the file lines; version 1 files still play
constexpr long kDigestEvery = 30;

enum class ReplayEventKind { touch, key, stick, focus_lost, focus, resize, clock };

struct ReplayEvent {
  long frame = 0;
  ReplayEventKind kind = ReplayEventKind::touch;
  int index = 0;            // touch index, key, or display width
  int h = 0;                // display height
  TouchPoint touch;         // x, y and flags of a touch; flags of a key in held/pressed/released
  double clock = 0;         // OLE date-time for a clock event
  double stick_x = 0, stick_y = 0;
};

struct ReplayDigest {
  long frame;
  uint64_t digest;
};

struct ReplayDataFile {
  std::string name;  // one of replayed_data_files()
  std::vector<std::string> lines;
};

struct Replay {
  std::string game_version;
  uint64_t seed = 0;
  std::string start;  // as --start takes it; empty for the boot screen
  std::string lang;
  bool twelve_hour = false;
  bool dev = false;  // the developer keys, which change the rules
  int display_w = 720, display_h = 1280;
  std::string now;  // "YYYY-MM-DD HH:MM:SS"
  double clock_step = 1.0 / 30;
  std::vector<std::string> save_lines;
  std::vector<ReplayDataFile> data_files;
  std::vector<ReplayEvent> events;  // in frame order
  std::vector<ReplayDigest> digests;  // in frame order, the final one included
  long frames = 0;
};

std::string replay_text(const Replay& r);
// The pieces of replay_text, in file order, for a recorder that writes as it goes: the
// head runs through the file lines; events and digests follow in frame order.
std::string replay_head_text(const Replay& r);
std::string replay_event_line(const ReplayEvent& e);
std::string replay_digest_line(const ReplayDigest& d);
std::string replay_end_line(long frames, const uint64_t* final_digest);
// A digest as the file writes it: 16 hex digits.
std::string digest_text(uint64_t digest);
// Strict: a file that is not a whole replay of this version is refused with the line
// and the reason in `error`.
bool parse_replay(const std::string& text, Replay& out, std::string& error);
bool load_replay(const std::string& path, Replay& out, std::string& error);

const char* key_name(Key k);

// The files of the data folder besides plane.ini whose contents change what a session
// does, by name; a replay names no other, so playing one writes nowhere else.
const std::vector<std::string>& replayed_data_files();

}  // namespace zv
