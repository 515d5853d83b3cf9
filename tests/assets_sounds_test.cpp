// The synthesiser, the sequencer's seamless loops, sound definitions and WAV files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "assets/music_sequencer.h"
#include "assets/sound_loader.h"
#include "assets/sound_source.h"
#include "assets/sound_synth.h"
#include "assets/wav_file.h"
#include "core/sound_gate.h"
#include "engine/numbers.h"
#include "heard_audio.h"
#include "source_assets.h"
#include "temp_dir.h"

namespace zv {
namespace {

// An eight-second loop (A minor, F, C, G at 120 beats a minute) that exercises every
// part of the sequencer: lead, arpeggio, bass and drums, an echo ringing over the seam.
const char* const kDemoLoop = R"(
music sd_demo_loop
  tempo 120
  steps 4
  beats 4
  peak 0.5
  echo delay=0.375 feedback=0.3 mix=0.18
  instrument lead wave=square duty=0.25 attack=0.006 decay=0.12 sustain=0.55 release=0.12 volume=0.55 vibrato=5.5 depth=0.12 lowpass=5000 pan=-0.15 gate=0.9
  instrument arp wave=square duty=0.125 attack=0.002 decay=0.06 sustain=0.3 release=0.04 volume=0.22 lowpass=4000 pan=0.35 gate=0.7
  instrument bass wave=triangle attack=0.004 decay=0.1 sustain=0.7 release=0.05 volume=0.9 gate=0.75
  instrument kick wave=sine slide=-96 attack=0.001 decay=0.14 sustain=0 release=0.02 volume=1.1
  instrument snare wave=noise attack=0.001 decay=0.12 sustain=0 release=0.03 volume=0.45 lowpass=6000
  instrument hat wave=noise attack=0.001 decay=0.03 sustain=0 release=0.01 volume=0.18 pan=0.2
  pattern melody E5:2 A5:2 C6:2 B5:2 A5:4 E5:2 G5:2
  pattern melody A5:3 F5:1 C6:4 A5:2 G5:2 F5:4
  pattern melody E5:2 G5:2 C6:3 D6:1 E6:4 D6:2 C6:2
  pattern melody B5:4 G5:2 A5:2 B5:2 D6:2 B5:4
  pattern arp_a A4 C5 E5 C5
  pattern arp_f F4 A4 C5 A4
  pattern arp_c G4 C5 E5 C5
  pattern arp_g G4 B4 D5 B4
  pattern bass_a A2:2 A2:2 A3:2 A2:2 A2:2 A2:2 A3:2 A2:2
  pattern bass_f F2:2 F2:2 F3:2 F2:2 F2:2 F2:2 F3:2 F2:2
  pattern bass_c C3:2 C3:2 C4:2 C3:2 C3:2 C3:2 C4:2 C3:2
  pattern bass_g G2:2 G2:2 G3:2 G2:2 G2:2 G2:2 G3:2 B2:2
  pattern kick C3:4 r:4 C3:2 C3:2 r:4
  pattern snare r:4 C7:4 r:4 C7:4
  pattern hat r:2 B8:2
  voice lead melody
  voice arp arp_a*4 arp_f*4 arp_c*4 arp_g*4
  voice bass bass_a bass_f bass_c bass_g
  voice kick kick*4
  voice snare snare*4
  voice hat hat*16
)";

SoundSamples render_text(const std::string& text) {
  std::vector<AssetMessage> messages;
  std::vector<SoundDefinition> defs = parse_sound_source(text, "test.txt", messages);
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text());
  if (defs.empty()) return {};
  return render_definition(defs[0]);
}

bool is_loop(const std::string& name) {
  for (const char* l : kLoopingEffects)
    if (name == l) return true;
  return false;
}

double peak_of(const SoundSamples& s) {
  int p = 0;
  for (int16_t v : s.stereo) p = std::max(p, std::abs(static_cast<int>(v)));
  return p / 32767.0;
}

// Mean size of the step between neighbouring samples of one channel.
double mean_step(const SoundSamples& s, int ch) {
  size_t n = s.stereo.size() / 2;
  double sum = 0;
  for (size_t i = 1; i < n; ++i) sum += std::abs(s.stereo[2 * i + ch] - s.stereo[2 * (i - 1) + ch]);
  return n > 1 ? sum / static_cast<double>(n - 1) : 0;
}

