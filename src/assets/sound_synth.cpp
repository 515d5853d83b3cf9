#include "assets/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/numbers.h"

namespace zv {

double Envelope::level(double t, double hold) const {
  auto held = [&](double u) {
    if (u < 0) return 0.0;
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
    return sustain;
  };
  if (t < hold) return held(t);
  double at_release = held(hold);
  double r = t - hold;
  if (release <= 0 || r >= release) return 0;
  return at_release * (1.0 - r / release);
}

double Echo::tail_seconds() const {
  if (!active()) return 0;
  double fb = std::clamp(feedback, 0.0, 0.95);
  if (fb <= 0.0001) return delay;
  double repeats = std::log(0.001 / std::max(mix, 0.001)) / std::log(fb);
  return delay * (1 + std::max(0.0, repeats));
}

void MixBuffer::resize(size_t frames) {
  left.resize(frames, 0.f);
  right.resize(frames, 0.f);
}

void MixBuffer::clear(size_t frames) {
  left.assign(frames, 0.f);
  right.assign(frames, 0.f);
}

namespace {

// Smooths a jump of 2 in a wave over the sample on each side of it (polyBLEP), which
// takes most of the aliasing out of square and saw waves at little cost.
inline double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A sine by table: linear interpolation over 4096 points is within 3e-7 of std::sin,
// a hundred times finer than a 16-bit step, at a fraction of its cost.
constexpr int kSineSize = 4096;
const double* sine_table() {
  static const std::vector<double> table = [] {
    std::vector<double> t(kSineSize + 1);
    for (int i = 0; i <= kSineSize; ++i) t[static_cast<size_t>(i)] = std::sin(2 * kPi * i / kSineSize);
    return t;
  }();
  return table.data();
}

inline double table_sine(const double* table, double phase) {  // phase in [0, 1)
  double x = phase * kSineSize;
  int i = static_cast<int>(x);
  double f = x - i;
  return table[i] + f * (table[i + 1] - table[i]);
}

// The oscillator's frequency sample by sample: constant for a plain note, else
// following the slide exactly and the vibrato at a control rate (every 16 samples,
// straight lines between), far finer than any vibrato one can hear.
class PitchTrack {
 public:
  PitchTrack(const Instrument& inst, double freq, const double* sine)
      : base_(std::clamp(freq, 10.0, 20000.0)),
        frequency_(freq),
        slide_per_sample_(std::exp2(inst.slide / 12.0 / kSampleRate)),
        vibrato_step_(inst.vibrato_rate / kSampleRate * kBlock),
        vibrato_depth_(inst.vibrato_rate > 0 ? inst.vibrato_depth : 0),
        bends_(inst.slide != 0 || (inst.vibrato_rate > 0 && inst.vibrato_depth != 0)),
        table_(sine) {
    if (vibrato_depth_ != 0) {
      vibrato_next_ = vibrato_factor(0);
      next_block();
    }
  }

  bool bends() const { return bends_; }
  double plain() const { return base_; }

  // Frequency of the current sample, then moves on by one sample.
  double next() {
    double f = frequency_ * slide_factor_;
    slide_factor_ *= slide_per_sample_;
    if (vibrato_depth_ != 0) {
      f *= vibrato_ + vibrato_slope_ * in_block_;
      if (++in_block_ == kBlock) next_block();
    }
    return std::clamp(f, 10.0, 20000.0);
  }

 private:
  static constexpr int kBlock = 16;

  double vibrato_factor(double phase) const {
    return std::exp2(vibrato_depth_ * table_sine(table_, phase) / 12.0);
  }
  void next_block() {
    vibrato_ = vibrato_next_;
    lfo_phase_ += vibrato_step_;
    lfo_phase_ -= std::floor(lfo_phase_);
    vibrato_next_ = vibrato_factor(lfo_phase_);
    vibrato_slope_ = (vibrato_next_ - vibrato_) / kBlock;
    in_block_ = 0;
  }

