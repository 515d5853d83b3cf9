#pragma once
// A song played as it is made: notes are rendered a block at a time as the loop runs,
// so a track costs a few seconds of memory instead of its whole length. The samples
// are exactly those of render_song: the same notes, sums, echo, fold and level.
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "assets/music_sequencer.h"

namespace zv {

class SongStream : public SoundStream {
 public:
  explicit SongStream(Song song);
  // One pass over the whole song for its level and for what its end folds onto its
  // start; until then read() waits.
  void prepare() override;
  void read(int16_t* stereo, size_t frames) override;
  void rewind() override;

  size_t loop_frames() const { return loop_; }

 private:
  struct Sounding {
    size_t note;  // index into notes_, which is also the order of mixing
    std::shared_ptr<const std::vector<float>> tone;
  };
  using ToneKey = std::tuple<size_t, int, double, uint32_t>;

  // The next `frames` frames of the song before its fold, echo included.
  void render(float* left, float* right, size_t frames);
  std::shared_ptr<const std::vector<float>> tone_of(const PlacedNote& p);
  void restart();

  Song song_;
  std::vector<PlacedNote> notes_;
  std::vector<size_t> by_start_;  // note indices in order of starting
  size_t loop_ = 1, total_ = 1;

  std::once_flag prepared_;
  double gain_ = 1;
  std::vector<int16_t> head_;  // the loop's start with the end folded onto it, final samples

  size_t pos_ = 0;         // frame of the song render() is at
  size_t next_start_ = 0;  // into by_start_
  std::vector<Sounding> sounding_;
  std::map<ToneKey, std::shared_ptr<const std::vector<float>>> tones_;
  EchoLine echo_;
  std::vector<float> left_, right_;
};

}  // namespace zv
