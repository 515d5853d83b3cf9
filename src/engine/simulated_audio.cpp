/*
 * Models playback as numbers: each sound has a length, a play count, a gain ramp and a list of
 * running voices. play() adds a voice, and update() is what moves time on, ramping gains,
 * advancing voices and dropping those that have ended. Setters create an entry for an unknown id,
 * while the queries go through find() and answer with a default, so asking never adds to the map.
 */
#include "engine/simulated_audio.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// Frames of 1000/30 ms do not add up exactly: a ramp or a one-shot counts as
// done within these.
constexpr double kRampSlackMs = 1e-6;
constexpr double kEndSlackSeconds = 1e-9;
}  // namespace

double clamp_gain(double gain) {
  if (!(gain > 0)) return 0;  // also NaN
  return gain > 1 ? 1 : gain;
}

void GainRamp::set(double target, double ms) {
  target_ = clamp_gain(target);
  if (!(ms > 0)) {
    value_ = target_;
    remaining_ms_ = 0;
  } else {
    // The ramp starts from the current value, even halfway through an earlier ramp, so a new
    // target causes no jump.
    remaining_ms_ = ms;
  }
}

bool GainRamp::advance(double elapsed_ms) {
  if (remaining_ms_ <= 0 || !(elapsed_ms > 0)) return false;
  double before = value_;
  if (elapsed_ms >= remaining_ms_ - kRampSlackMs) {
    value_ = target_;
    remaining_ms_ = 0;
  } else {
    // Taking the elapsed share of the time left keeps the ramp linear. From 1 to 0 over 100 ms, a
    // 25 ms step gives 0.75 with 75 ms left, and the next takes a third of 0.75, giving 0.5.
    value_ += (target_ - value_) * (elapsed_ms / remaining_ms_);
    remaining_ms_ -= elapsed_ms;
  }
  return value_ != before;
}

const SimulatedAudio::Sound* SimulatedAudio::find(SoundId id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? nullptr : &it->second;
}

void SimulatedAudio::load(SoundId id, const SoundSamples& samples) {
  Sound& s = sounds_[id];
  s.length = samples.seconds();
  // Loading again silences running voices but keeps the play count and gain.
  s.voices.clear();
}

void SimulatedAudio::load_recipe(SoundId id, const SoundRecipe& recipe) {
  Sound& s = sounds_[id];
  s.length = recipe.seconds;
  s.voices.clear();
}

void SimulatedAudio::play(SoundId id, bool loop) {
  Sound& s = sounds_[id];
  ++s.plays;
  s.voices.push_back(Voice{0, loop, false});
}

bool SimulatedAudio::is_playing(SoundId id) const {
  const Sound* s = find(id);
  return s && !s->voices.empty();
}

void SimulatedAudio::stop(SoundId id) {
  auto it = sounds_.find(id);
  if (it != sounds_.end()) it->second.voices.clear();
}

void SimulatedAudio::stop_all() {
  for (auto& [id, s] : sounds_) s.voices.clear();
}

void SimulatedAudio::pause(SoundId id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  for (Voice& v : it->second.voices) v.paused = true;
}

void SimulatedAudio::pause_all() {
  for (auto& [id, s] : sounds_)
    for (Voice& v : s.voices) v.paused = true;
}

void SimulatedAudio::resume_all() {
  for (auto& [id, s] : sounds_)
    for (Voice& v : s.voices) v.paused = false;
}

void SimulatedAudio::set_gain(SoundId id, double gain, int ms) { sounds_[id].gain.set(gain, ms); }

double SimulatedAudio::gain(SoundId id) const {
  const Sound* s = find(id);
  // Matches the value a new GainRamp starts with.
  return s ? s->gain.value() : 1.0;
}

void SimulatedAudio::update(double elapsed_ms) {
  if (!(elapsed_ms > 0)) return;
  double dt = elapsed_ms / 1000.0;
  for (auto& [id, s] : sounds_) {
    // Gains ramp even while the voices are paused.
    s.gain.advance(elapsed_ms);
    for (Voice& v : s.voices) {
      if (v.paused) continue;
      v.position += dt;
      if (v.loop) {
        // Carries the overshoot into the next round: position 2.5 in a 2 second loop becomes 0.5.
        // A zero length is kept away from fmod, which would give NaN.
        v.position = s.length > 0 ? std::fmod(v.position, s.length) : 0;
      }
    }
    double len = s.length;
    s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(),
                                  [len](const Voice& v) {
                                    return !v.loop && v.position >= len - kEndSlackSeconds;
                                  }),
                   s.voices.end());
  }
}

int SimulatedAudio::play_count(SoundId id) const {
  const Sound* s = find(id);
  return s ? s->plays : 0;
}

int SimulatedAudio::instance_count(SoundId id) const {
  const Sound* s = find(id);
  return s ? static_cast<int>(s->voices.size()) : 0;
}

bool SimulatedAudio::is_looping(SoundId id) const {
  const Sound* s = find(id);
  return s && std::any_of(s->voices.begin(), s->voices.end(), [](const Voice& v) { return v.loop; });
}

bool SimulatedAudio::is_paused(SoundId id) const {
  const Sound* s = find(id);
  // all_of is true for an empty list, so silence has to be ruled out first.
  return s && !s->voices.empty() &&
         std::all_of(s->voices.begin(), s->voices.end(), [](const Voice& v) { return v.paused; });
}

double SimulatedAudio::position(SoundId id) const {
  const Sound* s = find(id);
  return s && !s->voices.empty() ? s->voices.back().position : 0;
}

double SimulatedAudio::length(SoundId id) const {
  const Sound* s = find(id);
  return s ? s->length : 0;
}

}  // namespace zv