int seam_step(const SoundSamples& s, int ch) {
  size_t n = s.stereo.size() / 2;
  return std::abs(s.stereo[static_cast<size_t>(ch)] - s.stereo[2 * (n - 1) + ch]);
}

// Mean step between neighbours over the last and first `span` frames: what a join
// at the loop point should look like.
double step_near_seam(const SoundSamples& s, int ch, size_t span = 400) {
  size_t n = s.stereo.size() / 2;
  double sum = 0;
  for (size_t i = n - span + 1; i < n; ++i) sum += std::abs(s.stereo[2 * i + ch] - s.stereo[2 * (i - 1) + ch]);
  for (size_t i = 1; i < span; ++i) sum += std::abs(s.stereo[2 * i + ch] - s.stereo[2 * (i - 1) + ch]);
  return sum / (2.0 * (span - 1));
}

// Upward zero crossings of the left channel, a plain pitch measure.
int crossings(const MixBuffer& m, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += m.left[i - 1] < 0 && m.left[i] >= 0;
  return n;
}

MixBuffer one_note(const Instrument& inst, double freq, double hold) {
  MixBuffer m;
  m.resize(static_cast<size_t>((hold + inst.env.release) * kSampleRate) + 1);
  render_note(m, inst, freq, 0, hold, 1);
  return m;
}

TEST(AssetsSounds, EveryShippedSoundRendersAtASensibleLengthAndLevel) {
  SoundBank bank;
  SoundLoadReport report = load_sounds(kSourceAssets, bank);
  EXPECT_TRUE(report.clean()) << report.text();
  EXPECT_EQ(report.loaded, bank.size());
  struct Expect {
    const char* name;
    double min_s, max_s;
    double min_peak, max_peak;
  };
  const Expect expected[] = {
      {"sd_bt_press", 0.02, 0.5, 0.3, 0.8},  {"sd_bt_release", 0.015, 0.5, 0.3, 0.8},
      {"sd_refuse", 0.1, 1.5, 0.3, 0.8},     {"sd_alert", 0.1, 2.0, 0.5, 0.8},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    SoundId id = bank.id_of(e.name);
    ASSERT_GE(id, 0);
    const SoundSamples* s = bank.samples(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rate, 44100);
    EXPECT_EQ(s->stereo.size() % 2, 0u);
    EXPECT_GE(s->seconds(), e.min_s);
    EXPECT_LE(s->seconds(), e.max_s);
    double peak = peak_of(*s);
    EXPECT_GE(peak, e.min_peak);
    EXPECT_LE(peak, e.max_peak);
    EXPECT_FALSE(bank.is_music(id));
  }
  // Ids are dense from 0.
  for (SoundId id = 0; id < bank.size(); ++id) EXPECT_EQ(bank.id_of(bank.name(id)), id);

  // Every track loops for at least 30 seconds below the soft clip; every effect is short,
  // audible and at most 0.8, below the soft clip that bends samples from 0.9 on.
  int tracks = 0;
  for (SoundId id = 0; id < bank.size(); ++id) {
    const std::string& name = bank.name(id);
    SCOPED_TRACE(name);
    const SoundSamples& s = *bank.samples(id);
    double peak = peak_of(s);
    if (bank.is_music(id)) {
      ++tracks;
      EXPECT_GE(s.seconds(), 30);
      EXPECT_LE(s.seconds(), 60);
      EXPECT_GE(peak, 0.3);
      EXPECT_LE(peak, 0.801);
    } else {
      EXPECT_LE(s.seconds(), 3.0);
      EXPECT_GE(peak, 0.1);
      EXPECT_LE(peak, 0.801);
    }
    if (is_loop(name)) {
      EXPECT_GE(s.seconds(), 1.0);
    }
  }
  EXPECT_GE(tracks, 5);
}

TEST(AssetsSounds, EverySoundTheGameNamesIsShipped) {
  SoundBank bank;
  load_sounds(kSourceAssets, bank);
  // Every constant of the role table, read from its source so a role added there is
  // checked here too.
  std::ifstream in(std::string(ZV_SOURCE_DIR) + "/src/core/sound_names.h");
  std::stringstream text;
  text << in.rdbuf();
  std::string header = text.str();
  std::regex quoted("\"(sd_[a-z0-9_]+)\"");
  std::set<std::string> roles;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), quoted); it != std::sregex_iterator(); ++it)
    roles.insert((*it)[1]);
  EXPECT_GE(roles.size(), 11u);
  for (const std::string& role : roles) {
    SoundId id = bank.id_of(role);
    EXPECT_GE(id, 0) << role;
    EXPECT_FALSE(bank.is_music(id)) << role;
  }
  for (const char* track : kMusicTracks) {
    SoundId id = bank.id_of(track);
    ASSERT_GE(id, 0) << track;
    EXPECT_TRUE(bank.is_music(id)) << track;
  }
  for (const char* loop : kLoopingEffects) {
    SoundId id = bank.id_of(loop);
    ASSERT_GE(id, 0) << loop;
    EXPECT_FALSE(bank.is_music(id)) << loop;
    EXPECT_GE(bank.samples(id)->seconds(), 1.0) << loop;
    EXPECT_LE(bank.samples(id)->seconds(), 3.0) << loop;
  }
}

