// What the asset pipeline costs: every picture is made from its text source at start-up;
// sounds are read there and made when first wanted, music as it plays.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/music_sequencer.h"
#include "assets/sound_loader.h"
#include "assets/sprite_loader.h"
#include "assets/sprite_sheet.h"
#include "engine/simulated_audio.h"

namespace {

const std::string kAssets = std::string(ZV_SOURCE_ASSETS);

void BM_LoadSprites(benchmark::State& state) {
  for (auto _ : state) {
    zv::SpriteBank bank;
    benchmark::DoNotOptimize(zv::load_sprites(kAssets, bank));
  }
}
BENCHMARK(BM_LoadSprites)->Unit(benchmark::kMillisecond);

// Reading every sound definition: what start-up pays, since sounds are made when wanted.
void BM_LoadSounds(benchmark::State& state) {
  for (auto _ : state) {
    zv::SoundBank bank;
    benchmark::DoNotOptimize(zv::load_sounds(kAssets, bank));
  }
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

// Making every sound whole, as the WAV export does; music_s counts the seconds of music.
void BM_RenderAllSounds(benchmark::State& state) {
  double music = 0;
  for (auto _ : state) {
    zv::SoundBank bank;
    zv::load_sounds(kAssets, bank);
    music = 0;
    for (zv::SoundId id = 0; id < bank.size(); ++id) {
      const zv::SoundSamples* s = bank.samples(id);
      if (bank.is_music(id)) music += s->seconds();
    }
  }
  state.counters["music_s"] = music;
}
BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);

// A track made as it plays: one second of the game-over music after its set-up pass.
void BM_StreamMusicSecond(benchmark::State& state) {
  zv::SoundBank bank;
  zv::load_sounds(kAssets, bank);
  struct Catch : zv::SimulatedAudio {
    zv::SoundRecipe music;
    void load_recipe(zv::SoundId id, const zv::SoundRecipe& r) override {
      if (r.stream) music = r;
      zv::SimulatedAudio::load_recipe(id, r);
    }
  } audio;
  bank.load_into(audio);
  std::unique_ptr<zv::SoundStream> stream = audio.music.stream();
  stream->prepare();
  std::vector<int16_t> block(2 * 1024);
  for (auto _ : state)
    for (int i = 0; i < 44100 / 1024; ++i) stream->read(block.data(), 1024);
  state.SetItemsProcessed(state.iterations() * 44100);
}
BENCHMARK(BM_StreamMusicSecond)->Unit(benchmark::kMillisecond);


// One second of a typical track: four voices of pads, tune, bass and drums.
void BM_RenderMusic(benchmark::State& state) {
  zv::Song song;
  song.bpm = 120;
  song.echo = {0.375, 0.3, 0.2};
  auto voice = [](zv::Wave wave, double lowpass, double release, std::vector<zv::Note> notes) {
    zv::MusicVoice v;
    v.instrument.wave = wave;
    v.instrument.lowpass = lowpass;
    v.instrument.env.release = release;
    for (int bar = 0; bar < 16; ++bar)
      for (zv::Note n : notes) {
        n.pitch += bar % 4;
        v.notes.push_back(n);
      }
    return v;
  };
  song.voices = {voice(zv::Wave::triangle, 1800, 1.2, {{57, 16}}), voice(zv::Wave::square, 4000, 0.1, {{69, 4}, {72, 4}, {76, 8}}),
                 voice(zv::Wave::saw, 900, 0.05, {{45, 2}, {45, 2}, {57, 2}, {45, 2}, {45, 4}, {52, 4}}),
                 voice(zv::Wave::noise, 0, 0.01, {{119, 2}, {119, 2}, {119, 2}, {119, 2}, {119, 2}, {119, 2}, {119, 2}, {119, 2}})};
  for (auto _ : state) benchmark::DoNotOptimize(zv::render_song(song));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(zv::song_frames(song)));
}
BENCHMARK(BM_RenderMusic)->Unit(benchmark::kMillisecond);

void BM_SpriteSheet(benchmark::State& state) {
  zv::SpriteBank bank;
  zv::load_sprites(kAssets, bank);
  for (auto _ : state) benchmark::DoNotOptimize(zv::make_sprite_sheet(bank));
}
BENCHMARK(BM_SpriteSheet)->Unit(benchmark::kMillisecond);

}  // namespace
