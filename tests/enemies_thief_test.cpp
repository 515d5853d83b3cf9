// The thief: its run across the screen, the coin spill while it is hit, getting away
// with nothing paid, the reward when it is brought down and its score by combo.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/thief.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// Spawns are counted by type name through the on_spawn hook, so a test reads what was paid out
// from spawned instead of looking for live coins. Tallies and play counts run on through a test,
// so cases in a loop clear them or compare with an earlier count.
struct Thief : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::map<std::string, int> spawned;

  Thief() {
    f.game.on_spawn = [this](const std::string& type, double, double) { spawned[type] += 1; };
    f.game.lang.open(f.game.lang_path("en.ini"));
    // With this factor at 1, a kill in the first tier pays the thief's sc of 10 unscaled.
    g.skill[2] = 1;
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::thief_appear, snd::coin_spill, snd::enemy_explosion}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }

  // The default x is midway between the side edges at 106 and 746. static_cast does not check the
  // type, but a null result stays null, so a caller can still test for it.
  pl_thief* thief(double x = 426, double y = 250) { return static_cast<pl_thief*>(spawn(f.game, "pl_thief", x, y)); }
  int coins() { return spawned["coin"] + spawned["coin1"] + spawned["coin2"]; }
  void reset_counts() { spawned.clear(); }
};

TEST_F(Thief, RunsInFromEitherSideTowardTheOther) {
  // Two entries 50 beyond the edges, then one unit to either side of the middle at 426: 425 still
  // runs right and 427 runs left.
  struct Side {
    double x, hspeed, xscale;
  } sides[] = {{106 - 50, 3, -5}, {746 + 50, -3, 5}, {425, 3, -5}, {427, -3, 5}};
  for (const Side& c : sides) {
    SCOPED_TRACE(c.x);
    const int sounds = f.plays(snd::thief_appear);
    pl_thief* t = thief(c.x, 250);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->hspeed(), c.hspeed);
    EXPECT_EQ(t->vspeed(), 0);
    EXPECT_EQ(t->image_xscale, c.xscale);  // the picture runs left
    EXPECT_EQ(t->image_yscale, 5);
    EXPECT_EQ(t->hp, 100);
    EXPECT_EQ(t->hp_max, 100);
    EXPECT_EQ(t->sc, 10);
    EXPECT_EQ(t->back, 0);
    EXPECT_EQ(t->block, 0);
    EXPECT_EQ(t->ccc, (Color{255, 0, 0}));
    EXPECT_EQ(t->bonus, 1);
    EXPECT_EQ(t->start, 50);
    EXPECT_EQ(f.plays(snd::thief_appear), sounds + 1);
    const Sprite* pic = f.world->sprites().get(t->sprite);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->name(), "s_thief");
    EXPECT_EQ(pic->frame_count(), 3);
    t->bonus = 0;
    t->destroy();
  }
}

TEST_F(Thief, EveryFivePointsLostSpillACoinAndTheRestIsNotCarriedOver) {
  // The kind follows the combo and the number follows the card: combos 0, 60 and 120 give coin,
  // coin1 and coin2, while card 3 doubles the count.
  struct Case {
    double card, combo;
    const char* kind;
    int per_coin;  // coins per 5 points
  } cases[] = {{0, 0, "coin", 1}, {0, 60, "coin1", 1}, {0, 120, "coin2", 1}, {3, 0, "coin", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << " combo " << c.combo);
    g.card = c.card;
    g.combo = c.combo;
    pl_thief* t = thief();
    f.steps(1);
    reset_counts();
    const int sounds = f.plays(snd::coin_spill);
    t->hp -= 23;  // what a heavy hit does in one frame
    f.steps(1);
    EXPECT_EQ(spawned[c.kind], 4 * c.per_coin);
    EXPECT_EQ(coins(), 4 * c.per_coin);
    // The 23 points lost make four whole fives; hp_now then moves to the current hp, so the odd 3
    // points are dropped.
    EXPECT_EQ(t->hp_now, 77);
    EXPECT_EQ(f.plays(snd::coin_spill), sounds + 1);
    // 2 more points: 25 since the start, but only 2 since the spill.
    t->hp -= 2;
    f.steps(1);
    EXPECT_EQ(coins(), 4 * c.per_coin);
    // Now 72, a full 5 below the 77 of the last spill, so one more payment is due.
    t->hp -= 3;
    f.steps(1);
    EXPECT_EQ(coins(), 5 * c.per_coin);
    EXPECT_EQ(t->hp_now, 72);
    EXPECT_EQ(g.combo, c.combo);  // spilling is not a kill
    t->bonus = 0;
    t->destroy();
  }
}

TEST_F(Thief, GettingAwayOnTheFarSideGivesNothingAndLeavesTheChain) {
  g.combo = 37;
  g.score = 500;
  pl_thief* t = thief(g.edge_l - 50, 250);
  // Spills are measured from hp_now to hp, so lowering both together leaves no difference to pay.
  t->hp = t->hp_now = 12;  // badly damaged, nothing left to spill
  f.steps(1);
  EXPECT_TRUE(t->alive());  // the grace covers its entry from beyond the edge
  // The thief is removed inside the loop, so its id is kept and checked before the pointer is read
  // again.
  const InstanceId id = t->id();
  double last_x = t->x;
  // At 3 units a frame, the 740 units from 50 outside one edge to 50 outside the other take 247
  // frames; 400 ends the loop if the thief fails to leave.
  for (int i = 0; i < 400 && f.world->exists(id); ++i) {
    last_x = t->x;
    f.steps(1);
  }
  EXPECT_FALSE(f.world->exists(id));
  // Gone in the first frame that starts 50 or more beyond the far edge.
  EXPECT_GE(last_x, g.edge_r + 50);
  EXPECT_LT(last_x, g.edge_r + 50 + 3);
  EXPECT_EQ(g.combo, 37);
  EXPECT_EQ(g.score, 500);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(f.count<trg_words_lit>(), 0);
  EXPECT_EQ(f.count<ptc_exp_self>(), 0);
  EXPECT_EQ(spawned["ui_tip_game"], 0);
}

