// A whole frame of a crowded run: the plane firing, M monsters of the roster, S enemy
// shots and C coins alive, with the real object types and the shipped pictures. A
// keeper refills whatever was killed, collected or left the screen, so every frame has
// the same load. Figures are per frame; the budget at 30 frames a second is 33 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/rooms.h"
#include "core/spawn.h"
#include "enemies/enemy_base.h"
#include "engine/named_type.h"
#include "engine/recording_draw.h"
#include "game_fixture.h"
#include "player/coins.h"
#include "player/plane.h"

namespace {

using namespace zv;

const char* const kRoster[] = {"pl_baby", "pl_fly",  "pl_devil", "pl_crossbow", "pl_demon", "pl_dragon", "pl_skull",
                               "pl_skull2", "pl_skull3", "pl_bee", "pl_bat_2", "pl_thief", "pl_roket"};

struct bench_keeper : GameObject {
  ZV_OBJECT(bench_keeper, GameObject)
  long monsters = 0, shots = 0, coins = 0;
  std::vector<std::string> kinds;  // the roster types this build has
  long next = 0;

  void step() override {
    World& w = world();
    Random& r = w.rng();
    for (long i = w.count<enemy_cha_mother>(); i < monsters && !kinds.empty(); ++i) {
      const std::string& kind = kinds[next++ % kinds.size()];
      spawn(game(), kind, 140 + r.random(570), 60 + r.random(500), {{"start", 0}});
    }
    for (long i = w.count<enemy_blt_mother>(); i < shots; ++i)
      spawn(game(), "enemy_blt1", 110 + r.random(630), 5 + r.random(700),
            {{"speed", 2 + r.random(4)}, {"direction", 200 + r.random(140)}});
    for (long i = w.count<coin>(); i < coins; ++i) spawn(game(), "coin", 110 + r.random(630), 5 + r.random(600));
  }
  void draw() override {}
};

void BM_CrowdedRunFrame(benchmark::State& state) {
  GameFixture f;
  TypeRegistry::get().install_entries({type_entry<bench_keeper>()});
  SpriteBank bank;
  load_sprites(f.game.assets_dir, bank);
  f.world->set_sprites(bank);
  f.world->start_room(room_game);
  f.frames(2);
  destroy_all(*f.world, NamedType("trg_game"));  // the keeper alone decides the load
  cha_pl* plane = f.world->first<cha_pl>();
  if (plane) plane->hp = 1e15;
  auto* k = f.world->create<bench_keeper>(0, 0);
  k->monsters = state.range(0);
  k->shots = state.range(1);
  k->coins = state.range(2);
  for (const char* kind : kRoster)
    if (TypeRegistry::get().find(kind)) k->kinds.push_back(kind);
  NullDraw draw;
  for (int i = 0; i < 60; ++i) f.world->run_frame({}, draw);
  long frame = 0;
  for (auto _ : state) {
    if (plane && f.world->find<cha_pl>(plane->id())) plane->x = 200 + (frame++ * 7) % 450;
    f.world->run_frame({}, draw);
  }
  state.counters["monsters"] = f.world->count<enemy_cha_mother>();
  state.counters["shots"] = f.world->count<enemy_blt_mother>();
  state.counters["coins"] = f.world->count<coin>();
  state.counters["instances"] = f.world->live_count();
}
BENCHMARK(BM_CrowdedRunFrame)
    ->Args({60, 400, 300})
    ->Args({120, 800, 600})
    ->ArgNames({"monsters", "shots", "coins"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
