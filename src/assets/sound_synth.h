#pragma once
// A small synthesiser for the game's sound effects and music: classic oscillators
// with an ADSR envelope, pitch slide and vibrato, a one-pole low-pass and an echo,
// mixed in floating point and delivered as 44.1 kHz stereo int16.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace zv {

constexpr int kSampleRate = 44100;

enum class Wave { sine, square, triangle, saw, noise };

struct Envelope {
  double attack = 0.004;  // seconds from 0 to full level
  double decay = 0.05;    // seconds from full to the sustain level
  double sustain = 0.7;   // level while held, 0..1
  double release = 0.06;  // seconds from the level at release to 0
  // Level `t` seconds after the note starts, for a note released after `hold` seconds.
  double level(double t, double hold) const;
};

struct Instrument {
  Wave wave = Wave::square;
  double duty = 0.5;  // square: the part of each period that is high
  Envelope env;
  double volume = 1;         // linear gain
  double pan = 0;            // -1 left .. 1 right
  double slide = 0;          // pitch glide in semitones a second
  double vibrato_rate = 0;   // Hz
  double vibrato_depth = 0;  // semitones
  double lowpass = 0;        // cutoff in Hz of a one-pole low-pass; 0 is none
  double gate = 0.85;        // in music: the part of a note's length it is held
};

struct Echo {
  double delay = 0;     // seconds
  double feedback = 0;  // 0..0.95: how much of each repeat comes back
  double mix = 0;       // level of the first repeat
  bool active() const { return delay > 0 && mix > 0; }
  // Seconds until the repeats have died away below -60 dB.
  double tail_seconds() const;
};

// Stereo floating-point mix, full scale at 1.0.
struct MixBuffer {
  std::vector<float> left, right;
  size_t frames() const { return left.size(); }
  void resize(size_t frames);
  // Silence, `frames` long, keeping the memory already held.
  void clear(size_t frames);
};

// Buffers kept from one render to the next. Fresh memory costs about as much as the
// synthesis itself, so whoever renders many sounds passes the same one to each.
struct RenderScratch {
  MixBuffer mix;
  std::vector<float> tone;
};

// One note in mono into `out`, before the instrument's volume and pan: released after
// `hold` seconds, it lasts until its release has ended. `seed` drives the noise wave.
// `out` is resized to fit, so one buffer can serve many notes.
void render_tone(const Instrument& inst, double frequency, double hold, uint32_t seed, std::vector<float>& out);
// How many frames render_tone gives for a note held `hold` seconds.
size_t tone_frames(const Instrument& inst, double hold);
// Adds a mono tone to the mix at frame `start` with the instrument's volume and pan;
// whatever would fall past the end of the mix is left out.
void mix_tone(MixBuffer& mix, const Instrument& inst, const std::vector<float>& tone, size_t start);
// Adds `frames` frames of a tone with the instrument's volume and pan, as mix_tone does.
void mix_tone_part(float* left, float* right, const Instrument& inst, const float* tone, size_t frames);
// render_tone then mix_tone.
void render_note(MixBuffer& mix, const Instrument& inst, double frequency, size_t start, double hold, uint32_t seed);

// Feedback delay over the whole buffer; the buffer must already hold room for the tail.
void apply_echo(MixBuffer& mix, const Echo& echo);

// Adds everything from frame `loop` on back over the start, as often as it wraps,
// and cuts the mix to `loop` frames: what rings past a loop's end sounds at its start.
void fold_loop(MixBuffer& mix, size_t loop);

double peak_level(const MixBuffer& mix);
// The gain that puts the loudest sample at `peak`: 1 for silence or a peak of 0.
double normalising_gain(const MixBuffer& mix, double peak);
// Scales the mix so that its loudest sample sits at `peak`; silence stays silent.
void normalise(MixBuffer& mix, double peak);
// Leaves quiet samples alone and bends loud ones smoothly toward full scale.
double soft_clip(double x);
// Scaled by `gain`, soft-clipped, rounded, interleaved int16.
SoundSamples to_samples(const MixBuffer& mix, double gain = 1);
void to_int16(const float* left, const float* right, size_t frames, double gain, int16_t* stereo);

// apply_echo run forward a block at a time, for sound made as it plays. It keeps one
// delay of the past, and is silent where apply_echo over `total_frames` would be.
class EchoLine {
 public:
  EchoLine(const Echo& echo, size_t total_frames);
  void reset();  // back to frame 0
  void run(float* left, float* right, size_t frames);

 private:
  size_t delay_ = 0;  // 0: no echo
  size_t pos_ = 0;
  float level_ = 0, feedback_ = 0;
  std::vector<float> back_[2];  // the last delay of output, by channel
  std::vector<float> wet_[2];   // the echo's part of it
};

// Equal temperament, A4 (note 69) = 440 Hz.
double note_frequency(double note);
// "C4" = 60, "C#4"/"Db4" = 61, octaves 0 to 8; false for anything else.
bool parse_note_name(const std::string& text, int& note);

}  // namespace zv
