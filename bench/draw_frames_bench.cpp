// Real drawing: frames of a run drawn by the software renderer into a headless screen,
// at a phone's size and at twice that, with and without the drawing shortcuts. A whole
// frame is timed; the world's own work in it is a few hundredths of a millisecond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/fonts.h"
#include "game_fixture.h"
#include "headless_run.h"
#include "platform/sdl_video.h"

namespace {

using namespace zv;

void BM_DrawRunFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  GameFixture f("en", "", "2026-12-23 12:00:00", w, h);
  SdlVideo video;
  if (!start_headless_run(f, video, w, h)) {
    state.SkipWithError("no headless screen");
    return;
  }
  video.sdl_draw()->set_shortcuts(state.range(1) != 0);
  for (auto _ : state) {
    video.draw().begin_frame(f.world->visible_view(), kBlack);
    f.world->run_frame({}, video.draw());
    video.draw().end_frame();
  }
  state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + (state.range(1) ? " shortcuts" : " plain"));
}
BENCHMARK(BM_DrawRunFrame)->Args({720, 1})->Args({720, 0})->Args({1440, 1})->Args({1440, 0})->Unit(benchmark::kMillisecond);

// A large text whose scale swells and shrinks, as a countdown does: after the first
// cycle every size is a cached picture.
void BM_DrawSwellingText(benchmark::State& state) {
  SdlVideo video;
  VideoOptions o;
  o.headless = true;
  o.display_w = 1440;
  o.display_h = 2560;
  if (!video.open(o, nullptr)) {
    state.SkipWithError("no headless screen");
    return;
  }
  video.fonts().add(0, FontSpec{"ft_en", kFontPixelSize});
  TextStyle st;
  long frame = 0;
  for (auto _ : state) {
    video.draw().begin_frame(ViewRect{}, kBlack);
    st.xscale = st.yscale = 3 + 0.5 * std::sin(frame++ * 0.2);
    video.draw().text(426, 568, "9", st);
  }
}
BENCHMARK(BM_DrawSwellingText)->Unit(benchmark::kMicrosecond);

}  // namespace
