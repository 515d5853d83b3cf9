/*
 * Renders an effect by synthesising each tone into a scratch buffer and adding it to one mix. Echo
 * comes before the loop fold so its tail wraps too, and the gain is measured last, on the finished
 * mix.
 */
#include "assets/sound_effect.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// A loop's ends join each other, so only one-shots get this.
void fade_ends(MixBuffer& mix) {
  const size_t n = mix.left.size();
  // Half the length at most, so the two ramps never overlap; at 44.1 kHz the full ramp is 176
  // samples.
  const size_t ramp = std::min(n / 2, static_cast<size_t>(kEffectFadeSeconds * kSampleRate));
  for (size_t i = 0; i < ramp; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(ramp);
    mix.left[i] *= k;
    mix.right[i] *= k;
    mix.left[n - 1 - i] *= k;
    mix.right[n - 1 - i] *= k;
  }
}
}  // namespace

double effect_seconds(const SoundEffect& effect) {
  double end = 0;
  for (const ToneLayer& l : effect.layers) end = std::max(end, l.start + l.hold + l.instrument.env.release);
  return end + effect.echo.tail_seconds();
}

SoundSamples render_effect(const SoundEffect& effect) {
  RenderScratch scratch;
  return render_effect(effect, scratch);
}

SoundSamples render_effect(const SoundEffect& effect, RenderScratch& scratch) {
  MixBuffer& mix = scratch.mix;
  // Zeroes what an earlier render left in the scratch mix.
  mix.clear(static_cast<size_t>(std::ceil(effect_seconds(effect) * kSampleRate)) + 1);
  for (size_t i = 0; i < effect.layers.size(); ++i) {
    const ToneLayer& l = effect.layers[i];
    size_t start = static_cast<size_t>(std::lround(std::max(0.0, l.start) * kSampleRate));
    // Seeding by layer number gives noise layers different sequences, yet repeats them exactly on
    // each render.
    render_tone(l.instrument, l.frequency, l.hold, static_cast<uint32_t>(i + 1), scratch.tone);
    mix_tone(mix, l.instrument, scratch.tone, start);
  }
  apply_echo(mix, effect.echo);
  if (effect.loop > 0) fold_loop(mix, static_cast<size_t>(std::lround(effect.loop * kSampleRate)));
  else fade_ends(mix);
  return to_samples(mix, normalising_gain(mix, effect.peak));
}

}  // namespace zv
