#pragma once
// What the game plays sound through. Sounds are numbered by the sound bank.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zv {

using SoundId = int;

struct SoundSamples {
  int rate = 44100;
  std::vector<int16_t> stereo;  // interleaved left/right
  double seconds() const { return rate > 0 ? static_cast<double>(stereo.size()) / 2.0 / rate : 0; }
};

// A long looping sound made as it plays, so it never sits in memory whole.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // The costly set-up; safe to call from any thread, and more than once. read() waits for it.
  virtual void prepare() = 0;
  // The next `frames` interleaved stereo frames; the loop starts over at its end.
  virtual void read(int16_t* stereo, size_t frames) = 0;
  // Back to the loop's start.
  virtual void rewind() = 0;
};

// How to make a sound when a backend first needs it. The makers are self-contained and
// may be called from a worker thread.
struct SoundRecipe {
  double seconds = 0;  // exactly what render() gives
  int rate = 44100;
  std::function<SoundSamples()> render;                  // the whole sound
  std::function<std::unique_ptr<SoundStream>()> stream;  // set for music
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Hands the backend the samples of a sound; ids are dense from 0.
  virtual void load(SoundId id, const SoundSamples& samples) = 0;
  // Lets the backend make the sound later; by default it is made at once.
  virtual void load_recipe(SoundId id, const SoundRecipe& recipe) { load(id, recipe.render()); }
  // Once every sound is loaded: a backend may now make them on a worker, off the frame loop.
  virtual void prepare_in_background() {}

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

  // The player's volumes, 0..1, over every gain: one for music, one for every other sound.
  virtual void set_volumes(double music, double effects) {}
  // Puts a loaded sound under the music volume.
  virtual void mark_music(SoundId id) {}
};

}  // namespace zv