  double base_, frequency_, slide_per_sample_, vibrato_step_, vibrato_depth_;
  bool bends_;
  const double* table_;
  double slide_factor_ = 1, lfo_phase_ = 0;
  double vibrato_ = 1, vibrato_next_ = 1, vibrato_slope_ = 0;
  int in_block_ = 0;
};

// Phase steps are below one cycle (20 kHz at most at 44.1 kHz), so one subtraction
// keeps the phase in [0, 1).
inline double advance(double phase, double step) {
  phase += step;
  return phase >= 1 ? phase - 1 : phase;
}

// Calls `body(i, phase, step)` for each sample i with the oscillator's phase and its
// step; plain notes get a loop without any pitch work.
template <class Body>
void run_phase(PitchTrack& pitch, size_t frames, Body body) {
  const double dt = 1.0 / kSampleRate;
  double phase = 0;
  if (!pitch.bends()) {
    // Each phase from its own sample number, so no sample waits for the one before.
    // Notes are far shorter than 2^31 frames and cycles.
    const double step = pitch.plain() * dt;
    const int n = static_cast<int>(frames);
    for (int i = 0; i < n; ++i) {
      double x = static_cast<double>(i + 1) * step;
      body(static_cast<size_t>(i), x - static_cast<double>(static_cast<int>(x)), step);
    }
    return;
  }
  for (size_t i = 0; i < frames; ++i) {
    double step = pitch.next() * dt;
    phase = advance(phase, step);
    body(i, phase, step);
  }
}

// The raw wave, full scale +-1 (square: levels that average zero at any duty).
void oscillate(const Instrument& inst, double frequency, uint32_t seed, float* out, size_t frames) {
  const double* table = sine_table();
  PitchTrack pitch(inst, frequency, table);
  const double duty = std::clamp(inst.duty, 0.01, 0.99);
  switch (inst.wave) {
    case Wave::sine:
      run_phase(pitch, frames, [&](size_t i, double phase, double) { out[i] = static_cast<float>(table_sine(table, phase)); });
      break;
    case Wave::square: {
      const double high = 2 * (1 - duty), low = -2 * duty;
      run_phase(pitch, frames, [&](size_t i, double phase, double step) {
        double fall = phase - duty;
        if (fall < 0) fall += 1;
        out[i] = static_cast<float>((phase < duty ? high : low) + blep(phase, step) - blep(fall, step));
      });
      break;
    }
    case Wave::triangle:
      run_phase(pitch, frames,
                [&](size_t i, double phase, double) { out[i] = static_cast<float>(1 - 4 * std::fabs(phase - 0.5)); });
      break;
    case Wave::saw:
      run_phase(pitch, frames,
                [&](size_t i, double phase, double step) { out[i] = static_cast<float>(2 * phase - 1 - blep(phase, step)); });
      break;
    case Wave::noise:
    default: {
      // A new random level each period: the frequency sets the noise's colour.
      uint32_t noise = seed * 2654435761u + 0x9e3779b9u;
      float held = 0;
      double prev = 0;
      run_phase(pitch, frames, [&](size_t i, double phase, double) {
        if (phase < prev || i == 0) {
          noise ^= noise << 13;
          noise ^= noise >> 17;
          noise ^= noise << 5;
          held = static_cast<float>((noise & 0xffff) / 32767.5 - 1.0);
        }
        prev = phase;
        out[i] = held;
      });
      break;
    }
  }
}

// The envelope as straight pieces: level = a + b * i from frame `begin` to `end`.
struct EnvelopePiece {
  size_t begin, end;
  double a, b;
};

size_t frame_at(double seconds, size_t limit) {
  if (seconds <= 0) return 0;
  return std::min(limit, static_cast<size_t>(std::ceil(seconds * kSampleRate)));
}

std::vector<EnvelopePiece> envelope_pieces(const Envelope& env, double hold, size_t frames) {
  const double dt = 1.0 / kSampleRate;
  std::vector<EnvelopePiece> out;
  auto piece = [&](double from, double to, double a, double b) {
    size_t i0 = frame_at(from, frames), i1 = frame_at(to, frames);
    if (i1 > i0) out.push_back({i0, i1, a, b});
  };
  hold = std::max(0.0, hold);
  const double attack = std::max(0.0, env.attack), decay = std::max(0.0, env.decay);
  const double sustain = env.sustain;
  if (attack > 0) piece(0, std::min(attack, hold), 0, dt / attack);
  if (decay > 0) {
    double k = (1 - sustain) / decay;
    piece(attack, std::min(attack + decay, hold), 1 + k * attack, -k * dt);
  }
  piece(std::min(attack + decay, hold), hold, sustain, 0);
  if (env.release > 0) {
    double at_release = env.level(hold, hold + 1);
    double k = at_release / env.release;
    piece(hold, hold + env.release, at_release + k * hold, -k * dt);
  }
  return out;
}

// The loops below take their arrays as restrict parameters and work four samples at
// a time, which the compiler turns into vector instructions.

// One-pole low-pass in place: y[i] = keep * y[i - 1] + cut * x[i]. Four outputs at a
// time are each worked out from the last output of the block before, so the chain
// from sample to sample that limits a plain loop is a quarter as long.
void low_pass(float* __restrict x, size_t n, double cut) {
  const double k1 = 1 - cut, k2 = k1 * k1, k3 = k2 * k1, k4 = k3 * k1;
  double y = 0;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const double a = cut * x[i], b = cut * x[i + 1], c = cut * x[i + 2], d = cut * x[i + 3];
    const double y0 = k1 * y + a;
    const double y1 = k2 * y + (k1 * a + b);
    const double y2 = k3 * y + (k2 * a + k1 * b + c);
    y = k4 * y + (k3 * a + k2 * b + k1 * c + d);
    x[i] = static_cast<float>(y0);
    x[i + 1] = static_cast<float>(y1);
    x[i + 2] = static_cast<float>(y2);
    x[i + 3] = static_cast<float>(y);
  }
  for (; i < n; ++i) {
    y = k1 * y + cut * x[i];
    x[i] = static_cast<float>(y);
  }
}

// An envelope piece: a note is far shorter than 2^31 frames, and int converts to float
// in vector instructions where size_t does not.
void ramp(float* __restrict x, int n, float level, float slope) {
  int i = 0;
  for (; i + 4 <= n; i += 4)
    for (int k = 0; k < 4; ++k) x[i + k] *= level + slope * static_cast<float>(i + k);
  for (; i < n; ++i) x[i] *= level + slope * static_cast<float>(i);
}

void add_scaled(float* __restrict left, float* __restrict right, const float* __restrict in, size_t n, float gain_l,
                float gain_r) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    for (size_t k = 0; k < 4; ++k) {
      left[i + k] += in[i + k] * gain_l;
      right[i + k] += in[i + k] * gain_r;
    }
  }
  for (; i < n; ++i) {
    left[i] += in[i] * gain_l;
    right[i] += in[i] * gain_r;
  }
}

