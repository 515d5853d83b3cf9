#pragma once
// What the game plays sound through. Sounds are numbered by the sound bank.
#include <cstdint>
#include <vector>

namespace zv {

using SoundId = int;

struct SoundSamples {
  int rate = 44100;
  std::vector<int16_t> stereo;  // interleaved left/right
  double seconds() const { return rate > 0 ? static_cast<double>(stereo.size()) / 2.0 / rate : 0; }
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Hands the backend the samples of a sound; ids are dense from 0.
  virtual void load(SoundId id, const SoundSamples& samples) = 0;

  virtual void play(SoundId id, bool loop) = 0;
  virtual bool is_playing(SoundId id) const = 0;
  virtual void stop(SoundId id) = 0;
  virtual void stop_all() = 0;
  virtual void pause(SoundId id) = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;
  // Moves the sound's gain to `gain` over `ms` milliseconds (0: at once).
  virtual void set_gain(SoundId id, double gain, int ms) = 0;
  virtual double gain(SoundId id) const = 0;
  // Advances gain ramps; called once per frame with the frame's length.
  virtual void update(double elapsed_ms) = 0;
};

}  // namespace zv
