/*
 * Records a session as text and feeds a parsed one back, both storing input as changes from the
 * frame before. The recorder compares each input frame with the last one and appends lines for the
 * differences; the player keeps a running input state and applies those changes to it. Both start
 * from a default InputFrame, which is why the first frame needs no full dump. Frames must be
 * passed in rising order: on each, the recorder takes its events before frame_done, and the player
 * gives out events_for before check compares the resulting state.
 */
#include "app/replay_session.h"

#include <cstdio>
#include <fstream>

namespace zv {

namespace {

// Coordinates are compared exactly, so even the smallest movement is recorded and playback gets
// the same values.
bool same(const TouchPoint& a, const TouchPoint& b) {
  return a.held == b.held && a.pressed == b.pressed && a.released == b.released && a.x == b.x && a.y == b.y;
}

bool same(const KeyState& a, const KeyState& b) {
  return a.held == b.held && a.pressed == b.pressed && a.released == b.released;
}

}  // namespace

// A key that is "hp" at frame 10 and "h" from 11 to 39 costs two lines, at 10 and 11; the player
// holds the state in between.
void ReplayRecorder::input(long frame, const InputFrame& in) {
  // A frame's input comes before its digest, so the last digest line is always still
  // in the buffer when finished() needs to move it to the end line.
  if (body_.size() > kBufferBytes) spill();
  for (int i = 0; i < kMaxTouches; ++i) {
    if (same(in.touch(i), last_.touch(i))) continue;
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::touch;
    e.index = i;
    e.touch = in.touch(i);
    add(e);
  }
  for (int k = 0; k < static_cast<int>(Key::count); ++k) {
    const KeyState& s = in.key(static_cast<Key>(k));
    if (same(s, last_.key(static_cast<Key>(k)))) continue;
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::key;
    e.index = k;
    e.touch.held = s.held;
    e.touch.pressed = s.pressed;
    e.touch.released = s.released;
    add(e);
  }
  if (in.stick_x != last_.stick_x || in.stick_y != last_.stick_y) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::stick;
    e.stick_x = in.stick_x;
    e.stick_y = in.stick_y;
    add(e);
  }
  // Written on each frame that has it rather than on change, because the player clears this flag
  // at the start of every frame.
  if (in.focus_lost) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::focus_lost;
    add(e);
  }
  last_ = in;
}

void ReplayRecorder::focus_returned(long frame) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::focus;
  add(e);
}

void ReplayRecorder::resized(long frame, int w, int h) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::resize;
  e.index = w;
  e.h = h;
  add(e);
}

void ReplayRecorder::clock_set(long frame, double ole) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::clock;
  e.clock = ole;
  add(e);
}

void ReplayRecorder::frame_done(long frame, uint64_t digest) {
  // Keeps frames 29, 59, 89 and so on, each the last of a block of 30.
  if (frame % kDigestEvery != kDigestEvery - 1) return;
  last_digest_ = {frame, digest};
  body_ += replay_digest_line(last_digest_);
}

// Changes nothing in the recorder, so it can be called midway. It must run before the destructor,
// which deletes the spill file it reads.
std::string ReplayRecorder::finished(long frames, uint64_t final_digest) const {
  std::string out = head_ + spilled_text() + body_;
  // The final digest stands on the end line, not as a digest line of its own.
  if (frames > 0 && last_digest_.frame == frames - 1) {
    const std::string line = replay_digest_line(last_digest_);
    if (out.size() >= line.size() && out.compare(out.size() - line.size(), line.size(), line) == 0)
      out.resize(out.size() - line.size());
  }
  out += replay_end_line(frames, frames > 0 ? &final_digest : nullptr);
  return out;
}

ReplayRecorder::ReplayRecorder(const Replay& header, std::string spill_path)
    : head_(replay_head_text(header)), spill_path_(std::move(spill_path)) {}

