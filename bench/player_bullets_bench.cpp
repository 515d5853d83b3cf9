// A frame of N live bullets of the plane (bullets, pellets, missiles, side-shooters and
// shells, with their hit effects) against M monsters that soak up every hit; with no
// monsters it is the bullets' own motion and contact tests alone. A refill keeps N
// bullets alive, so every frame has the same load.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/object_table.h"
#include "assets/sprite_loader.h"
#include "core/game.h"
#include "enemies/enemy_base.h"
#include "engine/recording_draw.h"
#include "engine/world.h"
#include "player/bullets.h"
#include "player/plane.h"

namespace {

using namespace zv;

struct bench_target : enemy_cha_mother {
  ZV_OBJECT(bench_target, enemy_cha_mother)
  void create() override {
    sprite = world().sprites().id_of("s_bench_target");
    image_xscale = image_yscale = 5;
    image_speed = 0;
    hp = hp_max = 1e15;
  }
  void step() override {
    x += 0.5;
    if (x > 746) x = 106;
  }
  void draw() override {}
};

// Keeps `want` bullets alive, fired from the bottom of the playfield.
struct bench_gun : GameObject {
  ZV_OBJECT(bench_gun, GameObject)
  long want = 0;
  void step() override {
    World& w = world();
    Random& r = w.rng();
    long live = w.count<blt_mother>();
    for (long i = live; i < want; ++i) {
      const double bx = 120 + r.random(610), by = 700 + r.random(400);
      switch (i % 10) {
        case 0: w.create<blt8>(bx, by)->set_direction(75 + r.random(30)); break;
        case 1: w.create<blt6>(bx, by); break;
        case 2: w.create<blt3>(bx, by); break;
        case 3: w.create<blt4>(bx, by); break;
        default: w.create<blt1>(bx, by)->set_direction(85 + r.random(10)); break;
      }
    }
  }
  void draw() override {}
};

const SpriteBank& bench_sprites() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    load_sprites(ZV_SOURCE_ASSETS, b);
    Sprite s("s_bench_target", 8, 8, 4, 4);
    s.add_frame(std::vector<Rgba>(64, Rgba{255, 255, 255, 255}));
    b.add(s);
    return b;
  }();
  return bank;
}

void BM_PlaneBulletsAgainstMonsters(benchmark::State& state) {
  install_object_types();
  TypeRegistry::get().install_entries({type_entry<bench_target>(), type_entry<bench_gun>()});
  World world(5);
  Game game;
  game.world = &world;
  world.set_context(&game);
  world.set_sprites(bench_sprites());
  Random& r = world.rng();
  for (long i = 0; i < state.range(1); ++i) world.create<bench_target>(106 + r.random(640), 50 + r.random(600));
  world.create<bench_gun>(0, 0)->want = state.range(0);
  NullDraw draw;
  for (int i = 0; i < 60; ++i) world.run_frame({}, draw);  // into the steady state
  for (auto _ : state) world.run_frame({}, draw);
  state.counters["live_bullets"] = world.count<blt_mother>();
  state.counters["instances"] = world.live_count();
}
BENCHMARK(BM_PlaneBulletsAgainstMonsters)
    ->ArgsProduct({{100, 300, 1000}, {0, 300}})
    ->ArgNames({"bullets", "monsters"})
    ->Unit(benchmark::kMillisecond);

// Nine planes side by side, one in each weapon mode, firing at a crowd of monsters.
void BM_EveryWeaponModeAtOnce(benchmark::State& state) {
  install_object_types();
  TypeRegistry::get().install_entries({type_entry<bench_target>()});
  World world(9);
  Game game;
  game.world = &world;
  world.set_context(&game);
  world.set_sprites(bench_sprites());
  Random& r = world.rng();
  for (long i = 0; i < state.range(0); ++i) world.create<bench_target>(106 + r.random(640), 50 + r.random(600));
  for (int m = 10; m <= 18; ++m) {
    auto* p = world.create<cha_pl>(146 + 70 * (m - 10), 950);
    p->mode = m;
    p->mode_t = 1e9;
    p->hp = 1e9;
  }
  NullDraw draw;
  for (int i = 0; i < 90; ++i) world.run_frame({}, draw);
  for (auto _ : state) world.run_frame({}, draw);
  state.counters["live_bullets"] = world.count<blt_mother>();
  state.counters["instances"] = world.live_count();
}
BENCHMARK(BM_EveryWeaponModeAtOnce)->Arg(300)->ArgName("monsters")->Unit(benchmark::kMillisecond);

}  // namespace
