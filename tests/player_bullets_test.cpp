// The plane's bullets: the four monster hit rules against a table of targets, the boss
// hit rule, passing through, shells and their blasts, blade splitting, homing, the
// laser beam's cut, regrowth and opening, and the bullets' own lives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/explosions.h"
#include "effects/plane_effects.h"
#include "engine/numbers.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "player/laser_beam.h"
#include "player/plane.h"
#include "player/spinning_blade.h"
#include "player_fixture.h"

using namespace zv;
using namespace probe;

namespace {

// Places bullets on or near probe targets in a simulated world, steps it frame by frame and
// compares hp, flash, damage frame, sounds and survivors with worked numbers. The helpers stand
// targets in the fixture's own world, while several table-driven tests build a new world per row
// so that nothing left from one row can touch the next. Ids are taken before a step that may
// destroy an object, and existence is checked by id before its pointer is read again.
struct BulletTest : ::testing::Test {
  PlaneFixture f;
  // Refers into f, so it has to stay declared after it: members are initialised in declaration
  // order.
  GameState& g = f.game.gs;

  // Starts at full health, hp equal to hp_max, so the damage look begins at frame 0. block picks
  // how a hit rule treats the target (0 ordinary, 1 solid, 2 sturdy part) and back scales the
  // knock upward.
  pl_probe* monster(double x, double y, double hp, double block = 0, double back = 0) {
    pl_probe* m = f.make<pl_probe>(x, y);
    m->hp = m->hp_max = hp;
    m->block = block;
    m->back = back;
    return m;
  }
  // Takes hp and hp_max apart, unlike monster(), so a boss can start already worn down.
  boss_probe* boss(double x, double y, double hp, double hp_max) {
    boss_probe* b = f.make<boss_probe>(x, y);
    b->hp = hp;
    b->hp_max = hp_max;
    return b;
  }
};

enum class Shot { blt1, blt1w, blt8, blt4, blt5 };

// Only the two light shots get their damage set here, to the 1.2 that the tables are worked from.
// The other three keep the strength they are created with, so a change to those defaults shows up
// as failing rows.
blt_mother* fire(PlaneFixture& f, Shot s, double x, double y) {
  switch (s) {
    case Shot::blt1: {
      auto* b = f.make<blt1>(x, y);
      b->atp = 1.2;
      return b;
    }
    case Shot::blt1w: {
      auto* b = f.make<blt1w>(x, y);
      b->atp = 1.2;
      return b;
    }
    case Shot::blt8: return f.make<blt8>(x, y);
    case Shot::blt4: return f.make<blt4>(x, y);
    case Shot::blt5: return f.make<blt5>(x, y);
  }
  return nullptr;
}

}  // namespace

