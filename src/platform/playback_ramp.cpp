/*
 * Passes fade commands from the game thread to the audio thread in one atomic word, and scales
 * samples by a position that moves one step per frame. The audio thread answers through
 * silent_gen_, which silent() compares with the latest command's generation.
 */
#include "platform/playback_ramp.h"

#include <algorithm>
#include <cmath>

namespace zv {

void PlaybackRamp::command(bool start, bool full, bool rising) {
  // The load and the store are separate steps, so only one thread may give commands.
  unsigned old = cmd_.load();
  unsigned start_no = (old >> kStartShift) & 0xffu;
  unsigned start_full = old & kFull;
  if (start) {
    start_no = (start_no + 1) & 0xffu;
    start_full = full ? kFull : 0;
  }
  unsigned gen = (old >> kGenShift) + 1;
  cmd_.store(gen << kGenShift | start_no << kStartShift | start_full | (rising ? kRising : 0));
}

void PlaybackRamp::take_command() {
  unsigned cmd = cmd_.load();
  unsigned gen = cmd >> kGenShift;
  if (gen == seen_gen_) return;
  seen_gen_ = gen;
  unsigned start_no = (cmd >> kStartShift) & 0xffu;
  // Only a new start resets the position; a plain fade in or out continues from the current level.
  if (start_no != seen_start_) {
    seen_start_ = start_no;
    pos_ = (cmd & kFull) ? length_ : 0;
  }
  rising_ = (cmd & kRising) != 0;
  if (!rising_ && pos_ == 0) silent_gen_.store(gen);
}

double PlaybackRamp::level_at(int pos) const {
  // Smoothstep: no corner at either end of the fade.
  double t = static_cast<double>(pos) / length_;
  return t * t * (3 - 2 * t);
}

bool PlaybackRamp::silent_ahead() {
  take_command();
  return !rising_ && pos_ == 0;
}

void PlaybackRamp::apply(int16_t* stereo, size_t frames) {
  take_command();
  pos_ = std::min(pos_, length_);
  if (rising_ && pos_ == length_) return;
  if (!rising_ && pos_ == 0) {
    std::fill(stereo, stereo + 2 * frames, int16_t{0});
    return;
  }
  const int step = rising_ ? 1 : -1;
  for (size_t f = 0; f < frames; ++f) {
    if ((rising_ && pos_ >= length_) || (!rising_ && pos_ <= 0)) {
      if (!rising_) std::fill(stereo + 2 * f, stereo + 2 * frames, int16_t{0});
      break;
    }
    pos_ += step;
    double g = level_at(pos_);
    for (int c = 0; c < 2; ++c) {
      int16_t& s = stereo[2 * f + static_cast<size_t>(c)];
      s = static_cast<int16_t>(std::lround(s * g));
    }
  }
  // Stores the generation this block acted on, so a command arriving meanwhile is not reported as
  // finished.
  if (!rising_ && pos_ == 0) silent_gen_.store(seen_gen_);
}

}  // namespace zv
