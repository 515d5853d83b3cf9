// One frame of a busy screen's particles: N live particles of plain, gravity and
// linked types, topped up each frame so the count stays steady.
#include <benchmark/benchmark.h>

#include "engine/particles.h"
#include "engine/recording_draw.h"

namespace {

using namespace zv;

// The fixed seed gives each benchmark the same starting mix. Types are added in dependency order,
// because a type links to another by the id add_type returned: trail and debris must exist before
// the heads that name them.
struct Scene {
  Random rng{7};
  ParticleSystem ps{-60};
  int debris = -1, streak = -1, head = -1;
  long target = 0;

  explicit Scene(long n) : target(n) {
    ParticleType trail;
    trail.size_min = 0.01, trail.size_max = 0.05, trail.size_change = -0.001;
    trail.set_alpha(1, 0.5);
    trail.set_color(kWhite, Color{255, 255, 0}, Color{255, 160, 64});
    trail.gravity = 1;
    trail.additive = true;
    trail.life_min = 5, trail.life_max = 10;
    int trail_type = ps.add_type(trail);

    ParticleType d;  // a debris burst: slows while gravity lifts it
    d.size_min = 0.1, d.size_max = 0.3, d.size_change = -0.01;
    d.set_alpha(1, 0.5);
    d.set_color(Color{0, 255, 255}, Color{0, 0, 255}, Color{128, 0, 128});
    d.speed_min = 12, d.speed_max = 36, d.speed_change = -4;
    d.heading_min = 0, d.heading_max = 359;
    d.gravity = 0.7, d.gravity_direction = 90;
    d.additive = true;
    d.life_min = 10, d.life_max = 30;
    debris = ps.add_type(d);

    ParticleType s;  // plain streaks
    s.size_min = 0.1, s.size_max = 0.2;
    s.xscale = 0.2, s.yscale = 4, s.orient_to_heading = true;
    s.speed_min = 10, s.speed_max = 20, s.speed_change = -0.1;
    s.heading_min = 80, s.heading_max = 100;
    s.life_min = 10, s.life_max = 20;
    streak = ps.add_type(s);

    ParticleType h;  // wiggling heads that leave trails and burst on death
    h.size_min = h.size_max = 0.3;
    h.speed_min = 5, h.speed_max = 25, h.speed_change = -0.5, h.speed_wiggle = 2;
    h.heading_min = 0, h.heading_max = 359, h.heading_wiggle = 2;
    h.life_min = 20, h.life_max = 40;
    // Each head sheds trail particles as it lives and debris when it dies, so the system also
    // gains particles that top_up did not emit.
    h.step_type = trail_type, h.step_count = 1;
    h.death_type = debris, h.death_count = 4;
    head = ps.add_type(h);

    while (ps.count() < target) top_up();
    for (int k = 0; k < 60; ++k) frame();  // settle the age mix
  }

  // Refills only a shortfall; a count already at or above the target is left alone.
  void top_up() {
    long missing = target - ps.count();
    if (missing <= 0) return;
    int n = static_cast<int>(missing);
    ps.emit(debris, 426, 568, n / 2, rng);
    ps.emit(streak, 426, 900, n / 4, rng);
    // The heads take the remainder, so integer division loses nothing: 7 missing gives 3 debris, 1
    // streak and 3 heads, and a single missing particle becomes a head.
    ps.emit(head, 426, 300, n - n / 2 - n / 4, rng);
  }

  // Updating first lets the refill replace what has just died, so the next update starts from a
  // full load.
  void frame() {
    ps.update(rng);
    top_up();
  }
};

void BM_ParticlesUpdate(benchmark::State& state) {
  Scene scene(state.range(0));
  for (auto _ : state) {
    // The timing includes the refill's emission as well as the update.
    scene.frame();
    benchmark::DoNotOptimize(scene.ps.count());
  }
  state.counters["particles"] = scene.ps.count();
}
BENCHMARK(BM_ParticlesUpdate)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ParticlesDraw(benchmark::State& state) {
  Scene scene(state.range(0));
  NullDraw d;
  // Nothing is updated between iterations, so every pass draws the same settled particles and
  // measures drawing alone.
  for (auto _ : state) scene.ps.draw(d);
  state.counters["particles"] = scene.ps.count();
}
BENCHMARK(BM_ParticlesDraw)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