// Bullet and target share one spot, so a single step decides the row. Knock is a per-shot distance
// times back, upward and therefore negative: 3 for the bullets, 2 for the pellet, 5 for the shell,
// 10 for the blade. The damage frame follows the share of hp left: 8.8 of 10 stays at 0, 5 of 10
// shows 1, and 2 of 7 shows 2.
TEST_F(BulletTest, MonsterHitRulesAgainstATableOfTargets) {
  struct Case {
    const char* what;
    Shot shot;
    double block, hp, back;
    bool destroyed;
    double hp_after, hit, frame, dy;
  } cases[] = {
      // Rule A: the bullet (1.2) and the water shot.
      {"bullet, ordinary", Shot::blt1, 0, 10, 0, false, 8.8, 3, 0, 0},
      {"bullet, knocked back", Shot::blt1, 0, 10, 1, false, 8.8, 3, 0, -3},
      {"bullet, solid: hp only", Shot::blt1, 1, 10, 1, false, 8.8, 0, 0, 0},
      {"bullet, sturdy part", Shot::blt1, 2, 10, 0, false, 8.8, 3, 0, 0},
      {"bullet kills at 1 hp", Shot::blt1, 0, 1, 0, true, 0, 0, 0, 0},
      {"bullet kills a solid at 1 hp", Shot::blt1, 1, 1.2, 0, true, 0, 0, 0, 0},
      {"water shot", Shot::blt1w, 0, 10, 1, false, 8.8, 3, 0, -3},
      // Rule B: the pellet (5).
      {"pellet, ordinary", Shot::blt8, 0, 10, 1, false, 5, 3, 1, -2},
      {"pellet, solid: untouched", Shot::blt8, 1, 10, 1, false, 10, 0, 0, 0},
      {"pellet, sturdy part", Shot::blt8, 2, 10, 0, false, 5, 3, 1, 0},
      {"pellet kills a solid at its damage", Shot::blt8, 1, 5, 0, true, 0, 0, 0, 0},
      {"pellet, a third left", Shot::blt8, 0, 7, 0, false, 2, 3, 2, 0},
      // Rule C: the shell (6).
      {"shell, ordinary", Shot::blt4, 0, 10, 1, false, 4, 3, 1, -5},
      {"shell, solid: hurt and look, no flash", Shot::blt4, 1, 10, 1, false, 4, 0, 1, -5},
      {"shell kills at its damage", Shot::blt4, 1, 6, 0, true, 0, 0, 0, 0},
      // Rule D: the blade (12) touches only ordinary targets.
      {"blade, ordinary", Shot::blt5, 0, 20, 1, false, 8, 3, 1, -10},
      {"blade, solid: untouched", Shot::blt5, 1, 20, 1, false, 20, 0, 0, 0},
      {"blade, sturdy part: untouched", Shot::blt5, 2, 10, 1, false, 10, 0, 0, 0},
      {"blade kills at its damage", Shot::blt5, 0, 12, 0, true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    auto* m = fx.make<pl_probe>(400, 500);
    m->hp = m->hp_max = c.hp;
    m->block = c.block;
    m->back = c.back;
    blt_mother* b = fire(fx, c.shot, 400, 500);
    // Both ids are read before the step because it may destroy either object.
    const InstanceId mid = m->id(), bid = b->id();
    fx.step();
    // Holds for the untouched rows too: a solid that loses no hp still uses up the pellet or blade
    // that met it.
    EXPECT_FALSE(fx.world->exists(bid)) << c.what << ": the bullet is spent";
    ASSERT_EQ(fx.world->exists(mid), !c.destroyed) << c.what;
    // The numbers after the destroyed flag are fillers in such a row; m no longer exists, so they
    // must not be compared.
    if (c.destroyed) continue;
    EXPECT_NEAR(m->hp, c.hp_after, 1e-9) << c.what;
    EXPECT_EQ(m->hit, c.hit) << c.what;
    EXPECT_EQ(m->image_index, c.frame) << c.what;
    EXPECT_EQ(m->y - 500, c.dy) << c.what;
  }
}

// 0.5 of 3 hp gives frame 2. At 2.5 of 3 the ratio alone would call for frame 0, yet the frame
// stays and the function returns false. That result tells a caller whether the look has just
// changed.
TEST_F(BulletTest, TheDamageLookNeverGoesBack) {
  pl_probe* m = monster(400, 500, 3);
  m->hp = 0.5;
  EXPECT_TRUE(apply_damage_look(*m, m->hp, m->hp_max));
  EXPECT_EQ(m->image_index, 2);
  m->hp = 2.5;  // healed by something: the look stays
  EXPECT_FALSE(apply_damage_look(*m, m->hp, m->hp_max));
  EXPECT_EQ(m->image_index, 2);
}

// Bosses take their own amounts: the bullet deals 1.2 x 0.7 = 0.84, so 3 hp becomes 2.16, while
// the pellet takes 4, the shell 17 and the blade 13. The bullet's flash is 4 and the others' 3. A
// changed look sets off the burst except for the shell, and a blade that skips from frame 0 to 2
// (27 of 100 left) still ends at frame 2 in one step.
TEST_F(BulletTest, BossHitRule) {
  struct Case {
    const char* what;
    Shot shot;
    double hp, hp_max;
    bool destroyed;
    double hp_after, hit, frame;
    bool burst;  // the damage-stage burst ran
  } cases[] = {
      {"0.7 of the damage kills at 0.84", Shot::blt1, 0.8, 10, true, 0, 0, 0, false},
      {"bullet, no new look", Shot::blt1, 3, 3, false, 2.16, 4, 0, false},
      {"bullet, new look bursts", Shot::blt1, 2.5, 3, false, 1.66, 4, 1, true},
      {"pellet", Shot::blt8, 30, 30, false, 26, 3, 0, false},
      {"pellet, new look", Shot::blt8, 21, 30, false, 17, 3, 1, true},
      {"shell: new look without the burst", Shot::blt4, 30, 30, false, 13, 3, 1, false},
      {"blade", Shot::blt5, 100, 100, false, 87, 3, 0, false},
      {"blade, two looks at once: one burst", Shot::blt5, 40, 100, false, 27, 3, 2, true},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    auto* b = fx.make<boss_probe>(400, 500);
    b->hp = c.hp;
    b->hp_max = c.hp_max;
    const InstanceId id = b->id();
    fire(fx, c.shot, 400, 500);
    fx.step();
    ASSERT_EQ(fx.world->exists(id), !c.destroyed) << c.what;
    if (c.destroyed) continue;
    EXPECT_NEAR(b->hp, c.hp_after, 1e-9) << c.what;
    EXPECT_EQ(b->hit, c.hit) << c.what;
    EXPECT_EQ(b->image_index, c.frame) << c.what;
    // The burst throws five to eight chunks; a hit alone at most one.
    EXPECT_EQ(fx.count<ptc_debris_big>() >= 5, c.burst) << c.what;
  }
}

// Both bullets sit in the hollow of a ring. Without the brick boss they count as touching and take
// 1 hp each, leaving 998; with it the hollow is respected and the ring keeps its 1000. The plain
// pass runs first, so it has been checked even if the boss cannot be created and the test skips.
TEST_F(BulletTest, BulletsTestExactOutlinesWhileTheFallingBlocksFight) {
  for (bool bricks : {false, true}) {
    PlaneFixture fx;
    if (bricks && !fx.world->create_by_name("boss_6_brick_mother", 426, -500)) GTEST_SKIP();
    auto* m = fx.make<pl_probe_ring>(400, 500);
    fx.make<blt1>(400, 500)->atp = 1;
    auto* w = fx.make<blt1w>(400, 500);
    w->atp = 1;
    w->image_xscale = w->image_yscale = 1;  // a 3-unit splash: within the hollow
    fx.step();
    EXPECT_EQ(m->hp, bricks ? 1000 : 998) << bricks;
  }
}

// Both targets overlap the bullet, so only the order of testing spares the boss. Shells behave
// differently: they hurt a monster and a boss in the same frame.
TEST_F(BulletTest, MonsterFirstBulletsSpareTheBossWhenAMonsterIsHit) {
  auto* m = monster(400, 500, 10);
  auto* b = boss(400, 500, 10, 10);
  f.make<blt1>(400, 500)->atp = 1;
  f.step();
  EXPECT_EQ(m->hp, 9);
  EXPECT_EQ(b->hp, 10);
}

TEST_F(BulletTest, TheSideShooterPassesThroughHurtingEveryFrameOfOverlap) {
  // 20 units wide: the side-shooter's own bullets fly out of it sideways.
  auto* m = f.make<pl_probe_tall>(400, 300);
  m->hp = m->hp_max = 100;
  auto* s = f.make<blt3>(400, 540);
  const InstanceId sid = s->id();
  for (int i = 0; i < 5; ++i) f.step();
  // Five frames of overlap at 3 a frame: 100 - 15 = 85. A stray hit from its side bullets would
  // break this sum.
  EXPECT_NEAR(m->hp, 85, 1e-9);
  EXPECT_TRUE(f.world->exists(sid));
  EXPECT_EQ(f.count<blt1>(), 4);  // two pairs, on its first and fourth frames
  // 190 and 350 are left and right, each tilted 10 degrees downward, yet the sprites stay upright
  // instead of turning with the flight.
  f.world->each<blt1>([](blt1& b) {
    EXPECT_TRUE(approx_eq(b.direction(), 190) || approx_eq(b.direction(), 350));
    EXPECT_EQ(b.image_angle, 0);
  });
}

// A blast made by a shell carries size 6 on a hit or 7 at the top edge, with strength 1 and no
// bonus, in place of the defaults a blast has when created alone.
TEST_F(BulletTest, ShellsExplodeOnHitsAndAtTheTop) {
  struct Case {
    const char* what;
    bool monster, boss;
    double y;
    int blasts;
    double size;
  } cases[] = {
      {"nothing above: at the top edge", false, false, 30, 1, 7},
      {"a monster", true, false, 500, 1, 6},
      {"a boss", false, true, 500, 1, 6},
      {"a monster and a boss at once: both hurt, two blasts", true, true, 500, 2, 6},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    pl_probe* m = nullptr;
    boss_probe* b = nullptr;
    if (c.monster) {
      m = fx.make<pl_probe>(400, c.y);
      m->hp = m->hp_max = 100;
    }
    if (c.boss) {
      b = fx.make<boss_probe>(400, c.y);
      b->hp = b->hp_max = 100;
    }
    fx.make<blt4>(400, c.y);
    std::vector<ptc_boom*> booms;
    // Stops at the first frame with a blast, before it can grow or vanish. The hp checks below
    // therefore see the shell's own damage only: 100 - 6 = 94 for the monster and 100 - 17 = 83
    // for the boss.
    for (int i = 0; i < 20 && booms.empty(); ++i) {
      fx.step();
      booms = fx.all<ptc_boom>();
    }
    ASSERT_EQ(static_cast<int>(booms.size()), c.blasts) << c.what;
    for (ptc_boom* boom : booms) {
      EXPECT_EQ(boom->size, c.size) << c.what;
      EXPECT_EQ(boom->atp, 1) << c.what;
      EXPECT_EQ(boom->bonus, 0) << c.what;
    }
    EXPECT_EQ(fx.plays(snd::shell_explosion), c.blasts) << c.what;
    EXPECT_EQ(fx.count<blt4>(), 0) << c.what;
    if (m) {
      EXPECT_EQ(m->hp, 94) << c.what;
    }
    if (b) {
      EXPECT_EQ(b->hp, 83) << c.what;
    }
  }
}

// Upgrade level 5 adds one to the size and two to the strength per level: level 5 gives 12 + 5 =
// 17 and 20 + 10 = 30. The scale starts at 0 and gains one size a frame, so that blast passes 17,
// 34, 51, 68 and 85, then is removed on the sixth step.
TEST_F(BulletTest, TheBlastGrowsForSixFramesWithItsDefaultStrength) {
  struct Case {
    double level5, size, atp;
  } cases[] = {{0, 12, 20}, {10, 22, 40}, {5, 17, 30}};
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.upgrade_level[5] = c.level5;
    auto* boom = fx.make<ptc_boom>(426, 568);
    EXPECT_EQ(boom->size, c.size);
    EXPECT_EQ(boom->atp, c.atp);
    EXPECT_EQ(boom->bonus, 1);
    EXPECT_EQ(boom->image_xscale, 0);
    for (int i = 1; i <= 5; ++i) {
      fx.step();
      ASSERT_EQ(fx.count<ptc_boom>(), 1) << i;
      EXPECT_EQ(boom->image_xscale, i * c.size);
      EXPECT_EQ(boom->image_yscale, i * c.size);
    }
    fx.step();
    EXPECT_EQ(fx.count<ptc_boom>(), 0);
  }
}