// The step across the loop point looks like the steps next to it: no click. A saw
// whose cycle ends exactly at the loop point makes its own big step there, so the
// largest nearby step is allowed too.
void expect_seamless(const SoundSamples& s) {
  for (int ch = 0; ch < 2; ++ch) {
    size_t n = s.stereo.size() / 2;
    int largest = 0;
    for (size_t i = 1; i < 400; ++i) {
      largest = std::max(largest, std::abs(s.stereo[2 * i + ch] - s.stereo[2 * (i - 1) + ch]));
      largest = std::max(largest, std::abs(s.stereo[2 * (n - i) + ch] - s.stereo[2 * (n - i - 1) + ch]));
    }
    EXPECT_LE(seam_step(s, ch), std::max(2 * step_near_seam(s, ch), static_cast<double>(largest))) << "channel " << ch;
  }
}

TEST(AssetsSounds, LoopsJoinTheirStart) {
  SCOPED_TRACE("demo");
  SoundSamples demo = render_text(kDemoLoop);
  EXPECT_NEAR(demo.seconds(), 8.0, 0.01);
  EXPECT_NEAR(peak_of(demo), 0.5, 0.01);
  for (int ch = 0; ch < 2; ++ch) {
    EXPECT_LE(seam_step(demo, ch), 2 * mean_step(demo, ch)) << "channel " << ch;
    EXPECT_LE(seam_step(demo, ch), 2 * step_near_seam(demo, ch)) << "channel " << ch;
  }

  SoundBank bank;
  load_sounds(kSourceAssets, bank);
  for (SoundId id = 0; id < bank.size(); ++id) {
    if (!bank.is_music(id) && !is_loop(bank.name(id))) continue;
    SCOPED_TRACE(bank.name(id));
    expect_seamless(*bank.samples(id));
  }
}

TEST(AssetsSounds, NotesRingingPastTheEndAreFoldedOntoTheStart) {
  // One long note in the last bar whose release and echo run well past the loop
  // point; the first beat is a rest, so anything heard there came round the loop.
  Song song;
  song.bpm = 120;
  MusicVoice v;
  v.instrument.wave = Wave::triangle;
  v.instrument.env = {0.01, 0.1, 0.8, 0.6};
  v.instrument.gate = 1;
  v.notes = {{-1, 28}, {57, 4}};  // rest 28 steps, then A3 for the last beat
  song.voices.push_back(v);
  song.echo = {0.25, 0.4, 0.5};
  song.peak = 0.5;
  ASSERT_EQ(song_steps(song), 32);
  SoundSamples s = render_song(song);
  ASSERT_EQ(s.stereo.size(), static_cast<size_t>(song_frames(song)) * 2);
  EXPECT_NEAR(s.seconds(), 4.0, 1e-3);
  for (int ch = 0; ch < 2; ++ch) {
    ASSERT_GT(step_near_seam(s, ch), 50) << "the note should still sound at the loop point";
    EXPECT_LE(seam_step(s, ch), 2 * step_near_seam(s, ch)) << "channel " << ch;
  }
  double early = 0;
  for (size_t i = 0; i < 2000; ++i) early = std::max(early, std::fabs(s.stereo[2 * i] / 32767.0));
  EXPECT_GT(early, 0.05);
}

