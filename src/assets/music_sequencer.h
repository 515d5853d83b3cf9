#pragma once
// Music from note lists: a tempo, voices each playing an instrument through a list of
// patterns, rendered as one seamless loop.
#include <string>
#include <vector>

#include "assets/sound_synth.h"

namespace zv {

struct Note {
  int pitch = -1;  // note number (C4 = 60); -1 is a rest
  int steps = 1;
};

struct MusicVoice {
  Instrument instrument;
  std::vector<Note> notes;  // patterns already expanded, in playing order
};

struct Song {
  double bpm = 120;
  int steps_per_beat = 4;
  int beats_per_bar = 4;
  std::vector<MusicVoice> voices;
  Echo echo;
  double peak = 0.5;  // the loudest sample after normalising; 0 keeps the raw mix
};

double step_seconds(const Song& song);
// The loop's length in steps: the longest voice, rounded up to whole bars.
int song_steps(const Song& song);
int song_frames(const Song& song);

// One sounding note of a song, where the renderer places it.
struct PlacedNote {
  size_t voice = 0;
  size_t timbre = 0;  // voices whose instruments sound alike share one
  int pitch = 0;
  double hold = 0;        // seconds before the release
  uint32_t seed = 0;      // what the note is rendered with
  uint32_t key_seed = 0;  // notes alike in timbre, pitch, hold and this sound the same
  size_t start = 0;       // frame
};
// Every sounding note, voice by voice in playing order: the order they are mixed in.
std::vector<PlacedNote> place_notes(const Song& song);
// Frames rendered past the loop's end for what still rings there.
size_t song_tail_frames(const Song& song);

// Renders the song so that playing it on repeat has no seam: notes and echoes that
// ring past the end are rendered on into extra time and folded back onto the start,
// where they would sound on the next pass.
SoundSamples render_song(const Song& song);
SoundSamples render_song(const Song& song, RenderScratch& scratch);

}  // namespace zv