TEST_F(BulletTest, ABladeThatKillsSplitsAndItsBladesSplitAgain) {
  struct Case {
    double avt;
    int split;
  } cases[] = {{0, 2}, {19, 3}};
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.avt = c.avt;
    auto* m = fx.make<pl_probe>(400, 500);
    m->hp = m->hp_max = 12;
    auto* blade = fx.make<blt5>(400, 530);
    // Kept now because the kill uses up this blade, and the new ones are spread evenly from its
    // direction. A blade at 40 degrees splitting in three would give 40, 160 and 280.
    const double dir = blade->dir;
    EXPECT_GE(dir, 0);
    EXPECT_LT(dir, 90);
    fx.step();
    EXPECT_EQ(fx.count<pl_probe>(), 0);
    EXPECT_EQ(fx.plays(snd::blade_launch), 1);
    auto blades = fx.all<blt5>();
    ASSERT_EQ(static_cast<int>(blades.size()), c.split) << c.avt;
    for (int i = 0; i < c.split; ++i) {
      EXPECT_NEAR(blades[i]->direction(), wrap_angle(dir + i * 360.0 / c.split), 1e-9);
      EXPECT_EQ(blades[i]->spin, 55);
      EXPECT_EQ(blades[i]->speed(), 30);
    }
    // A fresh blade kills again and splits in its turn.
    blt5* next = blades[0];
    auto* m2 = fx.make<pl_probe>(next->x, next->y);
    m2->hp = m2->hp_max = 5;
    fx.step();
    EXPECT_EQ(fx.count<pl_probe>(), 0);
    // One blade of the first split is spent and replaced by a full new set: split - 1 + split,
    // which is 3 for a pair and 5 for a triple.
    EXPECT_EQ(fx.count<blt5>(), 2 * c.split - 1) << c.avt;
  }
}

