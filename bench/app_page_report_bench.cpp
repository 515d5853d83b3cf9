// The report the browser page gets after every frame, composed on a run screen with a
// finger down: it should cost a few microseconds beside a frame's milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "app/page_report.h"
#include "app/start_screen.h"
#include "core/lasting_objects.h"
#include "engine/recording_draw.h"
#include "game_fixture.h"

namespace {

using namespace zv;

void BM_PageReport(benchmark::State& state) {
  GameFixture f("en", "", "2026-12-23 12:00:00", 720, 1280);
  f.world->set_sprites(game_sprites());
  create_lasting_objects(f.game);
  std::string error;
  start_screen(f.game, "game", error);
  NullDraw none;
  InputFrame finger;
  finger.touches[0].held = true;
  finger.touches[0].x = 400;
  finger.touches[0].y = 1000;
  for (int i = 0; i < 60; ++i) f.world->run_frame(finger, none);
  size_t length = 0;
  for (auto _ : state) {
    std::string json = page_report_json(f.game, *f.world);
    length = json.size();
    benchmark::DoNotOptimize(json);
  }
  state.SetLabel(std::to_string(length) + " characters");
}
BENCHMARK(BM_PageReport)->Unit(benchmark::kMicrosecond);

}  // namespace
