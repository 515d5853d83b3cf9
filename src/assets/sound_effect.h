#pragma once
// A sound effect: a few tones layered in time, an optional echo and a target peak.
#include <string>
#include <vector>

#include "assets/sound_synth.h"

namespace zv {

struct ToneLayer {
  Instrument instrument;
  double frequency = 440;  // Hz at the start; the instrument's slide bends it
  double start = 0;        // seconds after the effect starts
  double hold = 0.1;       // seconds before the release begins
};

struct SoundEffect {
  std::vector<ToneLayer> layers;
  Echo echo;
  double peak = 0.7;  // the loudest sample after normalising; 0 keeps the raw mix
  double loop = 0;    // seconds of a sound played on repeat; 0 for a sound played once
  // How loud it should sound beside the others: "rapid" for what repeats several times a
  // second (shots), "effect", "big" for the moments of a run, "alert" for warnings.
  std::string role = "effect";
};

// Ramp at each end of a one-shot, so no sound starts or stops on a step (a click).
constexpr double kEffectFadeSeconds = 0.004;

// Until the last release and echo have died away.
double effect_seconds(const SoundEffect& effect);
// A loop is rendered like music: what rings past its end is folded onto its start, so
// it repeats without a seam and lasts exactly `loop` seconds.
SoundSamples render_effect(const SoundEffect& effect);
SoundSamples render_effect(const SoundEffect& effect, RenderScratch& scratch);

}  // namespace zv