void add_into(float* __restrict to, const float* __restrict from, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (size_t k = 0; k < 4; ++k) to[i + k] += from[i + k];
  for (; i < n; ++i) to[i] += from[i];
}

// One run of at most `delay` frames of the echo: `back` is the signal a delay ago,
// `ring` the wet part of it, both one delay behind `out`.
void echo_run(float* __restrict out, const float* __restrict back, float* __restrict ring, size_t n, float level,
              float feedback) {
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    for (size_t j = k; j < k + 4; ++j) {
      float wet = level * (back[j] - ring[j]) + feedback * ring[j];
      ring[j] = wet;
      out[j] += wet;
    }
  }
  for (; k < n; ++k) {
    float wet = level * (back[k] - ring[k]) + feedback * ring[k];
    ring[k] = wet;
    out[k] += wet;
  }
}

}  // namespace

size_t tone_frames(const Instrument& inst, double hold) {
  const Envelope& env = inst.env;
  double length = std::max(0.0, hold) + std::max(0.0, env.release);
  // A note that decays to a sustain of 0 is silent from then on: drums and plucks.
  if (env.sustain <= 0 && env.attack + env.decay < hold) length = env.attack + env.decay;
  return static_cast<size_t>(std::ceil(length * kSampleRate));
}

void render_tone(const Instrument& inst, double frequency, double hold, uint32_t seed, std::vector<float>& out) {
  const Envelope& env = inst.env;
  size_t frames = tone_frames(inst, hold);
  out.resize(frames);
  if (frames == 0) return;
  oscillate(inst, frequency, seed, out.data(), frames);
  if (inst.lowpass > 0) low_pass(out.data(), frames, 1.0 - std::exp(-2 * kPi * inst.lowpass / kSampleRate));

  size_t done = 0;
  for (const EnvelopePiece& p : envelope_pieces(env, hold, frames)) {
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.begin() + static_cast<std::ptrdiff_t>(p.begin), 0.f);
    ramp(out.data() + p.begin, static_cast<int>(p.end - p.begin), static_cast<float>(p.a + p.b * static_cast<double>(p.begin)),
         static_cast<float>(p.b));
    done = p.end;
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), 0.f);
}

