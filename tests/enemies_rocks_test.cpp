// Rocks and the rock shower: release by name, blasts (the bomb's breaks them, a
// rocket's does not), saws, coins per kind, no score or combo, falling out quietly, and
// the shower's schedule and its turning into a bat swarm.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/floating_words.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/rocks.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "core/spawn.h"

using namespace zv;

namespace {

// Checks how rocks are created, broken and lost, and how the shower releases them. Tests place
// rocks through rock() or let a trg_rock drop them, then end them with a blast, a saw, the plane
// or a plain destroy(). The hook counts releases by type name in one map, and coins() adds up the
// three coin types from it, so tests with several cases clear the map before each. Blasts, saws
// and the plane are given a step to act, while destroy() has dropped its coins by the time it
// returns.
struct Rocks : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::map<std::string, int> spawned;

  Rocks() {
    f.game.on_spawn = [this](const std::string& type, double, double) { spawned[type] += 1; };
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    f.sounds.add(snd::rock_break, smp);
    f.sounds.load_into(f.audio);
  }

  enemy_rock* rock(bool large, double x = 426, double y = 500, double hp = 12) {
    Instance* r = spawn(f.game, "enemy_rock", x, y, {{"large", large ? 1.0 : 0.0}, {"picture", 1}, {"hp", hp}});
    return static_cast<enemy_rock*>(r);
  }
  ptc_boom* blast(double x, double y, double atp, double bonus) {
    ptc_boom* b = f.make<ptc_boom>(x, y);
    b->atp = atp;
    b->bonus = bonus;
    b->tmax = 1000;
    b->image_xscale = b->image_yscale = 3;
    // The scale was written straight into the fields, so the world is told of the change
    // afterwards; the call has to stay below it.
    f.world->moved(b);
    return b;
  }
  // Indexing adds a zero entry for a type not seen yet, so the sum works before any coin has
  // dropped, but the method cannot be const.
  int coins() { return spawned["coin"] + spawned["coin1"] + spawned["coin2"]; }
};

TEST_F(Rocks, ReleasedByNameWithTheDirectorsFields) {
  Instance* r = spawn(f.game, "enemy_rock", 300, -140,
                      {{"large", 1}, {"picture", 2}, {"vspeed", 4}, {"hp", 20}, {"agl", -3}});
  ASSERT_NE(r, nullptr);
  auto* rk = static_cast<enemy_rock*>(r);
  EXPECT_EQ(rk->sprite, f.world->sprites().id_of("s_rock9"));
  EXPECT_TRUE(rk->large());
  EXPECT_EQ(rk->vspeed(), 4);
  EXPECT_EQ(rk->hp, 20);
  // The hp field sets the current hit points alone: the rock starts at 20 while its maximum stays
  // 12.
  EXPECT_EQ(rk->hp_max, 12);
  EXPECT_EQ(rk->agl, -3);
  EXPECT_EQ(rk->sc, 0);
  EXPECT_EQ(rk->block, 0);

  // The fields may come in any order, and a wrong index still names a rock.
  auto* small = static_cast<enemy_rock*>(spawn(f.game, "enemy_rock", 300, 0, {{"picture", 40}, {"large", 0}}));
  // Index 40 is brought down to the last small picture. Here picture comes ahead of large, so the
  // sprite must still come from the small list although the size was given second.
  EXPECT_EQ(small->sprite, f.world->sprites().id_of(kSmallRocks[kSmallRockPictures - 1]));
  EXPECT_FALSE(small->large());
  for (const char* name : kLargeRocks) EXPECT_GE(f.world->sprites().id_of(name), 0) << name;
  for (const char* name : kSmallRocks) EXPECT_GE(f.world->sprites().id_of(name), 0) << name;
  EXPECT_EQ(f.world->sprites().find("s_rock_lit")->frame_count(), 4);
}

TEST_F(Rocks, TheBombsBlastBreaksAnyRockButARocketBlastLeavesItAlone) {
  auto* bombed = rock(true, 300, 500, 1000);
  auto* rocketed = rock(true, 550, 500, 20);
  // The bonus decides, not the strength: with bonus 1 an atp of 1 breaks a rock of 1000 hit
  // points, while with bonus 0 an atp of 100 takes nothing from 20.
  blast(300, 500, 1, 1);
  blast(550, 500, 100, 0);
  f.step();
  // The step may have removed the rock, so the world is asked instead of reading through the
  // pointer.
  EXPECT_FALSE(f.world->holds_alive(bombed));
  EXPECT_TRUE(rocketed->alive());
  EXPECT_EQ(rocketed->hp, 20);
  EXPECT_GE(coins(), 2);  // a large rock always drops some
  EXPECT_EQ(f.plays(snd::rock_break), 1);
}

TEST_F(Rocks, ALargeRockWithTwentyHitPointsSurvivesSixFramesOfSawAndBreaksInTheSeventh) {
  auto* r = rock(true, 426, 500, 20);
  f.make<probe::blt2_probe>(426, 500);
  f.steps(6);
  ASSERT_TRUE(r->alive());
  // The saw takes 3 a frame: 20 - 6 * 3 = 2, and the seventh frame takes more than is left.
  EXPECT_EQ(r->hp, 2);
  EXPECT_EQ(r->y, 494);  // pushed up one unit a frame
  EXPECT_GE(g.shake, 3);
  f.step();
  EXPECT_FALSE(f.world->holds_alive(r));
}