TEST(AssetsSounds, EnvelopeFollowsAttackDecaySustainRelease) {
  Envelope env{0.1, 0.2, 0.5, 0.4};
  struct Point {
    double t, hold, level;
  };
  const Point points[] = {
      {0, 1, 0},       {0.05, 1, 0.5},  {0.1, 1, 1},   {0.2, 1, 0.75},
      {0.5, 1, 0.5},   {1.2, 1, 0.25},  {1.4, 1, 0},   {2, 1, 0},
      {0.05, 0.05, 0.5}, {0.25, 0.05, 0.25}, {0.45, 0.05, 0},  // released mid-attack, from that level
  };
  for (const Point& p : points) EXPECT_NEAR(env.level(p.t, p.hold), p.level, 1e-9) << p.t << " " << p.hold;
  Envelope sharp{0, 0, 1, 0};
  EXPECT_DOUBLE_EQ(sharp.level(0, 1), 1);
  EXPECT_DOUBLE_EQ(sharp.level(1, 1), 0);
}

TEST(AssetsSounds, OscillatorsSoundAtTheirPitch) {
  for (Wave w : {Wave::sine, Wave::square, Wave::triangle, Wave::saw}) {
    Instrument inst;
    inst.wave = w;
    inst.env = {0, 0, 1, 0};
    MixBuffer m = one_note(inst, 441, 1.0);
    EXPECT_NEAR(crossings(m, 0, kSampleRate), 441, 2) << static_cast<int>(w);
    // No offset: the wave averages zero, so note edges do not thump.
    double sum = 0;
    for (size_t i = 0; i < static_cast<size_t>(kSampleRate); ++i) sum += m.left[i];
    EXPECT_NEAR(sum / kSampleRate, 0, 0.01) << static_cast<int>(w);
  }
  Instrument square;
  square.env = {0, 0, 1, 0};
  square.duty = 0.25;
  MixBuffer m = one_note(square, 100, 1.0);
  int high = 0;
  for (size_t i = 0; i < static_cast<size_t>(kSampleRate); ++i) high += m.left[i] > 0;
  EXPECT_NEAR(high / static_cast<double>(kSampleRate), 0.25, 0.01);
}

TEST(AssetsSounds, SlideVibratoAndLowPassShapeTheTone) {
  Instrument inst;
  inst.wave = Wave::sine;
  inst.env = {0, 0, 1, 0};
  inst.slide = 12;  // an octave a second
  MixBuffer m = one_note(inst, 200, 1.0);
  size_t tenth = kSampleRate / 10;
  EXPECT_NEAR(crossings(m, 0, tenth), 20, 2);
  EXPECT_NEAR(crossings(m, 9 * tenth, 10 * tenth), 39, 2);

  // Vibrato at 5 Hz, two semitones deep: highest a twentieth of a second in, lowest
  // three twentieths in. Counted over 25 ms windows around those moments.
  inst.slide = 0;
  inst.vibrato_rate = 5;
  inst.vibrato_depth = 2;
  MixBuffer vib = one_note(inst, 2000, 1.0);
  auto window = [&](double centre) {
    return crossings(vib, static_cast<size_t>((centre - 0.0125) * kSampleRate),
                     static_cast<size_t>((centre + 0.0125) * kSampleRate));
  };
  EXPECT_NEAR(window(0.05), 2000 * 1.1225 * 0.025, 3);
  EXPECT_NEAR(window(0.15), 2000 / 1.1225 * 0.025, 3);

  // The low-pass takes the edge off noise: neighbouring samples move much less
  // compared with the signal's size.
  auto roughness = [](const MixBuffer& b) {
    double step = 0, energy = 0;
    for (size_t i = 1; i < b.frames(); ++i) {
      step += std::fabs(b.left[i] - b.left[i - 1]);
      energy += b.left[i] * b.left[i];
    }
    return step / std::sqrt(energy * static_cast<double>(b.frames()));
  };
  Instrument noise;
  noise.wave = Wave::noise;
  noise.env = {0, 0, 1, 0};
  double raw = roughness(one_note(noise, 20000, 0.5));
  noise.lowpass = 400;
  double soft = roughness(one_note(noise, 20000, 0.5));
  EXPECT_LT(soft, raw / 2);
}

