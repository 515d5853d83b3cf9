// A busy effects screen: about 40 000 live particles from debris bursts and fireworks,
// topped up every frame with new bursts while fireworks keep launching. Whole frames
// into a null Draw, with the world's own split into update and drawing.
#include <benchmark/benchmark.h>

#include "core/floating_words.h"
#include "effects/debris_bursts.h"
#include "effects/fireworks.h"
#include "game_fixture.h"

namespace {

using namespace zv;

constexpr Color kY{255, 255, 0}, kO{255, 160, 64}, kR{255, 0, 0};

struct EffectsScene {
  GameFixture f;
  NullDraw null_draw;
  trg_words* anchor = nullptr;
  long target;
  double aim;  // what to top up to, so that about `target` are left to draw
  long frame_no = 0;
  long drawn = 0;  // live particles after the last frame

  explicit EffectsScene(long n) : target(n), aim(static_cast<double>(n)) {
    anchor = f.world->create<trg_words>(426, 568);
    anchor->ttt = 1e18;  // lives through the whole run
    for (int k = 0; k < 200; ++k) frame();  // fireworks reach their steady mix
  }

  // Live particles, and those the emitters created this frame will add.
  long live() {
    long n = 0;
    World& w = *f.world;
    w.each<ptc_debris>([&](ptc_debris& e) { n += e.part.system(w)->count() + (e.ttt == 0 ? static_cast<long>(e.num) : 0); });
    w.each<ptc_debris_lt>([&](ptc_debris_lt& e) { n += e.part.system(w)->count() + (e.ttt == 0 ? static_cast<long>(e.num) : 0); });
    w.each<ptc_debris_exp>([&](ptc_debris_exp& e) { n += e.part.system(w)->count() + (e.ttt == 0 ? static_cast<long>(e.num) : 0); });
    w.each<ptc_firework>([&](ptc_firework& e) { n += e.system()->count(); });
    return n;
  }

  void top_up() {
    World& w = *f.world;
    Random& r = w.rng();
    if (frame_no % 3 == 0) w.create<ptc_firework>(206 + r.random(390), 1008 - r.random(300));
    long missing = static_cast<long>(aim) - live();
    for (int k = 0; missing > 0; ++k) {
      anchor->x = 106 + r.random(640);
      anchor->y = 100 + r.random(900);
      switch (k % 3) {
        case 0: sp_ptc_debris(*anchor, 40, kY, kO, kR, 12); break;
        case 1: sp_ptc_debris_laser(w, 40, kY, kO, kR, 10, 170, anchor->x, anchor->y); break;
        default: sp_ptc_debris_exp(*anchor, 20, s_flash_blast, 0.2); break;
      }
      missing -= k % 3 == 2 ? 20 : 40;
    }
  }

  void frame() {
    top_up();
    f.world->run_frame({}, null_draw);
    drawn = live();
    aim += 0.5 * static_cast<double>(target - drawn);
    ++frame_no;
  }
};

void BM_EffectsFrame(benchmark::State& state) {
  EffectsScene scene(state.range(0));
  double logic = 0, draw = 0;
  long particles = 0, frames = 0;
  for (auto _ : state) {
    scene.frame();
    logic += scene.f.world->last_logic_ms();
    draw += scene.f.world->last_draw_ms();
    particles += scene.drawn;
    ++frames;
  }
  state.counters["particles"] = static_cast<double>(particles) / static_cast<double>(frames);
  state.counters["update_ms"] = logic / static_cast<double>(frames);
  state.counters["draw_ms"] = draw / static_cast<double>(frames);
  state.counters["systems"] = scene.f.world->particle_system_count();
}
BENCHMARK(BM_EffectsFrame)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
