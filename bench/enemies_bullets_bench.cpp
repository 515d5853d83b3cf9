// A frame of N enemy shots in flight (mostly round shots, with bolts, crossbow bolts
// and bursting orbs), with or without the plane testing contact against them. A refill
// keeps N shots alive, so every frame has the same load.
#include <benchmark/benchmark.h>

#include "app/object_table.h"
#include "assets/sprite_loader.h"
#include "core/game.h"
#include "enemies/enemy_bullets.h"
#include "engine/recording_draw.h"
#include "engine/world.h"
#include "player/plane.h"

namespace {

using namespace zv;

// Keeps `want` shots alive, fired from across the upper screen.
struct bench_foe_gun : GameObject {
  ZV_OBJECT(bench_foe_gun, GameObject)
  long want = 0;
  void step() override {
    World& w = world();
    Random& r = w.rng();
    const long live = w.count<enemy_blt_mother>();
    for (long i = live; i < want; ++i) {
      const double bx = 110 + r.random(630), by = 5 + r.random(1000);
      switch (i % 20) {
        case 0: w.create<enemy_blt3>(bx, by); break;
        case 1: w.create<enemy_blt2>(bx, by); break;
        case 2:
        case 3: w.create<enemy_blt4>(bx, by)->set_direction(240 + r.random(60)); break;
        default: {
          auto* s = w.create<enemy_blt1>(bx, by);
          s->set_speed(2 + r.random(4));
          s->set_direction(200 + r.random(140));
        }
      }
    }
  }
  void draw() override {}
};

const SpriteBank& bench_sprites() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    load_sprites(ZV_SOURCE_ASSETS, b);
    return b;
  }();
  return bank;
}

void BM_EnemyShotsInFlight(benchmark::State& state) {
  install_object_types();
  TypeRegistry::get().install_entries({type_entry<bench_foe_gun>()});
  World world(3);
  Game game;
  game.world = &world;
  world.set_context(&game);
  world.set_sprites(bench_sprites());
  if (state.range(1)) {
    // An undying plane weaving through the shots, so it keeps meeting new ones.
    auto* p = world.create<cha_pl>(426, 900);
    p->hp = 1e15;
  }
  world.create<bench_foe_gun>(0, 0)->want = state.range(0);
  NullDraw draw;
  for (int i = 0; i < 60; ++i) world.run_frame({}, draw);  // into the steady state
  long f = 0;
  for (auto _ : state) {
    if (cha_pl* p = world.first<cha_pl>()) p->x = 200 + (f++ * 7) % 450;
    world.run_frame({}, draw);
  }
  state.counters["live_shots"] = world.count<enemy_blt_mother>();
  state.counters["instances"] = world.live_count();
}
BENCHMARK(BM_EnemyShotsInFlight)
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->ArgNames({"shots", "plane"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