TEST_F(Rocks, CoinsPerKindAndBonusCardComeInTheComboTier) {
  // Card 3 doubles both ends of each range: 2 to 5 becomes 4 to 10 for a large rock, 1 to 2
  // becomes 2 to 4 for a small one.
  struct Case {
    bool large;
    double card;
    int least, most;
  } cases[] = {{true, 0, 2, 5}, {true, 3, 4, 10}, {false, 0, 1, 2}, {false, 3, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.large ? "large" : "small") << " card " << c.card);
    g.card = c.card;
    // The start values lie outside every expected range, so the first rock replaces both. The 300
    // tries are there to make both ends of the range turn up.
    int lo = 100, hi = -1;
    for (int i = 0; i < 300; ++i) {
      spawned.clear();
      rock(c.large)->destroy();
      lo = std::min(lo, coins());
      hi = std::max(hi, coins());
    }
    EXPECT_EQ(lo, c.least);
    EXPECT_EQ(hi, c.most);
  }
  g.card = 0;
  for (auto [combo, kind] : {std::pair{49.0, "coin"}, {50.0, "coin1"}, {100.0, "coin2"}}) {
    spawned.clear();
    g.combo = combo;
    rock(false)->destroy();
    // The sum equals the one kind only if no coin of the other two kinds fell.
    EXPECT_EQ(coins(), spawned[kind]) << kind;
  }
}

TEST_F(Rocks, BreakingARockChangesNeitherScoreNorCombo) {
  g.score = 100;
  // At 49 a single added kill would reach 50, so a rock wrongly counted would show at once in the
  // combo.
  g.combo = 49;
  for (bool large : {true, false}) rock(large)->destroy();
  EXPECT_EQ(g.score, 100);
  EXPECT_EQ(g.combo, 49);
  EXPECT_EQ(spawned["ui_tip_game"], 0);
  EXPECT_EQ(f.count<trg_words_lit>(), 0);
}

TEST_F(Rocks, ARockThatFallsOutVanishesWithoutEffects) {
  // It starts 139 below the line at 1136 and falls 1 a frame. The second step still sees it at 140
  // and the third at 141, because the limit is tested before the frame's motion.
  auto* r = rock(true, 426, 1136 + 139);
  r->set_vspeed(1);
  f.steps(2);
  EXPECT_TRUE(r->alive());  // 140 below is not yet more than 140
  f.step();
  EXPECT_FALSE(f.world->holds_alive(r));
  rock(false, 426, 1136)->destroy();  // destroyed at the bottom line: still no effects
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(f.plays(snd::rock_break), 0);
  EXPECT_EQ(f.count<ptc_debris>(), 0);
  EXPECT_EQ(f.count<ptc_debris_big>(), 0);
  EXPECT_EQ(g.combo, 0);
}

TEST_F(Rocks, RocksSpinAndHaveNoSideLimits) {
  auto* r = rock(false, 20, 5);
  // The angle grows by agl each frame, so three frames give 3 * 7 = 21.
  r->agl = 7;
  f.steps(3);
  EXPECT_TRUE(r->alive());
  EXPECT_EQ(r->image_angle, 21);
}

TEST_F(Rocks, ARockRammedByThePlaneBreaksDropsCoinsAndHurtsThePlane) {
  cha_pl* p = f.plane(426, 900);
  const double hp = p->hp;
  auto* r = rock(true, 426, 900);
  f.step();
  EXPECT_FALSE(f.world->holds_alive(r));
  EXPECT_GE(coins(), 2);
  EXPECT_LT(p->hp, hp);
}

TEST_F(Rocks, TheShowerReleasesItsLargeRocksOnSchedule) {
  struct Case {
    double level;
    int rocks;
  } cases[] = {{0, 3}, {30, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    spawned.clear();
    g.level = c.level;
    auto* t = f.make<trg_rock>(426, 0);
    int first = -1;
    for (int frame = 0; frame < 3000 && f.world->holds_alive(t); ++frame) {
      f.step();
      // Keeps the index of the first frame that ends with one rock out. Counting starts at 0, so
      // the lower bound of 29 means the thirtieth frame.
      if (first < 0 && spawned["enemy_rock"] == 1) first = frame;
    }
    EXPECT_FALSE(f.world->holds_alive(t));
    EXPECT_EQ(spawned["enemy_rock"], c.rocks);
    EXPECT_GE(first, 29);
    EXPECT_LE(first, 60);
    // Rocks left from this case would fall on into the next one; the coins they drop here go when
    // the map is cleared.
    f.world->each<enemy_rock>([](enemy_rock& r) { r.destroy(); });
    f.step();
  }
}

TEST_F(Rocks, TheShowerDropsItsRocksAcrossThePlayfieldLargeAndSlow) {
  auto* t = f.make<trg_rock>(426, 0);
  // Cuts the random wait short: the countdown reaches 0 in the next step and one rock is released.
  t->ttt = 1;
  f.step();
  auto rocks = f.all<enemy_rock>();
  ASSERT_EQ(rocks.size(), 1u);
  EXPECT_TRUE(rocks[0]->large());
  EXPECT_EQ(rocks[0]->vspeed(), 1);
  EXPECT_LT(std::abs(rocks[0]->agl), 0.1);
  EXPECT_GE(rocks[0]->x, g.edge_l);
  EXPECT_LT(rocks[0]->x, g.edge_l + 640);
}

TEST_F(Rocks, ASecondShowerBecomesABatSwarm) {
  f.make<trg_rock>(426, 0);
  auto* second = f.make<trg_rock>(300, 0);
  // No step runs in between, so the second shower must end itself during its own creation, while
  // the first one stays.
  EXPECT_FALSE(second->alive());
  EXPECT_EQ(spawned["trg_bat"], 1);
  EXPECT_EQ(f.count<trg_rock>(), 1);
}

}  // namespace