TEST(AssetsSounds, LevelsAreNormalisedAndSoftClipped) {
  MixBuffer m;
  m.resize(100);
  m.left[10] = 0.2f;
  m.right[20] = -0.4f;
  normalise(m, 0.8);
  EXPECT_NEAR(peak_level(m), 0.8, 1e-6);
  EXPECT_NEAR(m.left[10], 0.4, 1e-6);
  MixBuffer silent;
  silent.resize(10);
  normalise(silent, 0.8);  // stays silent, no division by zero
  EXPECT_EQ(peak_level(silent), 0);

  for (double x : {0.0, 0.3, -0.5, 0.8}) EXPECT_DOUBLE_EQ(soft_clip(x), x);
  double prev = 0;
  for (double x = 0.9; x < 1.5; x += 0.05) {
    double y = soft_clip(x);
    EXPECT_LT(y, 1.0);
    EXPECT_GT(y, prev);
    EXPECT_DOUBLE_EQ(soft_clip(-x), -y);
    prev = y;
  }
  EXPECT_LE(soft_clip(1e9), 1.0);
  MixBuffer loud;
  loud.resize(4);
  loud.left = {1.f, -1.f, 0.5f, 50.f};
  SoundSamples s = to_samples(loud);
  EXPECT_LT(s.stereo[0], 32767);  // full scale bent just under the top
  EXPECT_GT(s.stereo[0], 30000);
  EXPECT_EQ(s.stereo[2], -s.stereo[0]);
  EXPECT_EQ(s.stereo[4], 16384);
  EXPECT_EQ(s.stereo[6], 32767);  // far over: held at the top, never wrapped
}

TEST(AssetsSounds, NoteNames) {
  struct Case {
    const char* text;
    int note;  // -1: not a note
  };
  const Case cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"B3", 59}, {"Cb4", 59}, {"c4", 60},
                        {"C0", 12}, {"B8", 119}, {"H4", -1}, {"C9", -1}, {"C#", -1},  {"C", -1},   {"C##4", -1},
                        {"Cx4", -1}, {"", -1}};
  for (const Case& c : cases) {
    int n = -1;
    bool ok = parse_note_name(c.text, n);
    EXPECT_EQ(ok, c.note >= 0) << c.text;
    if (c.note >= 0) {
      EXPECT_EQ(n, c.note) << c.text;
    }
  }
  EXPECT_DOUBLE_EQ(note_frequency(69), 440);
  EXPECT_NEAR(note_frequency(60), 261.626, 1e-3);
}

TEST(AssetsSounds, BrokenDefinitionIsReportedAndSkipped) {
  struct Case {
    const char* what;
    const char* broken;  // one faulty definition, between two good ones
    int line;            // where the fault is reported; the broken text starts on line 3
  };
  const Case cases[] = {
      {"unknown tone key", "sound sd_bad\n  tone freq=440 colour=red\n", 4},
      {"value out of range", "sound sd_bad\n  tone freq=440 sustain=2\n", 4},
      {"not a number", "sound sd_bad\n  tone freq=loud\n", 4},
      {"unknown wave", "sound sd_bad\n  tone wave=organ\n", 4},
      {"no tone", "sound sd_bad\n  peak 0.5\n", 3},
      {"too long", "sound sd_bad\n  tone hold=9 release=5\n", 3},
      {"bad name", "sound sd bad\n  tone freq=440\n", 3},
      {"music line in a sound", "sound sd_bad\n  tempo 120\n  tone freq=440\n", 4},
      {"echo without delay", "sound sd_bad\n  echo mix=0.3\n  tone freq=440\n", 4},
      {"unknown role", "sound sd_bad\n  role loud\n  tone freq=440\n", 4},
      {"bad note", "music sd_bad\n  instrument a wave=sine\n  pattern p C4 Q4\n  voice a p\n", 5},
      {"bad note length", "music sd_bad\n  instrument a wave=sine\n  pattern p C4:0\n  voice a p\n", 5},
      {"missing pattern", "music sd_bad\n  instrument a wave=sine\n  pattern p C4\n  voice a p q\n", 6},
      {"missing instrument", "music sd_bad\n  pattern p C4\n  voice b p\n", 5},
      {"bad repeat", "music sd_bad\n  instrument a\n  pattern p C4\n  voice a p*0\n", 6},
      {"tempo out of range", "music sd_bad\n  tempo 9000\n", 4},
      {"no voice", "music sd_bad\n  instrument a\n", 3},
      {"only rests", "music sd_bad\n  instrument a\n  pattern p r:4 r\n  voice a p\n", 3},
      {"longer than allowed", "music sd_bad\n  tempo 20\n  instrument a\n  pattern p C4:256\n  voice a p*256\n", 7},
      {"endless echo", "music sd_bad\n  echo delay=2 feedback=0.95 mix=1\n  instrument a\n  pattern p C4\n  voice a p\n",
       3},
      {"loop too short", "sound sd_bad\n  loop 0\n  tone freq=440\n", 4},
      {"loop too long", "sound sd_bad\n  loop 11\n  tone freq=440\n", 4},
      {"loop in music", "music sd_bad\n  loop 2\n  instrument a\n  pattern p C4\n  voice a p\n", 4},
      {"sharp glued to a word is no comment", "sound sd_bad\n  tone freq=440#5\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = std::string("sound sd_before\n  tone freq=440 hold=0.05\n") + c.broken +
                       "sound sd_after  # comment\n  tone note=A4 hold=0.05\n";
    std::vector<AssetMessage> messages;
    std::vector<SoundDefinition> defs = parse_sound_source(text, "test.txt", messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].line, c.line) << messages[0].text();
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].name, "sd_before");
    EXPECT_EQ(defs[1].name, "sd_after");
    EXPECT_NEAR(defs[1].effect.layers.at(0).frequency, 440, 1e-9);
  }
}

