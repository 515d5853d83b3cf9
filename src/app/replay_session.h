#pragma once
// Recording a session into a Replay and playing one back, frame by frame. What is
// recorded is what reached the simulation: the input frame the world ran with, the
// window's returns from the background, display size changes and clock corrections.
#include <string>

#include "app/replay_file.h"

namespace zv {

// Keeps the recording as replay text. A long session would grow it without end, so lines
// beyond a small buffer go on to a spill file when one is given (the data folder's
// `last_run.part`, removed at the end); without one, or if it cannot be written, they
// stay in memory.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(const Replay& header, std::string spill_path = {});
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void input(long frame, const InputFrame& in);
  void focus_returned(long frame);
  void resized(long frame, int w, int h);
  void clock_set(long frame, double ole);
  // After each frame; keeps every 30th.
  void frame_done(long frame, uint64_t digest);

  // The replay text of frames 0..frames-1, with the final digest; the session may go on.
  std::string finished(long frames, uint64_t final_digest) const;

  static constexpr size_t kBufferBytes = 64 * 1024;
  size_t buffered_bytes() const { return body_.size(); }

 private:
  void add(const ReplayEvent& e);
  void spill();
  std::string spilled_text() const;

  std::string head_;
  std::string body_;  // lines not yet in the spill file
  std::string spill_path_;
  size_t spilled_bytes_ = 0;
  ReplayDigest last_digest_{-1, 0};
  InputFrame last_;
};

class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay r) : replay_(std::move(r)) {}
  const Replay& replay() const { return replay_; }

  struct FrameEvents {
    InputFrame input;
    bool focus_returned = false;
    bool resized = false;
    int w = 0, h = 0;
    bool clock_set = false;
    double clock = 0;
  };
  FrameEvents events_for(long frame);

  // False at the first recorded digest that differs, with the report in `message`.
  bool check(long frame, uint64_t digest, std::string& message);
  bool finished(long frame) const { return frame >= replay_.frames; }
  long last_matched_frame() const { return last_matched_; }

 private:
  Replay replay_;
  InputFrame state_;
  size_t next_event_ = 0, next_digest_ = 0;
  long last_matched_ = -1;
};

}  // namespace zv