// The solid has 5 hp, less than the blade's 12, and still survives unhurt. This is where the blade
// differs from the pellet and shell, which do kill a solid whose hp is no more than their damage.
TEST_F(BulletTest, ABladeIsSpentOnASolidTargetWithoutSplitting) {
  auto* m = monster(400, 500, 5, 1);
  f.make<blt5>(400, 500);
  f.step();
  EXPECT_EQ(m->hp, 5);
  EXPECT_EQ(f.count<blt5>(), 0);
  EXPECT_EQ(f.plays(snd::blade_hit), 1);
  EXPECT_EQ(f.plays(snd::blade_launch), 0);
  EXPECT_GE(g.shake, 11);
}

TEST_F(BulletTest, BladesSlowSpinDownAndLiveAtMost150Frames) {
  auto* b = f.make<blt5>(400, 1100);
  // The starting direction is random between 0 and 90, so it is fixed here; otherwise the blade
  // might leave the playfield before its 30 frames are up.
  b->set_direction(0);  // across the playfield, inside it for a while
  b->x = 110;
  const InstanceId first = b->id();
  for (int i = 0; i < 30; ++i) f.step();
  ASSERT_TRUE(f.world->exists(first));
  EXPECT_EQ(b->speed(), 10);
  EXPECT_EQ(b->spin, 25);
  auto* c = f.make<blt5>(426, 568);
  c->set_speed(0);
  c->motion_set(0, 0);
  const InstanceId id = c->id();
  int frames = 0;
  while (f.world->exists(id) && frames < 200) {
    // Held still on every frame so that age alone can end it, not the playfield's edge. The cap of
    // 200 keeps a blade that never expires from hanging the test.
    c->set_speed(0);
    f.step();
    ++frames;
  }
  EXPECT_EQ(frames, 150);
}

