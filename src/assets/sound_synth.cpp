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

namespace {
// Smooths a jump of 2 in a wave over the sample on each side of it (polyBLEP), which
// takes most of the aliasing out of square and saw waves at little cost.
double blep(double t, double dt) {
  if (dt <= 0) return 0;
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
}  // namespace

void render_note(MixBuffer& mix, const Instrument& inst, double frequency, size_t start, double hold, uint32_t seed) {
  const double dt = 1.0 / kSampleRate;
  const Envelope& env = inst.env;
  double length = std::max(0.0, hold) + std::max(0.0, env.release);
  size_t frames = static_cast<size_t>(std::ceil(length * kSampleRate));
  if (start >= mix.frames()) return;
  frames = std::min(frames, mix.frames() - start);

  // Constant-power pan.
  double pan = std::clamp(inst.pan, -1.0, 1.0);
  double angle = (pan + 1) * kPi / 4;
  double gain_l = std::cos(angle) * std::sqrt(2.0) * inst.volume;
  double gain_r = std::sin(angle) * std::sqrt(2.0) * inst.volume;
  double lp = inst.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * inst.lowpass / kSampleRate) : 1.0;
  double duty = std::clamp(inst.duty, 0.01, 0.99);

  const bool bends = inst.slide != 0 || (inst.vibrato_rate > 0 && inst.vibrato_depth != 0);
  const double base = std::clamp(frequency, 10.0, 20000.0);
  double phase = 0, filtered = 0, held_noise = 0;
  uint32_t noise = seed * 2654435761u + 0x9e3779b9u;
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) * dt;
    double f = base;
    if (bends) {
      double semis = inst.slide * t;
      if (inst.vibrato_rate > 0) semis += inst.vibrato_depth * std::sin(2 * kPi * inst.vibrato_rate * t);
      f = std::clamp(frequency * std::exp2(semis / 12.0), 10.0, 20000.0);
    }
    double prev = phase;
    phase += f * dt;
    phase -= std::floor(phase);
    double s;
    switch (inst.wave) {
      case Wave::sine: s = std::sin(2 * kPi * phase); break;
      // Levels chosen so the wave averages zero at any duty: no thump at note edges.
      case Wave::square: {
        double fall = phase - duty;
        if (fall < 0) fall += 1;
        s = (phase < duty ? 2 * (1 - duty) : -2 * duty) + blep(phase, f * dt) - blep(fall, f * dt);
        break;
      }
      case Wave::triangle: s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      case Wave::saw: s = 2 * phase - 1 - blep(phase, f * dt); break;
      case Wave::noise:
      default:
        // A new random level each period: the frequency sets the noise's colour.
        if (phase < prev || i == 0) {
          noise ^= noise << 13;
          noise ^= noise >> 17;
          noise ^= noise << 5;
          held_noise = (noise & 0xffff) / 32767.5 - 1.0;
        }
        s = held_noise;
        break;
    }
    filtered += lp * (s - filtered);
    double v = filtered * env.level(t, hold);
    mix.left[start + i] += static_cast<float>(v * gain_l);
    mix.right[start + i] += static_cast<float>(v * gain_r);
  }
}

void apply_echo(MixBuffer& mix, const Echo& echo) {
  if (!echo.active()) return;
  size_t d = static_cast<size_t>(std::lround(echo.delay * kSampleRate));
  if (d == 0 || d >= mix.frames()) return;
  double fb = std::clamp(echo.feedback, 0.0, 0.95);
  // wet[i] = mix * dry[i - d] + fb * wet[i - d], added to the dry signal. Going
  // forward, x[i - d] already holds dry + wet, so one ring of the last d wet
  // samples is all the extra memory needed.
  std::vector<float> ring(d);
  for (std::vector<float>* ch : {&mix.left, &mix.right}) {
    std::vector<float>& x = *ch;
    std::fill(ring.begin(), ring.end(), 0.f);
    for (size_t i = d; i < x.size(); ++i) {
      float& wet_back = ring[i % d];  // wet[i - d]
      float dry_back = x[i - d] - wet_back;
      float wet = static_cast<float>(echo.mix * dry_back + fb * wet_back);
      wet_back = wet;
      x[i] += wet;
    }
  }
}

double peak_level(const MixBuffer& mix) {
  double p = 0;
  for (float v : mix.left) p = std::max(p, static_cast<double>(std::fabs(v)));
  for (float v : mix.right) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

void normalise(MixBuffer& mix, double peak) {
  double p = peak_level(mix);
  if (p < 1e-9 || peak <= 0) return;
  float k = static_cast<float>(peak / p);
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

SoundSamples to_samples(const MixBuffer& mix) {
  SoundSamples out;
  out.rate = kSampleRate;
  out.stereo.resize(mix.frames() * 2);
  auto conv = [](float v) {
    double s = std::lround(soft_clip(v) * 32767.0);
    return static_cast<int16_t>(std::clamp(s, -32767.0, 32767.0));
  };
  for (size_t i = 0; i < mix.frames(); ++i) {
    out.stereo[2 * i] = conv(mix.left[i]);
    out.stereo[2 * i + 1] = conv(mix.right[i]);
  }
  return out;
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
