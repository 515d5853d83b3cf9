// Every upgrade track the shop sells acts in a run: each row sets one track's level, plays
// the run as far as its rule shows, and reads what the run did. A track the run ignored
// would read as level 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/rooms.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/enemy_base.h"
#include "engine/numbers.h"
#include "game_fixture.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player/power_ups.h"

using namespace zv;

namespace {

// Each table row is played twice, at level 0 and at level 10, each time in a fresh game so that no
// timer, stock or level carries over. The row's track level and its optional setup go in first,
// then the run starts, and then the row's observer acts and returns one number. That number is
// held against the expected value for the level within the row's tolerance.
struct RunProbe {
  GameFixture f;
  GameState& g = f.game.gs;

  RunProbe() {
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
  }
  void start() {
    f.world->start_room(room_game);
    f.frames(2);
  }
  // Valid only while a plane is in the room; the table loop asserts that before an observer runs.
  cha_pl& plane() { return *f.world->first<cha_pl>(); }
  // A power-up of `mode` released onto the plane and collected there.
  void collect(double mode) {
    cha_pl& p = plane();
    spawn(f.game, "buff_pl", p.x, p.y, {{"mode", mode}, {"image_index", power_up_picture(mode)}});
    f.frames(1);
  }
  // Share of hearts among the power-ups monsters drop while the plane is hurt.
  double heart_share() {
    plane().hp = 1;
    int hearts = 0;
    const int rolls = 6000;
    for (int i = 0; i < rolls; ++i) hearts += powerup_kind(f.game, 1000000000, 1) == 0;
    return static_cast<double>(hearts) / rolls;
  }
};

}  // namespace

TEST(UpgradeEffects, EveryTrackChangesTheRun) {
  struct Case {
    const char* rule;
    int track;
    std::function<void(RunProbe&)> setup;  // before the run starts
    std::function<double(RunProbe&)> observe;
    double at0, at10, tolerance;
  } cases[] = {
      {"machine gun lasts 300 + 30 floor(L/2)", 0, nullptr,
       [](RunProbe& r) {
         r.collect(6);
         return r.plane().mgun_ttt;
       },
       300, 450, 1},
      {"base-gun bullet picture 6 - ceil(L/2)", 0, nullptr,
       [](RunProbe& r) { return r.f.world->sprites().get(r.plane().spr_mgun)->name() == "s_blt91" ? 1.0 : 0.0; }, 0, 1, 0},
      {"plane 18's water shot damage 1 + L/5", 0, [](RunProbe& r) { r.g.avt = 18; },
       [](RunProbe& r) {
         // Thirty frames give the plane time to fire. Without a shot the result is -1, which
         // matches neither 1 nor 1 + 10/5 = 3.
         r.f.frames(30);
         const blt1w* b = r.f.world->first<blt1w>();
         return b ? b->atp : -1;
       },
       1, 3, 1e-9},
      {"a collected weapon lasts 400 + 30 L", 1, nullptr,
       [](RunProbe& r) {
         r.collect(14);
         return r.plane().mode_t;
       },
       400, 700, 1},
      {"a revive weapon lasts 250 + 30 L", 1, nullptr,
       [](RunProbe& r) {
         // The mark has to be set before the new plane is made, as its weapon time is read
         // straight after creation: 250 + 30 * 10 = 550 at level 10, exact because no frame runs
         // in between.
         r.g.re = 1;
         r.plane().destroy();
         return r.f.world->create<cha_pl>(426, 900)->mode_t;
       },
       250, 550, 0},
      {"a shield adds 240 + 30 L", 2, nullptr,
       [](RunProbe& r) {
         r.collect(1);
         return r.plane().shield;
       },
       240, 540, 1},
      {"coin rate 2 (1 + L/20)", 3, nullptr, [](RunProbe& r) { return r.g.coin_rate; }, 2, 3, 1e-9},
      {"double score adds 240 + 30 L", 4, nullptr,
       [](RunProbe& r) {
         r.collect(4);
         return r.g.double_;
       },
       240, 540, 1},
      {"bomb stock up to ceil(L/2) + 1", 5, nullptr,
       [](RunProbe& r) {
         // Eight pick-ups exceed the largest stock, ceil(10/2) + 1 = 6, so the count shows the
         // limit and not the number collected.
         for (int i = 0; i < 8; ++i) r.collect(2);
         return r.g.bomb;
       },
       1, 6, 0},
      {"blast growth 12 + L", 5, nullptr,
       [](RunProbe& r) { return r.f.world->create<ptc_boom>(426, 568)->size; }, 12, 22, 0},
      {"blast damage 20 (1 + L/10)", 5, nullptr,
       [](RunProbe& r) { return r.f.world->create<ptc_boom>(426, 568)->atp; }, 20, 40, 1e-9},
      {"starting hit points 2 + ceil(L/2)", 6, nullptr, [](RunProbe& r) { return r.plane().hp; }, 2, 7, 0},
      {"a heart among the drops 1 in 5 - ceil((L-1)/2)", 6, nullptr, [](RunProbe& r) { return r.heart_share(); },
       1.0 / 30, 1.0 / 6, 0.02},
      {"a magnet adds 240 + 30 L", 7, nullptr,
       [](RunProbe& r) {
         r.collect(5);
         return r.g.magnet;
       },
       240, 540, 1},
  };
  for (const Case& c : cases) {
    for (double level : {0.0, 10.0}) {
      RunProbe r;
      // The level must be in place before start(), because some values, such as hit points and
      // coin rate, are read without any later action.
      r.g.upgrade_level[static_cast<size_t>(c.track)] = level;
      if (c.setup) c.setup(r);
      r.start();
      ASSERT_NE(r.f.world->first<cha_pl>(), nullptr) << c.rule;
      EXPECT_NEAR(c.observe(r), level == 0 ? c.at0 : c.at10, c.tolerance) << c.rule << " at level " << level;
    }
  }
}