TEST_F(BulletTest, MissilesFlyStraightForTwentyFramesThenHome) {
  struct Case {
    const char* what;
    double launch_speed;
    int target;  // 0 none, 1 monster, 2 boss, 3 monster out of the box
    double want_dir_offset;
  } cases[] = {
      {"no target: straight up at its speed", 15, 0, 0},
      {"no target, slow: up at 10", 5, 0, 0},
      {"a monster in the box", 15, 1, 0},
      {"only a boss in the box", 15, 2, 0},
      {"a monster beyond the box", 15, 3, 0},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    auto* m = fx.make<blt6>(426, 1000);
    m->motion_set(70, c.launch_speed);
    // For its first 20 frames the missile keeps its launch direction and speed. The sprite points
    // up at angle 0, hence 70 - 90 = -20.
    for (int i = 0; i < 20; ++i) {
      fx.step();
      ASSERT_NEAR(m->direction(), 70, 1e-9) << c.what;
      ASSERT_NEAR(m->speed(), c.launch_speed, 1e-9) << c.what;
      ASSERT_NEAR(m->image_angle, -20, 1e-9) << c.what;
    }
    // Stays null for the monster beyond the box as well, so that row must pass the same checks as
    // having no target: straight up at its launch speed, but at least 10 (5 becomes 10, 15 stays
    // 15).
    Instance* target = nullptr;
    if (c.target == 1) target = fx.make<pl_probe>(m->x + 150, m->y - 250);
    if (c.target == 2) target = fx.make<boss_probe>(m->x - 150, m->y - 250);
    if (c.target == 3) fx.make<pl_probe>(m->x + 150, m->y - 400);
    // The missile aims from where it stood before moving, so its position is saved ahead of the
    // step.
    const double x0 = m->x, y0 = m->y;
    fx.step();
    if (target) {
      EXPECT_NEAR(m->direction(), point_direction(x0, y0, target->x, target->y), 1e-9) << c.what;
      EXPECT_EQ(m->speed(), 20) << c.what;
    } else {
      EXPECT_EQ(m->direction(), 90) << c.what;
      EXPECT_EQ(m->speed(), std::max(10.0, c.launch_speed)) << c.what;
    }
    EXPECT_NEAR(m->image_angle, m->direction() - 90, 1e-9) << c.what;
  }
}

