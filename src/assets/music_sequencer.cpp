#include "assets/music_sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

namespace {

// A note's sound depends only on these; volume and pan are applied when it is mixed.
bool same_timbre(const Instrument& a, const Instrument& b) {
  return a.wave == b.wave && a.duty == b.duty && a.env.attack == b.env.attack && a.env.decay == b.env.decay &&
         a.env.sustain == b.env.sustain && a.env.release == b.env.release && a.slide == b.slide &&
         a.vibrato_rate == b.vibrato_rate && a.vibrato_depth == b.vibrato_depth && a.lowpass == b.lowpass;
}

// Tunes repeat themselves: each distinct note is rendered once and mixed wherever it
// plays. Noise notes keep a seed of their own, so repeated drum hits still differ.
struct NoteKey {
  size_t timbre;
  int pitch;
  double hold;
  uint32_t seed;
  bool operator<(const NoteKey& o) const {
    return std::tie(timbre, pitch, hold, seed) < std::tie(o.timbre, o.pitch, o.hold, o.seed);
  }
};

NoteKey key_of(const PlacedNote& p) { return {p.timbre, p.pitch, p.hold, p.key_seed}; }

}  // namespace

std::vector<PlacedNote> place_notes(const Song& song) {
  const double step = step_seconds(song);
  std::vector<const Instrument*> timbres;
  std::vector<PlacedNote> out;
  for (size_t vi = 0; vi < song.voices.size(); ++vi) {
    const MusicVoice& v = song.voices[vi];
    size_t timbre = 0;
    while (timbre < timbres.size() && !same_timbre(*timbres[timbre], v.instrument)) ++timbre;
    if (timbre == timbres.size()) timbres.push_back(&v.instrument);
    const bool noise = v.instrument.wave == Wave::noise;
    long at = 0;
    for (size_t ni = 0; ni < v.notes.size(); ++ni) {
      const Note& n = v.notes[ni];
      if (n.pitch >= 0) {
        uint32_t seed = static_cast<uint32_t>(vi * 7919 + ni);
        PlacedNote p;
        p.voice = vi;
        p.timbre = timbre;
        p.pitch = n.pitch;
        p.hold = n.steps * step * std::clamp(v.instrument.gate, 0.05, 1.0);
        p.seed = seed;
        p.key_seed = noise ? seed : 0;
        p.start = static_cast<size_t>(std::lround(at * step * kSampleRate));
        out.push_back(p);
      }
      at += n.steps;
    }
  }
  // A repeated note is rendered once, with the seed of its first playing.
  std::map<NoteKey, uint32_t> first;
  for (PlacedNote& p : out) p.seed = first.emplace(key_of(p), p.seed).first->second;
  return out;
}

size_t song_tail_frames(const Song& song) {
  const double step = step_seconds(song);
  // Extra time after the loop: at least a bar, more while releases or echoes still ring.
  double bar = step * song.steps_per_beat * song.beats_per_bar;
  double release = 0;
  for (const MusicVoice& v : song.voices) release = std::max(release, v.instrument.env.release);
  double extra = std::max(bar, release + song.echo.tail_seconds());
  return static_cast<size_t>(std::ceil(extra * kSampleRate));
}

SoundSamples render_song(const Song& song) {
  RenderScratch scratch;
  return render_song(song, scratch);
}

SoundSamples render_song(const Song& song, RenderScratch& scratch) {
  const double step = step_seconds(song);
  const size_t loop = static_cast<size_t>(std::max(1, song_frames(song)));
  if (step <= 0) return {};

  MixBuffer& mix = scratch.mix;
  mix.clear(loop + song_tail_frames(song));

  // A note heard once is rendered into one reused buffer; a repeated one is kept
  // until its last use. That keeps memory, and the cost of fresh memory, low.
  std::vector<PlacedNote> notes = place_notes(song);
  std::map<NoteKey, int> uses;
  for (const PlacedNote& p : notes) ++uses[key_of(p)];
  std::map<NoteKey, std::vector<float>> kept;
  std::vector<float>& once = scratch.tone;
  for (const PlacedNote& p : notes) {
    const Instrument& inst = song.voices[p.voice].instrument;
    const NoteKey key = key_of(p);
    int& left = uses[key];
    if (left == 1 && kept.find(key) == kept.end()) {
      render_tone(inst, note_frequency(p.pitch), p.hold, p.seed, once);
      mix_tone(mix, inst, once, p.start);
    } else {
      auto it = kept.find(key);
      if (it == kept.end()) {
        it = kept.emplace(key, std::vector<float>()).first;
        render_tone(inst, note_frequency(p.pitch), p.hold, p.seed, it->second);
      }
      mix_tone(mix, inst, it->second, p.start);
      if (left == 1) kept.erase(it);
    }
    --left;
  }
  apply_echo(mix, song.echo);
  fold_loop(mix, loop);
  return to_samples(mix, normalising_gain(mix, song.peak));
}

}  // namespace zv