TEST_F(Thief, BroughtDownItPaysTheWholeSack) {
  struct Case {
    const char* how;
    double card;
    int sack;
  } cases[] = {{"shot", 0, 15}, {"shot", 3, 30}, {"plane", 0, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << " card " << c.card);
    g.card = c.card;
    g.combo = 3;
    g.score = 0;
    pl_thief* t = thief(426, 600);
    t->hp = t->hp_now = 40;
    const int thief_sprite = t->sprite;
    reset_counts();
    if (std::string(c.how) == "plane") {
      f.plane(426, 600);
      f.steps(1);
    } else {
      t->destroy();  // a bullet's killing hit
    }
    EXPECT_FALSE(f.world->holds_alive(t));
    EXPECT_EQ(spawned["coin"], c.sack);
    EXPECT_EQ(g.combo, 4);
    EXPECT_DOUBLE_EQ(g.score, 10);
    std::vector<ptc_exp_self*> flashes = f.all<ptc_exp_self>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->size, 60);
    EXPECT_EQ(flashes[0]->sprite, thief_sprite);
    f.world->each<cha_pl>([](cha_pl& p) { p.destroy(); });
    f.world->each<ptc_exp_self>([](ptc_exp_self& e) { e.destroy(); });
    f.steps(1);
  }
}

TEST_F(Thief, ScoreGrowsWithEveryFiftyOfTheChain) {
  struct Case {
    // combo is the value before the kill. The tier is combo / 50 rounded up: 50 pays 10 * 1.2 =
    // 12, 51 pays 24 and 101 pays 36. An empty chain pays a tenth of the first tier, 1.2, and
    // double_ at 90 turns 12 into 24.
    double combo, dbl, score;
  } cases[] = {
      {0, 0, 1.2},  {1, 0, 12},  {50, 0, 12},  {51, 0, 24},   {100, 0, 24},  {101, 0, 36},
      {0, 90, 2.4}, {1, 90, 24}, {51, 90, 48}, {100, 90, 48},
  };
  g.skill[2] = 1.2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "combo " << c.combo << " double " << c.dbl);
    g.combo = c.combo;
    g.double_ = c.dbl;
    g.score = 0;
    thief()->destroy();
    EXPECT_DOUBLE_EQ(g.score, c.score);
    EXPECT_EQ(g.combo, c.combo + 1);
  }
}

TEST_F(Thief, TheFeverBannerShowsAgainAt51) {
  struct Case {
    // Also the combo before the kill: 49 and 50 bring it to 50 and 51 and show the banner, 51
    // brings it to 52 and does not.
    double combo;
    int banners;
  } cases[] = {{10, 0}, {49, 1}, {50, 1}, {51, 0}, {99, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    g.combo = c.combo;
    reset_counts();
    thief()->destroy();
    EXPECT_EQ(spawned["ui_tip_game"], c.banners);
  }
}

TEST_F(Thief, BlastsHurtItAndSawsCutWithoutPushingIt) {
  pl_thief* t = thief(426, 400);
  // Standing still keeps it under the blast and the saw.
  t->set_hspeed(0);
  t->start = 0;
  ptc_boom* b = f.make<ptc_boom>(426, 400);
  b->atp = 20;
  b->tmax = 1000;
  b->size = 0;
  b->image_xscale = b->image_yscale = 3;
  // The scale was set from outside the blast's own events, so the world must be told before
  // contacts are looked up.
  f.world->moved(b);
  f.steps(1);
  EXPECT_EQ(t->hp, 80);
  // With the blast gone, the further loss from 80 to 74 is the saw's alone.
  b->destroy();
  f.steps(1);
  reset_counts();
  f.make<probe::blt2_probe>(426, 400);
  f.steps(2);
  EXPECT_EQ(t->hp, 74);
  EXPECT_EQ(t->y, 400);  // no push
  EXPECT_EQ(coins(), 1);  // 6 points since the blast's spill
}

using ThiefScene = SceneFixture;

TEST_F(ThiefScene, AThiefRunsAcrossARun) {
  f.world->start_room(room_game);
  run(12);
  Instance* t = spawn(f.game, "pl_thief", f.game.gs.edge_l - 50, 260);
  ASSERT_NE(t, nullptr);
  run(40);
  EXPECT_GT(keep("thief_running"), 1000);
  static_cast<pl_thief*>(t)->hp -= 70;  // badly damaged, spilling coins
  run(4);
  // The 70 points lost make 70 / 5 = 14 coins.
  EXPECT_GE(f.world->count_of(*TypeRegistry::get().find("coin")), 14);
  EXPECT_GT(keep("thief_damaged"), 1000);
}

}  // namespace