// Lengths are measured up from the beam's base at y 890: 890 - 600 = 290 to the nearer monster and
// 890 - 300 = 590 to the farther. The beam deals 1 hp on the frame it is cut, and its loop sounds
// while something is being cut.
TEST_F(BulletTest, TheLaserCutsAtTheNearestMonsterAndRegrowsOverAnEmptyColumn) {
  cha_pl* p = f.plane(426, 900);
  p->mode = 17;
  p->mode_t = 1000;
  f.step();  // the beam appears at (426, 890)
  ASSERT_EQ(f.count<blt7>(), 1);
  blt7* beam = f.all<blt7>()[0];
  auto* far = monster(426, 300, 1e6);
  auto* near = monster(426, 600, 1e6);
  f.step();
  EXPECT_EQ(beam->long_, 290);  // to the nearer one, although the farther is older
  EXPECT_EQ(near->hp, 1e6 - 1);
  EXPECT_EQ(far->hp, 1e6);
  EXPECT_TRUE(f.playing(snd::laser_loop));
  EXPECT_EQ(beam->image_yscale, 290.0 / 4);

  // Over the emptied column it grows back 100 a frame until it meets the farther one.
  near->destroy();
  std::vector<double> regrowth;
  for (int i = 0; i < 4; ++i) {
    f.step();
    regrowth.push_back(beam->long_);
  }
  EXPECT_EQ(regrowth, (std::vector<double>{390, 490, 590, 590}));
  EXPECT_EQ(far->hp, 1e6 - 1);
  // A solid monster stops it a third of its height (40 units) short of its centre.
  far->block = 1;
  f.step();
  EXPECT_NEAR(beam->long_, 590 - 40.0 / 3, 1e-9);
  EXPECT_EQ(far->hp, 1e6 - 1);  // rule B spares the solid

  far->destroy();
  std::vector<double> lengths;
  for (int i = 0; i < 5; ++i) {
    f.step();
    lengths.push_back(beam->long_);
  }
  // Growth resumes from the shortened length, about 576.67, and not from the full 590. It ends at
  // about 976.67, which reaches above y 0 from the base at 890.
  const double cut = 590 - 40.0 / 3;
  EXPECT_EQ(lengths, (std::vector<double>{cut + 100, cut + 200, cut + 300, cut + 400, cut + 400}));
  EXPECT_FALSE(f.playing(snd::laser_loop));
}

TEST_F(BulletTest, TheLaserOpensUnderAClosingFanThenFlickers) {
  cha_pl* p = f.plane(426, 900);
  p->mode = 17;
  p->mode_t = 1000;
  f.step();
  blt7* beam = f.all<blt7>()[0];
  EXPECT_EQ(beam->size, 15);  // half its 30-unit width
  EXPECT_EQ(beam->image_xscale, 0);
  EXPECT_EQ(f.draw.count("triangle"), 1);  // drawn on the frame it appears
  // t counts down the opening frames. The scale runs from -1.25 at t = 24 to -30 at t = 1,
  // negative throughout, while the fan's opacity rises from 0.2 to about 0.97.
  for (int t = 24; t >= 1; --t) {
    f.step();
    EXPECT_NEAR(beam->image_xscale, 5 * (t - 25) / 4.0, 1e-9) << t;
    ASSERT_EQ(f.draw.count("triangle"), 1) << t;
    for (const auto& call : f.draw.calls) {
      if (call.what != "triangle") continue;
      EXPECT_NEAR(call.alpha, 1 - t / 30.0, 1e-9) << t;
    }
  }
  for (int i = 0; i < 30; ++i) {
    f.step();
    EXPECT_EQ(f.draw.count("triangle"), 0);
    // The sign is dropped because only the width matters here: the settled beam flickers between 5
    // and 7.5.
    const double s = std::fabs(beam->image_xscale);
    EXPECT_TRUE(s == 5 || s == 7.5) << beam->image_xscale;
  }
}

TEST_F(BulletTest, TheLaserGoesWithThePlaneAndStopsItsLoop) {
  cha_pl* p = f.plane(426, 900);
  p->mode = 17;
  p->mode_t = 1000;
  f.step();
  // The loop plays only while the beam is cutting, so without a target there would be no sound for
  // the plane's removal to stop.
  monster(426, 500, 1e6);
  f.step();
  ASSERT_TRUE(f.playing(snd::laser_loop));
  p->destroy();
  f.step();
  EXPECT_EQ(f.count<blt7>(), 0);
  EXPECT_FALSE(f.playing(snd::laser_loop));
}

