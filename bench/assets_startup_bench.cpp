// What the asset pipeline costs at start-up: every picture and every sound is made
// from its text source each time the game starts.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/music_sequencer.h"
#include "assets/sound_loader.h"
#include "assets/sprite_loader.h"
#include "assets/sprite_sheet.h"

namespace {

const std::string kAssets = std::string(ZV_SOURCE_ASSETS);

void BM_LoadSprites(benchmark::State& state) {
  for (auto _ : state) {
    zv::SpriteBank bank;
    benchmark::DoNotOptimize(zv::load_sprites(kAssets, bank));
  }
}
BENCHMARK(BM_LoadSprites)->Unit(benchmark::kMillisecond);

// The whole sound bank; music_s counts the seconds of music in it, the bulk of the work.
void BM_LoadSounds(benchmark::State& state) {
  double music = 0;
  for (auto _ : state) {
    zv::SoundBank bank;
    benchmark::DoNotOptimize(zv::load_sounds(kAssets, bank));
    music = 0;
    for (zv::SoundId id = 0; id < bank.size(); ++id)
      if (bank.is_music(id)) music += bank.samples(id)->seconds();
  }
  state.counters["music_s"] = music;
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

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
