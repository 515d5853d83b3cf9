#include "assets/music_sequencer.h"

#include <algorithm>
#include <cmath>

namespace zv {

double step_seconds(const Song& song) {
  if (song.bpm <= 0 || song.steps_per_beat <= 0) return 0;
  return 60.0 / song.bpm / song.steps_per_beat;
}

int song_steps(const Song& song) {
  long longest = 0;
  for (const MusicVoice& v : song.voices) {
    long steps = 0;
    for (const Note& n : v.notes) steps += std::max(0, n.steps);
    longest = std::max(longest, steps);
  }
  long bar = std::max(1, song.steps_per_beat * song.beats_per_bar);
  long bars = (longest + bar - 1) / bar;
  return static_cast<int>(std::max(1L, bars) * bar);
}

int song_frames(const Song& song) {
  return static_cast<int>(std::lround(song_steps(song) * step_seconds(song) * kSampleRate));
}

SoundSamples render_song(const Song& song) {
  const double step = step_seconds(song);
  const size_t loop = static_cast<size_t>(std::max(1, song_frames(song)));
  if (step <= 0) return {};

  // Extra time after the loop: at least a bar, more while releases or echoes still ring.
  double bar = step * song.steps_per_beat * song.beats_per_bar;
  double release = 0;
  for (const MusicVoice& v : song.voices) release = std::max(release, v.instrument.env.release);
  double extra = std::max(bar, release + song.echo.tail_seconds());
  MixBuffer mix;
  mix.resize(loop + static_cast<size_t>(std::ceil(extra * kSampleRate)));

  for (size_t vi = 0; vi < song.voices.size(); ++vi) {
    const MusicVoice& v = song.voices[vi];
    long at = 0;
    for (size_t ni = 0; ni < v.notes.size(); ++ni) {
      const Note& n = v.notes[ni];
      if (n.pitch >= 0) {
        size_t start = static_cast<size_t>(std::lround(at * step * kSampleRate));
        double hold = n.steps * step * std::clamp(v.instrument.gate, 0.05, 1.0);
        render_note(mix, v.instrument, note_frequency(n.pitch), start, hold, static_cast<uint32_t>(vi * 7919 + ni));
      }
      at += n.steps;
    }
  }
  apply_echo(mix, song.echo);

  // Fold everything past the loop point back over the start, as often as it wraps.
  for (size_t i = loop; i < mix.frames(); ++i) {
    mix.left[i % loop] += mix.left[i];
    mix.right[i % loop] += mix.right[i];
  }
  mix.left.resize(loop);
  mix.right.resize(loop);
  if (song.peak > 0) normalise(mix, song.peak);
  return to_samples(mix);
}

}  // namespace zv
