// The shared monster behaviour: kill or escape by position, the kill score table, coins
// by tier and bonus card, armoured and sturdy targets, blasts and saws, the hit flash
// and health bar, the power-up roll and the smoke rule.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/enemy_base.h"
#include "engine/numbers.h"
#include "player/bullets.h"
#include "engine/named_type.h"
#include "player/plane.h"
#include "player_fixture.h"

using namespace zv;

namespace {

// A still monster, 40 x 40 units, with three damage looks; it draws as every monster does.
struct pl_base_test : enemy_cha_mother {
  ZV_OBJECT(pl_base_test, enemy_cha_mother)
  void create() override {
    sprite = world().sprites().id_of("s_probe_monster");
    // The scale of 5 makes the 40 units out of an 8-pixel picture; the health bar test relies on
    // that size.
    image_xscale = image_yscale = 5;
    // The picture must not animate by itself, since image_index is read as the damage look.
    image_speed = 0;
  }
};

struct EnemyBase : ::testing::Test {
  // Must stay the first member: g below is bound to the game inside it, and members are built in
  // order of declaration.
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::map<std::string, int> spawned;

  EnemyBase() {
    TypeRegistry::get().install_entries({type_entry<pl_base_test>()});
    // Counts spawns by type name. A type not yet spawned reads as 0 through operator[], so tests
    // can ask for it directly.
    f.game.on_spawn = [this](const std::string& type, double, double) { spawned[type] += 1; };
    // The messages are compared as English text, so the English file has to be open before a
    // monster dies.
    f.game.lang.open(f.game.lang_path("en.ini"));
    SoundSamples smp;
    // A tenth of a second of silence: rate times 0.1 frames, doubled for the two channels. It
    // gives the small explosion something to play, so that its plays can be counted.
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    f.sounds.add(snd::enemy_explosion, smp);
    f.sounds.load_into(f.audio);
  }

