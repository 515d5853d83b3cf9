#pragma once
// Recording a session into a Replay and playing one back, frame by frame. What is
// recorded is what reached the simulation: the input frame the world ran with, the
// window's returns from the background, display size changes and clock corrections.
#include <string>

#include "app/replay_file.h"

namespace zv {

class ReplayRecorder {
 public:
  explicit ReplayRecorder(Replay header) : replay_(std::move(header)) {}

  void input(long frame, const InputFrame& in);
  void focus_returned(long frame);
  void resized(long frame, int w, int h);
  void clock_set(long frame, double ole);
  // After each frame; keeps every 30th.
  void frame_done(long frame, uint64_t digest);

  // The replay of frames 0..frames-1, with the final digest.
  Replay finished(long frames, uint64_t final_digest) const;

 private:
  Replay replay_;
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