ReplayRecorder::~ReplayRecorder() {
  // Removed only if this recorder wrote to it, so a file already at that path survives a session
  // that never spilled.
  if (spilled_bytes_ > 0) std::remove(spill_path_.c_str());
}

void ReplayRecorder::add(const ReplayEvent& e) { body_ += replay_event_line(e); }

void ReplayRecorder::spill() {
  if (spill_path_.empty()) return;
  // The first spill truncates whatever an earlier session left there; later ones append.
  std::FILE* f = std::fopen(spill_path_.c_str(), spilled_bytes_ > 0 ? "ab" : "wb");
  bool written = f && std::fwrite(body_.data(), 1, body_.size(), f) == body_.size();
  // Buffered bytes may fail to reach the disk only at closing, so a failed close counts as a
  // failed write.
  if (f && std::fclose(f) != 0) written = false;
  if (written) {
    spilled_bytes_ += body_.size();
    body_.clear();
    body_.shrink_to_fit();
    return;
  }
  // A full disk or a folder gone: the recording stays in memory from here on, taking back
  // what the file held before the failed append.
  body_.insert(0, spilled_text());
  std::remove(spill_path_.c_str());
  spill_path_.clear();
  spilled_bytes_ = 0;
}

std::string ReplayRecorder::spilled_text() const {
  std::string text;
  if (spilled_bytes_ == 0) return text;
  // Binary here and in spill, so that the byte count matches the file without newline translation.
  std::ifstream in(spill_path_, std::ios::binary);
  text.resize(spilled_bytes_);
  in.read(&text[0], static_cast<std::streamsize>(spilled_bytes_));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// Touches, keys and the stick keep their values until a later event changes them; the other flags
// last for one call. If a frame has two resizes or clock events, the last one wins.
ReplayPlayer::FrameEvents ReplayPlayer::events_for(long frame) {
  FrameEvents out;
  const auto& ev = replay_.events;
  state_.focus_lost = false;  // a flag of one frame
  for (; next_event_ < ev.size() && ev[next_event_].frame <= frame; ++next_event_) {
    const ReplayEvent& e = ev[next_event_];
    switch (e.kind) {
      case ReplayEventKind::touch: state_.touches[static_cast<size_t>(e.index)] = e.touch; break;
      case ReplayEventKind::key: {
        KeyState& k = state_.keys[static_cast<size_t>(e.index)];
        k.held = e.touch.held;
        k.pressed = e.touch.pressed;
        k.released = e.touch.released;
        break;
      }
      case ReplayEventKind::stick:
        state_.stick_x = e.stick_x;
        state_.stick_y = e.stick_y;
        break;
      case ReplayEventKind::focus_lost: state_.focus_lost = true; break;
      case ReplayEventKind::focus: out.focus_returned = true; break;
      case ReplayEventKind::resize:
        out.resized = true;
        out.w = e.index;
        out.h = e.h;
        break;
      case ReplayEventKind::clock:
        out.clock_set = true;
        out.clock = e.clock;
        break;
    }
  }
  out.input = state_;
  return out;
}

// A frame without a recorded digest passes as true. Digests of skipped frames are stepped over
// without being compared.
bool ReplayPlayer::check(long frame, uint64_t digest, std::string& message) {
  const auto& d = replay_.digests;
  while (next_digest_ < d.size() && d[next_digest_].frame < frame) ++next_digest_;
  if (next_digest_ >= d.size() || d[next_digest_].frame != frame) return true;
  // The position and last_matched_ stay put on a mismatch, so the report can name the last frame
  // that still agreed.
  if (d[next_digest_].digest != digest) {
    message = "the game state differs from the recording at frame " + std::to_string(frame) + " (digest " +
              digest_text(digest) + ", recorded " + digest_text(d[next_digest_].digest) + "); " +
              (last_matched_ < 0 ? "no earlier digest matched"
                                 : "it last matched at frame " + std::to_string(last_matched_));
    return false;
  }
  last_matched_ = frame;
  ++next_digest_;
  return true;
}

}  // namespace zv