void mix_tone(MixBuffer& mix, const Instrument& inst, const std::vector<float>& tone, size_t start) {
  if (start >= mix.frames()) return;
  const size_t frames = std::min(tone.size(), mix.frames() - start);
  mix_tone_part(mix.left.data() + start, mix.right.data() + start, inst, tone.data(), frames);
}

void mix_tone_part(float* left, float* right, const Instrument& inst, const float* tone, size_t frames) {
  // Constant-power pan.
  double pan = std::clamp(inst.pan, -1.0, 1.0);
  double angle = (pan + 1) * kPi / 4;
  add_scaled(left, right, tone, frames, static_cast<float>(std::cos(angle) * std::sqrt(2.0) * inst.volume),
             static_cast<float>(std::sin(angle) * std::sqrt(2.0) * inst.volume));
}

void render_note(MixBuffer& mix, const Instrument& inst, double frequency, size_t start, double hold, uint32_t seed) {
  if (start >= mix.frames()) return;
  std::vector<float> tone;
  render_tone(inst, frequency, hold, seed, tone);
  mix_tone(mix, inst, tone, start);
}

void apply_echo(MixBuffer& mix, const Echo& echo) {
  if (!echo.active()) return;
  size_t d = static_cast<size_t>(std::lround(echo.delay * kSampleRate));
  if (d == 0 || d >= mix.frames()) return;
  const float fb = static_cast<float>(std::clamp(echo.feedback, 0.0, 0.95));
  const float level = static_cast<float>(echo.mix);
  // wet[i] = mix * dry[i - d] + fb * wet[i - d], added to the dry signal. Going
  // forward, x[i - d] already holds dry + wet, so one ring of the last d wet
  // samples is all the extra memory needed.
  std::vector<float> ring(d);
  for (std::vector<float>* ch : {&mix.left, &mix.right}) {
    float* x = ch->data();
    const size_t n = ch->size();
    std::fill(ring.begin(), ring.end(), 0.f);
    // In runs of d frames the ring index is just the offset into the run.
    for (size_t run = d; run < n; run += d) echo_run(x + run, x + run - d, ring.data(), std::min(d, n - run), level, fb);
  }
}

void fold_loop(MixBuffer& mix, size_t loop) {
  if (loop >= mix.frames()) {
    mix.resize(loop);
    return;
  }
  for (size_t from = loop; from < mix.frames(); from += loop) {
    size_t len = std::min(loop, mix.frames() - from);
    add_into(mix.left.data(), mix.left.data() + from, len);
    add_into(mix.right.data(), mix.right.data() + from, len);
  }
  mix.left.resize(loop);
  mix.right.resize(loop);
}

namespace {
float channel_peak(const std::vector<float>& x) {
  float p[4] = {0, 0, 0, 0};
  size_t i = 0;
  for (; i + 4 <= x.size(); i += 4)
    for (size_t k = 0; k < 4; ++k) p[k] = std::max(p[k], std::fabs(x[i + k]));
  for (; i < x.size(); ++i) p[0] = std::max(p[0], std::fabs(x[i]));
  return std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
}
}  // namespace

double peak_level(const MixBuffer& mix) {
  return std::max(channel_peak(mix.left), channel_peak(mix.right));
}

double normalising_gain(const MixBuffer& mix, double peak) {
  double p = peak_level(mix);
  if (p < 1e-9 || peak <= 0) return 1;
  return peak / p;
}