TEST(AssetsSounds, LoaderSkipsBrokenDefinitionsAndKeepsIdsDense) {
  TempDir dir;
  std::string sounds = dir.path() + "/sounds";
  ASSERT_EQ(std::system(("mkdir -p '" + sounds + "'").c_str()), 0);
  std::ofstream(sounds + "/b.txt") << "sound sd_two\n  tone freq=300 hold=0.05\nsound sd_one\n  tone freq=900\n";
  std::ofstream(sounds + "/a.txt") << "sound sd_one\n  tone freq=600 hold=0.05\nsound sd_bad\n  tone wobble=1\n";
  SoundBank bank;
  SoundLoadReport report = load_sounds(dir.path(), bank);
  ASSERT_EQ(report.messages.size(), 2u) << report.text();
  EXPECT_EQ(report.messages[0].file, sounds + "/a.txt");
  EXPECT_EQ(report.messages[0].line, 4);
  EXPECT_EQ(report.messages[1].file, sounds + "/b.txt");  // sd_one defined twice
  EXPECT_EQ(bank.size(), 2);
  EXPECT_EQ(bank.id_of("sd_one"), 0);
  EXPECT_EQ(bank.id_of("sd_two"), 1);
  EXPECT_EQ(bank.id_of("sd_bad"), -1);
  EXPECT_EQ(bank.samples(-1), nullptr);
  EXPECT_EQ(bank.samples(2), nullptr);
  EXPECT_EQ(bank.name(7), "");

  SoundBank empty;
  SoundLoadReport missing = load_sounds(dir.path() + "/nowhere", empty);
  EXPECT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(empty.size(), 0);
}

TEST(AssetsSounds, SharpsAreNotesAndCommentsStartAWord) {
  const std::string text =
      "# a whole line\n"
      "sound sd_a   # after a word\n"
      "  tone note=F#4 hold=0.05 #glued to nothing\n"
      "music sd_b\n"
      "  instrument i wave=sine\n"
      "  pattern p C#5:2 Db5:2\t# after a tab\n"
      "  voice i p\n";
  std::vector<AssetMessage> messages;
  std::vector<SoundDefinition> defs = parse_sound_source(text, "test.txt", messages);
  ASSERT_TRUE(messages.empty()) << messages[0].text();
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_NEAR(defs[0].effect.layers.at(0).frequency, note_frequency(66), 1e-9);
  ASSERT_EQ(defs[1].song.voices.at(0).notes.size(), 2u);
  EXPECT_EQ(defs[1].song.voices[0].notes[0].pitch, 73);
  EXPECT_EQ(defs[1].song.voices[0].notes[1].pitch, 73);
}

TEST(AssetsSounds, LoopingEffectLastsItsLoopWithTheTailFoldedOnItsStart) {
  // A tone from 0.3 s to past 0.7 s in a half-second loop: what sounds after 0.5 s is
  // heard again from the start, and the gap after it stays silent.
  SoundSamples s = render_text(
      "sound sd_loop\n  loop 0.5\n  peak 0.5\n"
      "  tone wave=triangle freq=400 at=0.3 hold=0.4 attack=0.002 decay=0 sustain=1 release=0.01\n");
  ASSERT_EQ(s.stereo.size(), 2u * 22050);
  auto loudest = [&](double from, double to) {
    int p = 0;
    for (size_t i = static_cast<size_t>(from * kSampleRate); i < static_cast<size_t>(to * kSampleRate); ++i)
      p = std::max(p, std::abs(static_cast<int>(s.stereo[2 * i])));
    return p / 32767.0;
  };
  EXPECT_GT(loudest(0.0, 0.19), 0.3);
  EXPECT_LT(loudest(0.22, 0.29), 0.001);
  EXPECT_GT(loudest(0.31, 0.5), 0.3);
  // The same tone played once keeps its whole length.
  SoundSamples once = render_text(
      "sound sd_once\n  tone wave=triangle freq=400 at=0.3 hold=0.4 attack=0.002 decay=0 sustain=1 release=0.01\n");
  EXPECT_NEAR(once.seconds(), 0.71, 0.001);
}

