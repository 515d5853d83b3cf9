#pragma once
// Audio without a device: keeps what would be heard so headless runs and tests of
// game code can look at it. Positions advance only through update().
#include <map>
#include <vector>

#include "engine/audio.h"

namespace zv {

// A gain moving linearly to a target; both audio backends ramp gains this way.
class GainRamp {
 public:
  double value() const { return value_; }
  bool ramping() const { return remaining_ms_ > 0; }
  // ms <= 0 sets the value at once.
  void set(double target, double ms);
  // Returns true when the value changed.
  bool advance(double elapsed_ms);

 private:
  double value_ = 1.0;
  double target_ = 1.0;
  double remaining_ms_ = 0;
};

// Gains outside 0..1 (or not a number) are brought into range.
double clamp_gain(double gain);

class SimulatedAudio : public Audio {
 public:
  void load(SoundId id, const SoundSamples& samples) override;
  // Nothing is heard, so nothing is made: only the length counts.
  void load_recipe(SoundId id, const SoundRecipe& recipe) override;
  void play(SoundId id, bool loop) override;
  bool is_playing(SoundId id) const override;
  void stop(SoundId id) override;
  void stop_all() override;
  void pause(SoundId id) override;
  void pause_all() override;
  void resume_all() override;
  void set_gain(SoundId id, double gain, int ms) override;
  double gain(SoundId id) const override;
  void update(double elapsed_ms) override;

  // What tests of game code look at.
  int play_count(SoundId id) const;
  int instance_count(SoundId id) const;
  bool is_looping(SoundId id) const;  // some instance loops
  bool is_paused(SoundId id) const;   // playing, and every instance paused
  double position(SoundId id) const;  // seconds into the latest instance; 0 if none
  double length(SoundId id) const;    // seconds; 0 when never loaded

 private:
  struct Voice {
    double position = 0;
    bool loop = false;
    bool paused = false;
  };
  struct Sound {
    double length = 0;
    int plays = 0;
    GainRamp gain;
    std::vector<Voice> voices;  // oldest first
  };
  const Sound* find(SoundId id) const;

  // A map, not a vector indexed by id: a stray id must not allocate.
  std::map<SoundId, Sound> sounds_;
};

}  // namespace zv
