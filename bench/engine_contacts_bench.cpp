// A frame of N plane bullets, each moving and testing contact with 300 monsters.
#include <benchmark/benchmark.h>

#include "engine/recording_draw.h"
#include "engine/world.h"

namespace {

using namespace zv;

// Drifts right half a pixel a frame and wraps from 746 to 106, the same band it is created in, so
// the crowd stays evenly spread.
struct bench_monster : Instance {
  ZV_OBJECT(bench_monster, Instance)
  void step() override {
    x += 0.5;
    if (x > 746) x = 106;
  }
  void draw() override {}
};

struct bench_bullet : Instance {
  ZV_OBJECT(bench_bullet, Instance)
  long hits = 0;
  void step() override {
    y -= 20;
    // A bullet past the top re-enters below: -60 becomes 1140. A hit doesn't destroy it either, so
    // N stays constant.
    if (y < -50) y += 1200;
    if (world().collision_circle<bench_monster>(x, y, 8, false)) ++hits;
  }
  void draw() override {}
};

Sprite square(const char* name, int w, int h) {
  Sprite s(name, w, h, w / 2.0, h / 2.0);
  s.add_frame(std::vector<Rgba>(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255}));
  return s;
}

void BM_BulletsAgainstMonsters(benchmark::State& state) {
  TypeRegistry::get().install({&bench_monster::desc, &bench_bullet::desc});
  World world(5);
  SpriteBank bank;
  int monster = bank.add(square("s_monster", 12, 12));
  int bullet = bank.add(square("s_bullet", 2, 6));
  world.set_sprites(bank);
  Random& r = world.rng();
  for (int i = 0; i < 300; ++i) {
    auto* m = world.create<bench_monster>(106 + r.random(640), r.random(900));
    m->sprite = monster;
    // At scale 5 the 12 x 12 picture covers 60 x 60; a bullet's 2 x 6 becomes 10 x 30.
    m->image_xscale = m->image_yscale = 5;
  }
  for (long i = 0; i < state.range(0); ++i) {
    auto* b = world.create<bench_bullet>(106 + r.random(640), r.random(1136));
    b->sprite = bullet;
    b->image_xscale = b->image_yscale = 5;
  }
  NullDraw draw;
  for (auto _ : state) world.run_frame({}, draw);
  // Monsters stay at 300, so the fitted growth is in bullets alone.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BulletsAgainstMonsters)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
