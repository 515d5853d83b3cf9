// A frame of a run as a headless replay runs it: every event, draw events included, into
// a Draw that only measures texts. Set beside BM_DrawRunFrame, the same frame drawn, it
// shows what skipping the pixels saves. BM_VisitLogNote is --visited's cost per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/visit_log.h"
#include "engine/measuring_draw.h"
#include "headless_run.h"

namespace {

using namespace zv;

struct RunningGame {
  GameFixture f{"en", "", "2026-12-23 12:00:00", 720, 1280};
  SdlVideo video;
  bool ok = start_headless_run(f, video, 720, 1280);
};

void BM_UnseenRunFrame(benchmark::State& state) {
  RunningGame g;
  if (!g.ok) return state.SkipWithError("no headless screen");
  MeasuringDraw measure(g.video.draw());
  for (auto _ : state) g.f.world->run_frame({}, measure);
}
BENCHMARK(BM_UnseenRunFrame)->Unit(benchmark::kMicrosecond);

void BM_VisitLogNote(benchmark::State& state) {
  RunningGame g;
  if (!g.ok) return state.SkipWithError("no headless screen");
  VisitLog log;
  for (auto _ : state) log.note(*g.f.world);
  state.SetLabel(std::to_string(g.f.world->live_count()) + " instances");
}
BENCHMARK(BM_VisitLogNote)->Unit(benchmark::kMicrosecond);

}  // namespace