  // The fields are written after creation and so replace what create() set. hp and hp_max start
  // equal, which is the undamaged look.
  pl_base_test* monster(double x, double y, double hp = 1, double sc = 1, double block = 0) {
    pl_base_test* m = f.make<pl_base_test>(x, y);
    m->hp = m->hp_max = hp;
    m->sc = sc;
    m->block = block;
    return m;
  }
  ptc_boom* blast(double x, double y, double atp, double bonus = 1) {
    ptc_boom* b = f.make<ptc_boom>(x, y);
    b->atp = atp;
    b->bonus = bonus;
    // Long enough for the blast to outlast every test here, so contact ends through the monster's
    // death and not the blast's.
    b->tmax = 1000;
    b->image_xscale = b->image_yscale = 3;
    // The scale was written straight into the object, so the world is told last, once the final
    // size is in place.
    f.world->moved(b);
    return b;
  }
  int coins() { return spawned["coin"] + spawned["coin1"] + spawned["coin2"]; }
  std::vector<trg_words_lit*> messages() { return f.all<trg_words_lit>(); }
};

// The side limits are inclusive and the vertical ones exclusive: x from 66 to 786 is a kill, while
// y must lie above -100 and below 1136.
TEST_F(EnemyBase, KillOrEscapeIsDecidedByWhereTheMonsterDies) {
  struct Case {
    double x, y;
    bool kill;
  } cases[] = {
      {426, 500, true},   {66, 500, true},    {786, 500, true},   // 40 units beyond each edge
      {65, 500, false},   {787, 500, false},  {426, 1135, true},  {426, 1136, false},
      {426, -99, true},   {426, -100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Starting at 7 tells the outcomes apart: a kill makes it 8, an escape 0.
    g.combo = 7;
    g.score = 0;
    monster(c.x, c.y, 1, 2)->destroy();
    EXPECT_EQ(g.combo, c.kill ? 8 : 0);
    EXPECT_EQ(g.score, c.kill ? 2 : 0);
  }
}

TEST_F(EnemyBase, LeavingThroughTheBottomBreaksTheChainWithARedMessageNearTheBottom) {
  g.combo = 30;
  auto* m = monster(426, 1130);
  // From 1130 at 10 a frame the monster passes the limit of 1136 within the two steps.
  m->set_vspeed(10);
  const InstanceId id = m->id();
  f.steps(2);
  EXPECT_FALSE(f.world->exists(id));
  EXPECT_EQ(g.combo, 0);
  ASSERT_EQ(messages().size(), 1u);
  trg_words_lit* w = messages()[0];
  EXPECT_EQ(w->word, "COMBO LOST");
  EXPECT_EQ(w->ccc1, (Color{255, 0, 0}));
  EXPECT_EQ(w->ccc2, (Color{111, 4, 2}));
  EXPECT_GT(w->y, 1100);
  EXPECT_EQ(coins(), 0);
}

TEST_F(EnemyBase, AnEscapeMessageAboveTheTopOrBesideAnEdgeIsKeptInThePlayfield) {
  // 10 characters: 125 units either side of the centre.
  monster(426, -150)->destroy();
  monster(20, 500)->destroy();
  // The messages come back in the order they were made: first the one from above the top, then the
  // one from beside the edge.
  auto ws = messages();
  ASSERT_EQ(ws.size(), 2u);
  EXPECT_EQ(ws[0]->y, 35);
  EXPECT_EQ(ws[1]->x, g.edge_l + 125);
}

TEST_F(EnemyBase, KillScoreFollowsTheTableWithTheComboBeforeTheKill) {
  struct Case {
    double combo, double_, factor, expected;
  } cases[] = {
      {0, 0, 1, 10},   {49, 0, 1, 10},   {50, 0, 1, 20},  {99, 0, 1.2, 24},  {100, 0, 1, 30},
      {0, 30, 1, 20},  {60, 30, 1, 40},  {120, 30, 1, 60}, {120, 30, 1.2, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "combo " << c.combo << " double " << c.double_ << " f " << c.factor);
    // A score that is not zero shows that the kill adds to it instead of replacing it.
    g.score = 5;
    g.combo = c.combo;
    g.double_ = c.double_;
    g.skill[2] = c.factor;
    g.font_t = 1;
    monster(426, 500, 1, 10)->destroy();
    // Approximate because the factor 1.2 is not exact in binary.
    EXPECT_TRUE(approx_eq(g.score, 5 + c.expected)) << g.score;
    EXPECT_EQ(g.font_t, 1.6);
    EXPECT_EQ(g.combo, c.combo + 1);
  }
}

TEST_F(EnemyBase, TheFiftiethKillShowsTheFeverBannerAndTheChainMessage) {
  // The kill is scored at 49, tier 1, and then brings the combo to 50, which sets off the banner.
  // The next kill makes 51 and must announce nothing.
  g.combo = 49;
  monster(426, 500, 1, 2)->destroy();
  EXPECT_EQ(g.score, 2);  // still tier 1
  EXPECT_EQ(g.combo, 50);
  EXPECT_EQ(spawned["ui_tip_game"], 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0]->word, "COMBO 50");
  EXPECT_EQ(messages()[0]->ccc1, kWhite);
  monster(426, 500, 1, 2)->destroy();
  EXPECT_EQ(spawned["ui_tip_game"], 1);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(EnemyBase, CoinsComeInTheKindOfTheComboTierBeforeTheKill) {
  struct Case {
    double combo;
    const char* kind;
  } cases[] = {{0, "coin"}, {49, "coin"}, {50, "coin1"}, {99, "coin1"}, {100, "coin2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    spawned.clear();
    // A kill may drop no coins at all, so forty are needed to see the kind.
    for (int i = 0; i < 40; ++i) {
      // Reset before every kill, because each one adds to the combo: from 49 the second kill would
      // already count in the next tier.
      g.combo = c.combo;
      monster(426, 500, 1, 10)->destroy();
    }
    EXPECT_GT(spawned[c.kind], 0);
    EXPECT_EQ(coins(), spawned[c.kind]);
  }
}

TEST_F(EnemyBase, CoinCountRangeGrowsWithSizeAndWithBonusCardThree) {
  struct Case {
    double sc, card;
    int most;
  } cases[] = {{1, 0, 2}, {10, 0, 4}, {1, 3, 2}, {10, 3, 5}};
  // Card 3 raises the maximum for size 10 from 4 to 5 but leaves size 1 at 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sc " << c.sc << " card " << c.card);
    g.card = c.card;
    // Both start outside the possible range, so the first draw sets them.
    int lo = 100, hi = -1;
    // Enough draws for both ends of the range to appear, as the checks ask for the exact minimum
    // and maximum.
    for (int i = 0; i < 2000; ++i) {
      int n = kill_coin_count(f.game, c.sc);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, c.most);
  }
}

TEST_F(EnemyBase, ArmouredAndSturdyTargetsScoreButEarnNoCoinsAndLeaveTheChain) {
  for (double block : {1.0, 2.0}) {
    SCOPED_TRACE(block);
    spawned.clear();
    g.score = 0;
    g.combo = 0;  // a multiple of 50, yet nothing is announced
    for (int i = 0; i < 30; ++i) monster(426, 500, 1, 10, block)->destroy();
    // 30 kills of size 10 at tier 1, which they never leave because the combo stays at 0.
    EXPECT_EQ(g.score, 300);
    EXPECT_EQ(g.combo, 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(f.count<ptc_exp_self>(), 0);
    EXPECT_TRUE(messages().empty());
  }
}

TEST_F(EnemyBase, AKillJustBeyondASideEdgeCountsButShowsNoExplosionAndRollsNoPowerUp) {
  // Without a plane the power-up roll follows another path, so one is present to make the absence
  // of power-ups meaningful.
  f.plane(426, 1000);
  for (int i = 0; i < 200; ++i) {
    g.combo = 0;
    // 30 units outside is within the 40-unit margin that still counts as a kill, but outside the
    // field, where nothing may be shown.
    monster(g.edge_l - 30, 500, 1, 10)->destroy();
  }
  EXPECT_GT(coins(), 0);
  EXPECT_EQ(spawned["buff_pl"], 0);
  EXPECT_EQ(f.plays(snd::big_explosion) + f.plays(snd::enemy_explosion), 0);
  EXPECT_EQ(f.count<ptc_debris>(), 0);
  // On the edge itself it explodes.
  monster(g.edge_l, 500, 1, 10)->destroy();
  EXPECT_EQ(f.plays(snd::big_explosion), 1);
}

TEST_F(EnemyBase, TheDeathSoundFollowsTheSizeClass) {
  struct Case {
    double sc;
    const char* sound;
  } cases[] = {{1, snd::enemy_explosion}, {5, snd::enemy_explosion}, {6, snd::enemy_explosion}, {7, snd::big_explosion}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sc);
    // Plays add up over the cases, so the difference is checked and not the total.
    int before = f.plays(c.sound);
    monster(426, 500, 1, c.sc)->destroy();
    EXPECT_EQ(f.plays(c.sound), before + 1);
  }
}

TEST_F(EnemyBase, AnExplosionHurtsEveryFrameOfContactAndDestroysAtItsDamage) {
  auto* tough = monster(300, 500, 45);
  // With a maximum of 60 the looks change at 40 and 20. Blasts of 20 take 45 to 25 and then 5, one
  // value in each lower band.
  tough->hp_max = 60;
  // Health equal to the damage: reaching exactly 0 must already destroy it.
  auto* exact = monster(550, 500, 20);
  blast(300, 500, 20);
  blast(550, 500, 20);
  f.step();
  // The question goes to the world, since the monster itself may no longer be readable.
  EXPECT_FALSE(f.world->holds_alive(exact));
  EXPECT_EQ(tough->hp, 25);
  EXPECT_EQ(tough->image_index, 1);  // 25: below two thirds of 60, above a third
  f.step();
  EXPECT_EQ(tough->hp, 5);
  EXPECT_EQ(tough->image_index, 2);
  f.step();
  EXPECT_FALSE(f.world->holds_alive(tough));
}

TEST_F(EnemyBase, NothingBelowTheTopLineOfViewIsHurtByBlastsOrSaws) {
  // Health 5 would not survive a blast of 20, so still being alive proves that the hit was ignored
  // at y = 10.
  auto* a = monster(300, 10, 5);
  auto* b = monster(550, 10, 5);
  blast(300, 10, 20);
  f.make<probe::blt2_probe>(550, 10);
  f.step();
  EXPECT_TRUE(a->alive());
  EXPECT_TRUE(b->alive());
  EXPECT_EQ(b->hp, 5);
}

TEST_F(EnemyBase, ASawCutsThreeAFramePushingUpButSparesArmourUntilTheEnd) {
  auto* plain = monster(300, 500, 10);
  auto* armour = monster(550, 500, 10, 1, 1);
  f.make<probe::blt2_probe>(300, 500);
  f.make<probe::blt2_probe>(550, 500);
  f.step();
  EXPECT_EQ(plain->hp, 7);
  // The push upward equals the cut, 3 units in the frame.
  EXPECT_EQ(plain->y, 497);
  // 7 of 10 is still above two thirds, so the look has not changed.
  EXPECT_EQ(plain->image_index, 0);
  EXPECT_GE(g.shake, 3);
  EXPECT_EQ(armour->hp, 10);
  EXPECT_EQ(armour->y, 500);
  EXPECT_EQ(armour->hit, 0);
  // At 3 or less the next cut would finish the target, and there armour no longer protects it,
  // although at 10 it lost nothing.
  armour->hp = 3;
  f.step();
  EXPECT_FALSE(f.world->holds_alive(armour));
  EXPECT_EQ(plain->hp, 4);
  f.steps(2);  // 4 -> 1, then 1 is not above 3
  EXPECT_FALSE(f.world->holds_alive(plain));
}

TEST_F(EnemyBase, AHitOfThreeTintsTheTwoFramesAfterIt) {
  auto* m = monster(426, 500, 10);
  // Returns the first matching call, so it relies on the list holding the latest step's drawing.
  // Black stands for a monster that was not drawn, which matches neither expected colour.
  auto tint_drawn = [&] {
    for (const auto& c : f.draw.calls)
      if (c.what == "sprite" && c.name == "s_probe_monster") return c.how.tint;
    return Color{0, 0, 0};
  };
  // One step before the hit, so that the four frames recorded below start from a settled monster.
  f.step();
  m->hit = 3;
  std::vector<Color> seen;
  for (int i = 0; i < 4; ++i) {
    f.step();
    seen.push_back(tint_drawn());
  }
  const Color red{255, 100, 100};
  EXPECT_EQ(seen, (std::vector<Color>{kWhite, red, red, kWhite}));
}

TEST_F(EnemyBase, TheHealthBarShowsOnlyAboveSizeFiveAndNotOnArmour) {
  struct Case {
    double sc, block;
    bool bar;
  } cases[] = {{5, 0, false}, {6, 0, true}, {10, 2, true}, {10, 1, false}};
  // Size 5 is still too small for a bar. Above that, block 1 hides it while block 2 does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sc " << c.sc << " block " << c.block);
    auto* m = monster(426, 500, 10, c.sc, c.block);
    // Health 10 of 20 leaves the bar half empty.
    m->hp_max = 20;
    f.step();
    int bars = 0;
    for (const auto& call : f.draw.calls)
      if (call.what == "rect" && call.color == (Color{255, 0, 0})) {
        ++bars;
        EXPECT_EQ(call.x, 426 - 40);
        EXPECT_EQ(call.y, 500 + 20 + 10);  // 10 below the lower edge of a 40-unit picture
      }
    EXPECT_EQ(bars, c.bar ? 1 : 0);
    m->destroy();
    // What the kill leaves (smoking chunks, a power-up) draws in red too.
    for (int i = 0; i < 40; ++i) f.step();
    // A power-up left by the kill would add its own red to the next case's count, so it is removed
    // by name.
    destroy_all(*f.world, NamedType("buff_pl"));
  }
}

TEST_F(EnemyBase, ThePowerUpRollFavoursHeartsOnlyForALowPlane) {
  auto kinds = [&](int a, int b) {
    std::map<int, int> seen;
    // The map is ordered by kind, so begin() and rbegin() below give the lowest and highest kind
    // seen; -1 stands for no power-up.
    for (int i = 0; i < 3000; ++i) seen[powerup_kind(f.game, a, b)] += 1;
    return seen;
  };
  // No plane: the machine gun or nothing.
  auto none = kinds(8, 1);
  EXPECT_EQ(none.size(), 2u);
  EXPECT_GT(none[6], 0);
  EXPECT_GT(none[-1], 0);

  cha_pl* p = f.plane(426, 1000);
  p->hp = 5;
  auto healthy = kinds(1000000, 1);
  EXPECT_EQ(healthy.count(0), 0u);
  // A lowest kind of 1 excludes both -1 and the heart, 0: with these chances something always
  // drops for a healthy plane.
  EXPECT_EQ(healthy.begin()->first, 1);
  EXPECT_EQ(healthy.rbegin()->first, 5);

  p->hp = 2;
  g.upgrade_level[6] = 10;  // 5 - ceil(4.5) = 0: the heart chance always passes
  auto low = kinds(1000000, 1);
  EXPECT_EQ(low.begin()->first, 0);
  EXPECT_EQ(low.rbegin()->first, 5);

  // Card 5 takes kind 5 out of the draw, so the highest kind falls to 4.
  g.card = 5;
  EXPECT_EQ(kinds(1000000, 1).rbegin()->first, 4);
}

TEST_F(EnemyBase, LargeKillsRollPowerUpsAndSmallOnesNever) {
  f.plane(426, 1000);
  for (int i = 0; i < 100; ++i) monster(426, 500, 1, 2)->destroy();
  EXPECT_EQ(spawned["buff_pl"], 0);
  for (int i = 0; i < 100; ++i) monster(426, 500, 1, 5)->destroy();
  EXPECT_GT(spawned["buff_pl"], 0);
}

TEST_F(EnemyBase, SmokeComesMoreOftenAtASmallerRate) {
  for (int i = 0; i < 50; ++i) boss_smoke(f.game, 400, 400, 1);
  EXPECT_EQ(spawned["ptc_smoke"], 50);
  spawned.clear();
  for (int i = 0; i < 1000; ++i) boss_smoke(f.game, 400, 400, 19);
  // The bounds are wide because each call is a roll: between one puff in twenty calls and one in
  // about seven.
  EXPECT_GT(spawned["ptc_smoke"], 50);
  EXPECT_LT(spawned["ptc_smoke"], 150);
}

TEST_F(EnemyBase, RammingThePlaneCountsAsAKillEvenWhileShielded) {
  cha_pl* p = f.plane(426, 900);
  p->shield = 100;
  // Stops at the first score, so the exact 2 and 1 below belong to a single rammed monster.
  for (int i = 0; i < 20 && g.score == 0; ++i) {
    monster(426, 900, 1, 2);
    f.step();
  }
  EXPECT_EQ(g.score, 2);
  EXPECT_EQ(g.combo, 1);
  EXPECT_EQ(f.count<pl_base_test>(), 0);
}

}  // namespace