TEST(AssetsSounds, RenderedNotesFollowTheEnvelopeAndTheLowPass) {
  // A note is its raw wave, then a one-pole low-pass, then the envelope; compared
  // here with a plain sample-by-sample working of the same.
  struct Case {
    const char* what;
    Envelope env;
    double hold;
    double lowpass;
  };
  const Case cases[] = {
      {"full", {0.05, 0.1, 0.5, 0.2}, 0.4, 0},
      {"released during the attack", {0.2, 0.1, 0.5, 0.1}, 0.08, 0},
      {"released during the decay", {0.02, 0.3, 0.2, 0.1}, 0.15, 1200},
      {"decays to silence before the release", {0.001, 0.1, 0, 0.3}, 0.5, 3000},
      {"no attack, no release", {0, 0.05, 0.6, 0}, 0.2, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Instrument flat;
    flat.wave = Wave::saw;
    flat.env = {0, 0, 1, 0};
    std::vector<float> raw;
    render_tone(flat, 220, c.hold + c.env.release, 1, raw);
    Instrument inst = flat;
    inst.env = c.env;
    inst.lowpass = c.lowpass;
    std::vector<float> tone;
    render_tone(inst, 220, c.hold, 1, tone);
    ASSERT_LE(tone.size(), raw.size());
    double cut = c.lowpass > 0 ? 1 - std::exp(-2 * kPi * c.lowpass / kSampleRate) : 1;
    double y = 0, worst = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
      y += cut * (raw[i] - y);
      double want = y * c.env.level(static_cast<double>(i) / kSampleRate, c.hold);
      double got = i < tone.size() ? tone[i] : 0;
      worst = std::max(worst, std::fabs(got - want));
    }
    EXPECT_LT(worst, 1e-4);
  }
}

TEST(AssetsSounds, RepeatedNotesSoundAsIfEachWereRenderedAlone) {
  // Two voices of one timbre at other volumes, pans and gates, and a noise voice whose
  // hits must each get their own noise: the song must equal every note rendered on
  // its own and mixed, then echoed, folded and normalised.
  Song song;
  song.bpm = 150;
  song.echo = {0.2, 0.3, 0.3};
  MusicVoice a;
  a.instrument.wave = Wave::square;
  a.instrument.duty = 0.3;
  a.instrument.env = {0.005, 0.05, 0.6, 0.1};
  a.instrument.lowpass = 3000;
  a.instrument.vibrato_rate = 5;
  a.instrument.vibrato_depth = 0.2;
  a.notes = {{60, 2}, {64, 2}, {60, 2}, {60, 4}, {-1, 2}, {64, 2}, {60, 2}};
  MusicVoice b = a;
  b.instrument.volume = 0.5;
  b.instrument.pan = 0.6;
  b.instrument.gate = 0.4;
  b.notes = {{60, 2}, {60, 2}, {64, 4}, {60, 2}};
  MusicVoice hat;
  hat.instrument.wave = Wave::noise;
  hat.instrument.env = {0.001, 0.03, 0, 0.01};
  hat.instrument.pan = -0.3;
  for (int i = 0; i < 16; ++i) hat.notes.push_back({119, 1});
  song.voices = {a, b, hat};
  SoundSamples got = render_song(song);

  MixBuffer mix;
  const size_t loop = static_cast<size_t>(song_frames(song));
  mix.resize(loop + 10 * kSampleRate);
  const double step = step_seconds(song);
  for (size_t vi = 0; vi < song.voices.size(); ++vi) {
    const MusicVoice& v = song.voices[vi];
    long at = 0;
    for (size_t ni = 0; ni < v.notes.size(); ++ni) {
      const Note& n = v.notes[ni];
      if (n.pitch >= 0) {
        render_note(mix, v.instrument, note_frequency(n.pitch), static_cast<size_t>(std::lround(at * step * kSampleRate)),
                    n.steps * step * v.instrument.gate, static_cast<uint32_t>(vi * 7919 + ni));
      }
      at += n.steps;
    }
  }
  apply_echo(mix, song.echo);
  fold_loop(mix, loop);
  SoundSamples want = to_samples(mix, normalising_gain(mix, song.peak));
  ASSERT_EQ(got.stereo.size(), want.stereo.size());
  int worst = 0;
  for (size_t i = 0; i < got.stereo.size(); ++i) worst = std::max(worst, std::abs(got.stereo[i] - want.stereo[i]));
  EXPECT_LE(worst, 1);

  // Hits of the same pitch still differ from one another.
  std::vector<float> first, second;
  render_tone(hat.instrument, note_frequency(119), step, 2 * 7919 + 0, first);
  render_tone(hat.instrument, note_frequency(119), step, 2 * 7919 + 1, second);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
}

