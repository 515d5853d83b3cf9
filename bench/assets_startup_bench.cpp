// What the asset pipeline costs at start-up: every picture and every sound is made
// from its text source each time the game starts.
#include <benchmark/benchmark.h>

#include <string>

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

void BM_LoadSounds(benchmark::State& state) {
  for (auto _ : state) {
    zv::SoundBank bank;
    benchmark::DoNotOptimize(zv::load_sounds(kAssets, bank));
  }
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

void BM_SpriteSheet(benchmark::State& state) {
  zv::SpriteBank bank;
  zv::load_sprites(kAssets, bank);
  for (auto _ : state) benchmark::DoNotOptimize(zv::make_sprite_sheet(bank));
}
BENCHMARK(BM_SpriteSheet)->Unit(benchmark::kMillisecond);

}  // namespace
