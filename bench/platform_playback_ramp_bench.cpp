// The fade every playing channel's samples pass through on the audio thread: a mixer
// block (1024 frames) at full level, where it must cost next to nothing, and mid-fade.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/playback_ramp.h"

namespace {

void BM_PlaybackRampBlock(benchmark::State& state) {
  const bool fading = state.range(0) != 0;
  zv::PlaybackRamp r;
  r.set_length(fading ? 1 << 30 : 220);  // a fade longer than the run never ends
  r.start(fading);
  std::vector<int16_t> block(2 * 1024, 9000);
  for (auto _ : state) {
    r.apply(block.data(), 1024);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_PlaybackRampBlock)->Arg(0)->Arg(1);

}  // namespace