void normalise(MixBuffer& mix, double peak) {
  float k = static_cast<float>(normalising_gain(mix, peak));
  if (k == 1) return;
  for (float& v : mix.left) v *= k;
  for (float& v : mix.right) v *= k;
}

double soft_clip(double x) {
  const double knee = 0.9;
  double a = std::fabs(x);
  if (a <= knee) return x;
  double over = (a - knee) / (1 - knee);
  double y = knee + (1 - knee) * std::tanh(over);
  return x < 0 ? -y : y;
}

SoundSamples to_samples(const MixBuffer& mix, double gain) {
  SoundSamples out;
  out.rate = kSampleRate;
  out.stereo.resize(mix.frames() * 2);
  to_int16(mix.left.data(), mix.right.data(), mix.frames(), gain, out.stereo.data());
  return out;
}

void to_int16(const float* l, const float* r, size_t n, double gain, int16_t* o) {
  const float k = static_cast<float>(gain);
  auto conv = [](double x) {
    if (!(std::fabs(x) <= 0.9)) x = x == x ? soft_clip(x) : 0;  // NaN is silence
    double s = x * 32767.0;
    s = s < 0 ? s - 0.5 : s + 0.5;  // rounds halves away from zero
    return static_cast<int16_t>(std::clamp(s, -32767.0, 32767.0));
  };
  for (size_t i = 0; i < n; ++i) {
    float a = l[i] * k, b = r[i] * k;
    // Most samples sit well below the soft clip's knee: plain rounding does for them.
    if (std::fabs(a) <= 0.9f && std::fabs(b) <= 0.9f) {
      o[2 * i] = static_cast<int16_t>(a * 32767.f + std::copysign(0.5f, a));
      o[2 * i + 1] = static_cast<int16_t>(b * 32767.f + std::copysign(0.5f, b));
    } else {
      o[2 * i] = conv(a);
      o[2 * i + 1] = conv(b);
    }
  }
}

EchoLine::EchoLine(const Echo& echo, size_t total_frames) {
  if (!echo.active()) return;
  delay_ = static_cast<size_t>(std::lround(echo.delay * kSampleRate));
  if (delay_ == 0 || delay_ >= total_frames) {
    delay_ = 0;
    return;
  }
  feedback_ = static_cast<float>(std::clamp(echo.feedback, 0.0, 0.95));
  level_ = static_cast<float>(echo.mix);
  for (std::vector<float>* v : {&back_[0], &back_[1], &wet_[0], &wet_[1]}) v->assign(delay_, 0.f);
}

void EchoLine::reset() {
  pos_ = 0;
  for (std::vector<float>* v : {&back_[0], &back_[1], &wet_[0], &wet_[1]}) std::fill(v->begin(), v->end(), 0.f);
}

void EchoLine::run(float* left, float* right, size_t frames) {
  if (delay_ == 0) return;
  float* chans[2] = {left, right};
  for (int c = 0; c < 2; ++c) {
    float* x = chans[c];
    float* back = back_[c].data();
    float* ring = wet_[c].data();
    size_t j = pos_ % delay_;
    for (size_t k = 0; k < frames; ++k) {
      // The same sums as apply_echo, so a stream and a whole render agree to the bit.
      if (pos_ + k >= delay_) {
        float wet = level_ * (back[j] - ring[j]) + feedback_ * ring[j];
        ring[j] = wet;
        x[k] += wet;
      }
      back[j] = x[k];
      if (++j == delay_) j = 0;
    }
  }
  pos_ += frames;
}

double note_frequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

bool parse_note_name(const std::string& text, int& note) {
  static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text.size() > 3) return false;
  char letter = static_cast<char>(text[0] & ~0x20);
  if (letter < 'A' || letter > 'G') return false;
  int n = kBase[letter - 'A'];
  size_t i = 1;
  if (text.size() == 3) {
    if (text[1] == '#') n += 1;
    else if (text[1] == 'b') n -= 1;
    else return false;
    i = 2;
  }
  if (text[i] < '0' || text[i] > '8') return false;
  note = (text[i] - '0' + 1) * 12 + n;
  return true;
}

}  // namespace zv