// The first two rows bracket the top limit: one step from y 25 removes the bullet and one from y
// 35 does not. The side and bottom rows start outside already.
TEST_F(BulletTest, BulletsLeaveThePlayfield) {
  struct Case {
    const char* what;
    double x, y, dir;
    bool gone_after_one;
  } cases[] = {
      {"about to pass the top", 400, 25, 90, true},
      {"well below the top", 400, 35, 90, false},
      {"left of the playfield", 100, 500, 90, true},
      {"right of the playfield", 750, 500, 90, true},
      {"below the room", 400, 1140, 90, true},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    auto* b = fx.make<blt1>(c.x, c.y);
    b->set_direction(c.dir);
    const InstanceId id = b->id();
    fx.step();
    EXPECT_EQ(!fx.world->exists(id), c.gone_after_one) << c.what;
  }
}

TEST_F(BulletTest, PelletsLiveEightFramesFadingOverTheirLastTwo) {
  auto* b = f.make<blt8>(426, 1100);
  b->set_direction(0);
  // At rest it cannot leave the playfield, so only its age can remove it.
  b->set_speed(0);
  const InstanceId id = b->id();
  std::vector<double> alphas;
  for (int i = 0; i < 10 && f.world->exists(id); ++i) {
    f.step();
    if (f.world->exists(id)) alphas.push_back(b->image_alpha);
  }
  // Seven values for eight frames: the pellet is gone after the eighth step, so the fade is seen
  // only once, at 0.5.
  EXPECT_EQ(alphas, (std::vector<double>{1, 1, 1, 1, 1, 1, 0.5}));
}

// Scale and speed grow together for 15 frames: frame 3 gives scale 1 and -6, frame 15 gives 5 and
// -30. From the next frame the speed holds and one afterimage is added per frame. By the end the
// saw has climbed from 1000 past the monster at 800, which makes its untouched hp meaningful.
TEST_F(BulletTest, TheRisingSawOpensAcceleratesAndLeavesAfterimagesAtFullSpeed) {
  auto* m = monster(426, 800, 50);
  auto* saw = f.make<blt2>(426, 1000);
  for (int i = 1; i <= 15; ++i) {
    f.step();
    EXPECT_NEAR(saw->image_xscale, 5 * std::min(1.0, i / 15.0), 1e-9) << i;
    EXPECT_EQ(saw->vspeed(), -2 * i) << i;
  }
  EXPECT_EQ(f.count<ptc_saw>(), 0);
  f.step();
  EXPECT_EQ(saw->vspeed(), -30);
  EXPECT_EQ(f.count<ptc_saw>(), 1);
  f.step();
  EXPECT_EQ(f.count<ptc_saw>(), 2);
  EXPECT_EQ(m->hp, 50);  // the saw hurts nothing itself: monsters test it
}

TEST_F(BulletTest, PlaneTwentyTwoDrawsItsBulletsAsBlocks) {
  g.avt = 22;
  g.re = 0;
  cha_pl* p = f.plane(426, 1000);
  const SpriteBank& bank = f.world->sprites();
  struct Case {
    double mode;
    const char* shape;
  } cases[] = {{0, "s_blt_tetris1"}, {10, "s_blt_tetris2"}, {11, "s_blt_tetris5"}, {12, "s_blt_tetris3"},
               {13, "s_blt_tetris6"}, {14, "s_blt_tetris0"}, {16, "s_blt_tetris1"}, {18, "s_blt_tetris0"}};
  for (const Case& c : cases) {
    p->mode = c.mode;
    p->mode_t = c.mode == 0 ? 0 : 100;
    p->ttt = 0;
    // The highest id so far marks off the shots of the coming step. Bullets of earlier modes may
    // still be flying in this shared world, and some modes share a shape (0 and 16, 14 and 18), so
    // an old bullet could otherwise satisfy the check.
    InstanceId before = 0;
    f.world->each_instance([&](const Instance& i) { before = std::max(before, i.id()); });
    f.step();
    bool found = false;
    f.world->each<blt_mother>([&](blt_mother& b) {
      if (b.id() > before && bank.get(b.sprite) && bank.get(b.sprite)->name() == c.shape) found = true;
    });
    EXPECT_TRUE(found) << c.mode;
  }
  // The blade's block is checked on one made directly, without the plane firing it.
  f.make<blt5>(426, 1000);
  EXPECT_EQ(bank.get(f.all<blt5>().back()->sprite)->name(), "s_blt_tetris4");
}
