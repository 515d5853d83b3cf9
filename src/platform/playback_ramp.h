#pragma once
// A channel's fade in and out, worked sample by sample on the audio thread, so a
// playback never starts, stops or pauses on a step. It scales what the channel
// plays and leaves the channel's volume alone: the two multiply, so a volume set
// during a fade holds once the fade is over.
//
// The game's thread only says which way to go; every field the audio thread moves
// is its own, and a command is one atomic word.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zv {

class PlaybackRamp {
 public:
  // How many frames a whole fade takes; set before the channel first plays.
  void set_length(int frames) { length_ = frames > 0 ? frames : 1; }
  int length() const { return length_; }

  // Game thread. A fresh playback: from silence up, or at full level at once
  // (for sounds whose own samples already fade in).
  void start(bool fade_in) { command(true, !fade_in, true); }
  void fade_in() { command(false, false, true); }
  void fade_out() { command(false, false, false); }
  // Faded out completely since the last command.
  bool silent() const { return silent_gen_.load() == cmd_.load() >> kGenShift; }

  // Audio thread. True when the next block will be silence whatever it holds.
  bool silent_ahead();
  // Scales `frames` interleaved stereo frames in place.
  void apply(int16_t* stereo, size_t frames);

 private:
  // One command word: generation << 10 | start number << 2 | start full << 1 | rising.
  // A start is carried by every later word until the audio thread has seen it, so a
  // stop that follows a start at once still fades from the start's level.
  static constexpr unsigned kRising = 1, kFull = 2, kStartShift = 2, kGenShift = 10;
  void command(bool start, bool full, bool rising);
  void take_command();
  double level_at(int pos) const;

  int length_ = 1;
  std::atomic<unsigned> cmd_{0};         // silent until the first start
  std::atomic<unsigned> silent_gen_{0};  // the last generation that reached silence
  // The audio thread's own.
  unsigned seen_gen_ = 0;
  unsigned seen_start_ = 0;
  bool rising_ = false;
  int pos_ = 0;  // 0 silent .. length_ full
};

}  // namespace zv
