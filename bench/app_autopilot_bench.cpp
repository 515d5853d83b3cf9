// One frame of the autopilot's choice: every reachable place weighed against N shots and
// bodies coming down, as in a crowded boss fight.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/autopilot.h"
#include "engine/random.h"

namespace {

using namespace zv;

void BM_AutopilotChoosesAPlace(benchmark::State& state) {
  Random rng(5);
  std::vector<Threat> threats;
  for (long i = 0; i < state.range(0); ++i) {
    const double x = 106 + rng.random(640), y = rng.random(1000);
    threats.push_back({Aabb{x - 10, y - 10, x + 10, y + 10}, rng.random(6) - 3, 2 + rng.random(8)});
  }
  for (auto _ : state) {
    double total = 0;
    for (double cx = 146; cx <= 706; cx += 16) total += danger_along(threats, 426, cx, kAutopilotHeight);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutopilotChoosesAPlace)->Arg(50)->Arg(200)->Arg(800);

}  // namespace