TEST(AssetsSounds, WavFilesHoldEverySample) {
  SoundBank bank;
  load_sounds(kSourceAssets, bank);
  TempDir temp;
  // For listening: ZV_WAV_DIR=/tmp/wavs zorvane_tests --gtest_filter='*Wav*' keeps the files.
  const char* keep = std::getenv("ZV_WAV_DIR");
  std::string folder = keep && *keep ? keep : temp.path();
  for (SoundId id = 0; id < bank.size(); ++id) {
    const SoundSamples& s = *bank.samples(id);
    std::string path = folder + "/" + bank.name(id) + ".wav";
    ASSERT_TRUE(write_wav(path, s)) << path;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), 44 + s.stereo.size() * 2) << bank.name(id);
    std::ifstream in(path, std::ios::binary);
    std::string head(44, '\0');
    in.read(&head[0], 44);
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    EXPECT_EQ(head.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(head.substr(36, 4), "data");
    auto u32 = [&](size_t at) {
      return static_cast<uint32_t>(static_cast<uint8_t>(head[at])) |
             static_cast<uint32_t>(static_cast<uint8_t>(head[at + 1])) << 8 |
             static_cast<uint32_t>(static_cast<uint8_t>(head[at + 2])) << 16 |
             static_cast<uint32_t>(static_cast<uint8_t>(head[at + 3])) << 24;
    };
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(40), s.stereo.size() * 2);
    int16_t first = 0;
    in.read(reinterpret_cast<char*>(&first), 2);
    EXPECT_EQ(first, s.stereo[0]);
  }
  // An unwritable place fails and leaves nothing behind.
  EXPECT_FALSE(write_wav(temp.path() + "/no/such/folder/x.wav", *bank.samples(0)));
  SoundSamples odd;
  odd.stereo = {1, 2, 3};
  EXPECT_FALSE(write_wav(temp.path() + "/odd.wav", odd));
  struct stat st;
  EXPECT_NE(stat((temp.path() + "/odd.wav").c_str(), &st), 0);
}

// The game's own loops and tracks, each started and stopped on the device: the first
// and last sample heard of every playback is all but silence, whatever the loop's
// samples begin and end with.
TEST(AssetsSounds, EveryLoopAndTrackIsHeardToStartAndStopFromSilence) {
  HeardAudio h;
  if (!h.opened()) GTEST_SKIP() << "no disk audio driver in this SDL build";
  SoundBank bank;
  load_sounds(kSourceAssets, bank);
  bank.load_into(h.audio());
  std::vector<std::string> names(std::begin(kLoopingEffects), std::end(kLoopingEffects));
  names.insert(names.end(), std::begin(kMusicTracks), std::end(kMusicTracks));
  h.run(30);
  for (const std::string& name : names) {
    SoundId id = bank.id_of(name);
    ASSERT_GE(id, 0) << name;
    h.audio().play(id, true);
    h.run(70);
    h.audio().stop(id);
    h.run(40);
  }
  std::vector<int> x = h.heard_left();
  // Playbacks are the stretches between runs of silence of at least 2 ms.
  constexpr size_t kGap = 88;
  constexpr int kQuiet = 32768 / 100;
  int starts = 0, ends = 0;
  size_t zeros = kGap;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i] == 0) {
      if (++zeros == kGap && i >= kGap) {
        EXPECT_LT(std::abs(x[i - kGap]), kQuiet) << "a playback ends on a step before sample " << i;
        ++ends;
      }
      continue;
    }
    if (zeros >= kGap) {
      EXPECT_LT(std::abs(x[i]), kQuiet) << "a playback starts on a step at sample " << i;
      ++starts;
    }
    zeros = 0;
  }
  EXPECT_GE(starts, static_cast<int>(names.size()));
  EXPECT_EQ(starts, ends);
}

}  // namespace
}  // namespace zv
