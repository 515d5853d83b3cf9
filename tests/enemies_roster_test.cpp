// The roster monsters: creation values by level, the entry push, the large monsters'
// ceiling and side bounds, and when and what each one fires.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/screen_layout.h"
#include "enemies/monster_roster.h"
#include "engine/numbers.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "core/spawn.h"

using namespace zv;

namespace {

// Checks the roster monsters by placing one, forcing its counters to known values and stepping
// single frames. After each step frame() looks for enemy shots with ids above the highest seen so
// far and logs them, so tests can compare firing frames, directions and starting points; the hook
// keeps a second log with the height of each release. Tests lower start to skip the entry push,
// set ttt to choose the moment of firing, and clear speed and spd_max together to hold a monster
// still. The level has to be set before the spawn, since hit points and speeds are settled at
// creation.
struct RosterShot {
  std::string type;
  double x, y, direction, speed, angle;
  int frame;
};

struct Roster : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<RosterShot> shots;
  std::vector<std::pair<std::string, double>> released;  // type and y of every release
  int frame_no = 0;
  // Highest shot id recorded so far. It relies on later instances getting higher ids.
  InstanceId seen = 0;

  Roster() {
    f.game.on_spawn = [this](const std::string& type, double, double y) { released.push_back({type, y}); };
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::fly_shot, snd::crossbow_draw, snd::dragon_shot}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }

  template <class T>
  T* make(const char* type, double x, double y, double level = 0) {
    // Creation reads the level, so it is written first; leaving the argument out puts it back to
    // 0.
    g.level = level;
    Instance* m = spawn(f.game, type, x, y);
    EXPECT_NE(m, nullptr) << type;
    // The cast is not checked, so T must fit the type name given.
    return static_cast<T*>(m);
  }

  // One frame; records every enemy shot created in it (as it stands after the frame's motion).
  void frame() {
    // The mark stays fixed while seen moves up inside the loop. Comparing with seen itself would
    // drop a new shot visited after one with a higher id.
    const InstanceId mark = seen;
    f.frames(1);
    f.world->each<enemy_blt_mother>([&](enemy_blt_mother& b) {
      if (b.id() <= mark) return;
      // The previous position is logged because the shot has already moved once when the frame
      // ends; this is where it left the monster.
      shots.push_back({b.type().name, b.xprevious, b.yprevious, b.direction(), b.speed(), b.image_angle, frame_no});
      if (b.id() > seen) seen = b.id();
    });
    ++frame_no;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames in which shots of `type` were fired.
  std::vector<int> fire_frames(const char* type) const {
    std::vector<int> out;
    // A fan of three in one frame gives one entry. The log is in frame order, so looking at the
    // last entry is enough to spot a repeat.
    for (const RosterShot& s : shots)
      if (s.type == type && (out.empty() || out.back() != s.frame)) out.push_back(s.frame);
    return out;
  }
};

// ---- creation ----

struct Creation {
  const char* type;
  double level, hp, sc;
  Color ccc;
  const char* picture;
};

TEST_F(Roster, CreationValuesByLevel) {
  const Color green{0, 128, 0}, dragon{96, 229, 68}, blue{0, 0, 255};
  // Hit points grow at different rates from level 0 to 30: sixfold for the devil, fourfold for
  // crossbow, demon and dragon, threefold for the fly and 2.5 times for the baby.
  const Creation cases[] = {
      {"pl_baby", 0, 1, 1, kWhite, "s_baby"},          {"pl_baby", 30, 2.5, 1, kWhite, "s_baby"},
      {"pl_fly", 0, 1.5, 2, kWhite, "s_fly"},          {"pl_fly", 30, 4.5, 2, kWhite, "s_fly"},
      {"pl_devil", 0, 40, 10, kWhite, "s_devil"},      {"pl_devil", 30, 240, 10, kWhite, "s_devil"},
      {"pl_crossbow", 0, 40, 10, green, "s_crossbow1"}, {"pl_crossbow", 30, 160, 10, green, "s_crossbow1"},
      {"pl_demon", 0, 30, 10, blue, "s_demon"},        {"pl_demon", 30, 120, 10, blue, "s_demon"},
      {"pl_dragon", 0, 40, 10, dragon, "s_dragon"},    {"pl_dragon", 30, 160, 10, dragon, "s_dragon"},
  };
  for (const Creation& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at L " + std::to_string(c.level));
    auto* m = make<roster_monster>(c.type, 426, -50, c.level);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->is_kind_of(enemy_cha_mother::desc));
    EXPECT_DOUBLE_EQ(m->hp, c.hp);
    EXPECT_DOUBLE_EQ(m->hp_max, c.hp);
    EXPECT_EQ(m->sc, c.sc);
    EXPECT_EQ(m->ccc, c.ccc);
    EXPECT_EQ(m->block, 0);
    EXPECT_EQ(m->back, 1);
    EXPECT_EQ(m->image_speed, 0);
    // The sign is random for the types that can be mirrored, so only the size is compared.
    EXPECT_EQ(std::abs(m->image_xscale), 5);
    EXPECT_EQ(m->image_yscale, 5);
    EXPECT_EQ(m->sprite, f.world->sprites().id_of(c.picture));
    const Sprite* pic = f.world->sprites().get(m->sprite);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frame_count(), 3);
  }
}

TEST_F(Roster, RandomValuesStayInTheirRanges) {
  bool mirrored = false, plain = false;
  for (int i = 0; i < 60; ++i) {
    auto* fly = make<pl_fly>("pl_fly", 426, -50, 30);
    EXPECT_GE(fly->spd_max, 3);
    EXPECT_LT(fly->spd_max, 3 + 2 * 1.5);
    EXPECT_DOUBLE_EQ(fly->speed(), fly->spd_max);
    EXPECT_EQ(fly->direction(), 270);
    // Countdowns may take both ends of their range, whereas the upper end of a speed range is left
    // out.
    EXPECT_GE(fly->ttt, 40);
    EXPECT_LE(fly->ttt, 70);
    auto* baby = make<pl_baby>("pl_baby", 426, -50, 0);
    EXPECT_GE(baby->spd_max, 4);
    EXPECT_LT(baby->spd_max, 6);
    (baby->image_xscale < 0 ? mirrored : plain) = true;

    auto* devil = make<pl_devil>("pl_devil", 426, -50, 0);
    // The monster may start to either side, so the range applies to the size of the speed.
    EXPECT_GE(std::abs(devil->hspeed()), 1);
    EXPECT_LT(std::abs(devil->hspeed()), 4);
    EXPECT_GE(devil->ttt, 60);
    EXPECT_LE(devil->ttt, 70);
    auto* dragon = make<pl_dragon>("pl_dragon", 426, -50, 0);
    EXPECT_GE(std::abs(dragon->hspeed()), 2);
    EXPECT_LT(std::abs(dragon->hspeed()), 4);
    EXPECT_GE(dragon->ttt, 70);
    EXPECT_LE(dragon->ttt, 80);
    auto* bow = make<pl_crossbow>("pl_crossbow", 426, -50, 0);
    EXPECT_EQ(bow->hspeed(), -1);
    EXPECT_EQ(bow->image_angle, 270);
    EXPECT_EQ(bow->image_xscale, 5);  // never mirrored
    EXPECT_GE(bow->ttt, 50);
    EXPECT_LE(bow->ttt, 60);
    f.world->each<enemy_cha_mother>([](enemy_cha_mother& m) { m.destroy(); });
  }
  // Sixty babies must show both signs; with an even toss, one of them would be missing with a
  // chance of 2 in 2^60.
  EXPECT_TRUE(mirrored && plain);
}

// ---- entry ----

TEST_F(Roster, SmallMonstersArePushedIn110UnitsOverTenFrames) {
  auto* baby = make<pl_baby>("pl_baby", 426, -50);
  baby->set_speed(0);
  // Both values must be zero: the speed climbs back towards spd_max each frame, and that motion
  // would add to the push being measured.
  baby->spd_max = 0;
  run(10);
  EXPECT_DOUBLE_EQ(baby->y, -50 + 110);
  // Three further frames without any change show that the push has ended at 110 and not merely
  // slowed.
  run(3);
  EXPECT_DOUBLE_EQ(baby->y, -50 + 110);
}

TEST_F(Roster, SpeedRecoversByOnePerFrameUpToTheTop) {
  auto* fly = make<pl_fly>("pl_fly", 426, -50);
  fly->ttt = 1000;
  fly->spd_max = 3.5;
  fly->set_speed(0);
  const double y0 = fly->y;
  run(10);  // the push: 110 units, while the speed climbs 1, 2, 3, 3.5 ...
  EXPECT_DOUBLE_EQ(fly->speed(), 3.5);
  // The speed rises before the motion, so the first frame already moves 1. Three frames climb and
  // seven run at 3.5, which makes 30.5 on top of the push.
  EXPECT_DOUBLE_EQ(fly->y, y0 + 110 + 1 + 2 + 3 + 3.5 * 7);
}

TEST_F(Roster, LargeMonstersEnterThenFallSlowly) {
  struct Fall {
    const char* type;
    double speed;
  };
  for (Fall c : {Fall{"pl_devil", 1}, Fall{"pl_crossbow", 1}, Fall{"pl_demon", 0.5}, Fall{"pl_dragon", 0.5}}) {
    SCOPED_TRACE(c.type);
    auto* m = make<roster_big>(c.type, 426, -80);
    m->ttt = 1000;
    run(24);
    // The distance fits a push that starts at 25 and shrinks by one a frame: 25 + 24 + ... + 2 =
    // 324, and the last 1 makes 325.
    EXPECT_DOUBLE_EQ(m->y, -80 + 324);
    EXPECT_EQ(m->vspeed(), 0);
    EXPECT_FALSE(m->entered());
    frame();
    EXPECT_TRUE(m->entered());
    EXPECT_EQ(m->vspeed(), c.speed);
    // The fall begins in the same frame that ends the entry, so the devil stands at -80 + 325 + 1
    // = 246.
    EXPECT_DOUBLE_EQ(m->y, -80 + 325 + c.speed);
    m->destroy();
  }
}

TEST_F(Roster, LargeMonstersNeverRiseAbove100OnceIn) {
  for (const char* type : {"pl_devil", "pl_crossbow", "pl_demon", "pl_dragon"}) {
    SCOPED_TRACE(type);
    // Starts so high that three frames of entry, 25 + 24 + 23 = 72 units, leave it far above the
    // ceiling line.
    auto* m = make<roster_big>(type, 426, -300);
    m->ttt = 1000;
    run(3);
    EXPECT_LT(m->y, 100);  // still entering: no ceiling yet
    run(22);
    ASSERT_TRUE(m->entered());
    m->y = 40;  // a knock-back far up
    frame();
    // The height is corrected before the motion, so the previous position shows exactly 100 for
    // each type, whatever its falling speed.
    EXPECT_DOUBLE_EQ(m->yprevious, 100);  // held at 100, then this frame's fall
    m->destroy();
  }
}

TEST_F(Roster, LargeMonstersBounceBetweenTheirBounds) {
  struct Bound {
    const char* type;
    double reach, inward;
  };
  for (Bound c : {Bound{"pl_devil", 280, 0}, Bound{"pl_demon", 280, 0}, Bound{"pl_dragon", 240, 0},
                  Bound{"pl_crossbow", 280, 3}}) {
    SCOPED_TRACE(c.type);
    // Placed 5 beyond the right bound and sent further outward. The entry is still running, so the
    // bounds are shown to hold from the first frame.
    auto* m = make<roster_big>(c.type, kRoomCentre + c.reach + 5, 400);
    m->ttt = 1000;
    m->set_hspeed(2);
    frame();
    // Put on the bound, then this frame's motion carries it inward.
    const double back = c.inward > 0 ? c.inward : 2;
    // The crossbow turns back at its own speed of 3, while the others reverse the 2 they had; the
    // dragon thus ends at 240 - 2 right of the centre.
    EXPECT_EQ(m->hspeed(), -back);
    EXPECT_DOUBLE_EQ(m->x, kRoomCentre + c.reach - back);
    // Beyond the bound but already moving inward: left alone.
    m->x = kRoomCentre - c.reach - 10;
    m->set_hspeed(1.5);
    frame();
    EXPECT_DOUBLE_EQ(m->x, kRoomCentre - c.reach - 10 + 1.5);
    m->destroy();
  }
}

// ---- attacks ----

TEST_F(Roster, FlyFiresAFixedFanWhateverThePlaneDoes) {
  // The plane stands well to the left, so an aimed fan would not be centred on 270, straight down.
  f.plane(150, 1000);
  auto* fly = make<pl_fly>("pl_fly", 426, 200, 30);
  fly->set_speed(0);
  fly->spd_max = 0;
  fly->start = 0;
  fly->ttt = 3;  // a longer first countdown fires later
  // The countdown goes 3, 2, 1, 0: nothing comes in two frames, and the fan leaves in the third.
  run(2);
  EXPECT_TRUE(shots.empty());
  frame();
  ASSERT_EQ(shots.size(), 3u);
  const double dirs[] = {255, 270, 285};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shots[i].type, "enemy_blt1");
    EXPECT_DOUBLE_EQ(shots[i].direction, dirs[i]);
    EXPECT_DOUBLE_EQ(shots[i].speed, 8 + 30.0 / 5);
    EXPECT_DOUBLE_EQ(shots[i].x, 426);
  }
  EXPECT_EQ(f.plays(snd::fly_shot), 1);
  EXPECT_EQ(fly->ttt, 120);
}

TEST_F(Roster, ReloadPeriodsAtLevel30) {
  struct Period {
    const char* type;
    const char* shot;
    int frames;
  };
  for (Period c : {Period{"pl_fly", "enemy_blt1", 120}, Period{"pl_devil", "enemy_blt2", 30},
                   Period{"pl_crossbow", "enemy_blt4", 30}, Period{"pl_demon", "enemy_blt3", 60},
                   Period{"pl_dragon", "enemy_blt1", 60}}) {
    SCOPED_TRACE(c.type);
    shots.clear();
    auto* m = make<roster_monster>(c.type, 426, 300, 30);
    // Held still for 300 frames, so that the monster does not fall out of the room before enough
    // shots are logged.
    m->set_speed(0);
    m->spd_max = 0;
    m->start = 1;
    run(300);
    const std::vector<int> at = fire_frames(c.shot);
    if (std::string(c.type) == "pl_dragon") {
      // Nine pairs every cycle, four frames apart.
      ASSERT_GE(at.size(), 18u);
      EXPECT_EQ(at[1] - at[0], 4);
      // A cycle has nine firing frames, at[0] to at[8], so at[9] opens the next cycle and lies one
      // full period later.
      EXPECT_EQ(at[9] - at[0], c.frames);
    } else {
      ASSERT_GE(at.size(), 3u);
      EXPECT_EQ(at[2] - at[1], c.frames);
      EXPECT_EQ(at[1] - at[0], c.frames);
    }
    // The monster goes before its shots are cleared, so it cannot add new ones to the next case.
    m->destroy();
    // Twice: an orb bursts into shots when it goes.
    for (int i = 0; i < 2; ++i) {
      f.world->each<enemy_blt_mother>([](enemy_blt_mother& b) { b.destroy(); });
      frame();
    }
  }
}

TEST_F(Roster, DevilShakesThenDropsABoltAndRecoils) {
  auto* devil = make<pl_devil>("pl_devil", 426, 400);
  devil->start = 1;
  devil->set_hspeed(0);
  frame();  // entered; now falling at 1
  devil->ttt = 12;
  std::vector<double> moves;
  for (int i = 0; i < 12; ++i) {
    const double before = devil->y;
    frame();
    moves.push_back(devil->y - before - 1);  // less the fall
  }
  // ttt 11 (no shake), then 10, 9, ... 1 alternating, then 0: +5 and the 30-unit jump.
  const std::vector<double> want = {0, 5, -5, 5, -5, 5, -5, 5, -5, 5, -5, 5 - 30};
  ASSERT_EQ(moves.size(), want.size());
  // The ten shakes cancel out in pairs, so what stays is the last frame's 5 - 30 = -25.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(moves[i], want[i]) << i;
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].type, "enemy_blt2");
  // The reload is 45 at level 0 against the 30 measured at level 30.
  EXPECT_EQ(devil->ttt, 45);
}

TEST_F(Roster, CrossbowAimsDrawsShootsAndHoldsItsHeight) {
  cha_pl* plane = f.plane(700, 1000);
  auto* bow = make<pl_crossbow>("pl_crossbow", 426, 300, 0);
  bow->start = 1;
  bow->ttt = 22;
  frame();  // entered, falling at 1; ttt 21
  // The aim is taken before the frame's motion, hence the angle from the previous position.
  EXPECT_DOUBLE_EQ(bow->image_angle, point_direction(bow->xprevious, bow->yprevious, plane->x, plane->y));
  EXPECT_EQ(bow->vspeed(), 1);
  frame();  // ttt 20: the bow is drawn
  EXPECT_EQ(bow->sprite, f.world->sprites().id_of("s_crossbow2"));
  EXPECT_EQ(bow->vspeed(), 0);
  EXPECT_EQ(f.plays(snd::crossbow_draw), 1);
  run(19);  // ttt 1
  EXPECT_TRUE(shots.empty());
  const double angle_before = bow->image_angle;
  frame();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].type, "enemy_blt4");
  // The bow still drifts sideways between the last aim and the shot, so the direction may differ
  // slightly from the angle read before.
  EXPECT_NEAR(shots[0].direction, angle_before, 1.0);
  EXPECT_DOUBLE_EQ(shots[0].direction, shots[0].angle);
  EXPECT_EQ(bow->sprite, f.world->sprites().id_of("s_crossbow1"));
  EXPECT_EQ(bow->ttt, 60);
  // It never falls again.
  run(40);
  EXPECT_EQ(bow->vspeed(), 0);
}

TEST_F(Roster, DemonStopsAtItsFirstShotAndReleasesAnOrb) {
  auto* demon = make<pl_demon>("pl_demon", 426, 300, 10);
  demon->start = 1;
  demon->ttt = 8;
  frame();  // entered; ttt 7
  EXPECT_EQ(demon->vspeed(), 0.5);
  frame();  // ttt 6: stops for good
  EXPECT_EQ(demon->vspeed(), 0);
  // The countdown stands at 6, so the sixth frame brings it to 0 and releases the orb.
  run(6);
  ASSERT_EQ(fire_frames("enemy_blt3").size(), 1u);
  EXPECT_EQ(demon->ttt, 80);
  run(30);
  EXPECT_EQ(demon->vspeed(), 0);
}

TEST_F(Roster, DragonFiresPairsFromItsSides) {
  auto* dragon = make<pl_dragon>("pl_dragon", 426, 300, 10);
  dragon->start = 1;
  dragon->set_hspeed(0);
  frame();
  dragon->ttt = 1;
  run(2);  // reload at 0 to 80, then 79
  EXPECT_EQ(dragon->ttt, 79);
  EXPECT_TRUE(shots.empty());
  run(79);  // down to 0: pairs at 36, 32, ... 4
  ASSERT_EQ(shots.size(), 18u);
  EXPECT_EQ(f.plays(snd::dragon_shot), 9);
  // Each pair is logged left shot first, so even entries come from the left side and lean to 265,
  // odd ones from the right to 275.
  for (size_t i = 0; i < shots.size(); i += 2) {
    EXPECT_DOUBLE_EQ(shots[i].direction, 265);
    EXPECT_DOUBLE_EQ(shots[i + 1].direction, 275);
    EXPECT_DOUBLE_EQ(shots[i + 1].x - shots[i].x, 110);
    EXPECT_DOUBLE_EQ(shots[i].speed, 13 + 2);
  }
}

TEST_F(Roster, BabyColumnBySpawnerSpeedAndLevel) {
  for (double L : {0.0, 1.0, 30.0}) {
    SCOPED_TRACE(L);
    released.clear();
    g.level = L;
    spawn(f.game, "trg_baby", 300, 0);
    f.frames(1);
    // Level 0 gives 6, level 1 already gives 7 because the sixth is rounded up, and level 30 gives
    // 11.
    const int n = 6 + static_cast<int>(std::ceil(L / 6));
    EXPECT_EQ(baby_column_size(L), n);
    std::vector<pl_baby*> babies = f.all<pl_baby>();
    ASSERT_EQ(static_cast<int>(babies.size()), n);
    ASSERT_EQ(released.size(), static_cast<size_t>(n) + 1);  // the spawner, then its babies
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(babies[static_cast<size_t>(i)]->x, 300);
      // The release log is read because the babies have moved by the end of the frame. Entry 0 is
      // the spawner, so baby i is entry i + 1, at -50, -115, -180 and so on.
      EXPECT_DOUBLE_EQ(released[static_cast<size_t>(i) + 1].second, -50 - 65.0 * i);
      // The spawner replaces the random speed of a lone baby, so the whole column moves alike: 8
      // at level 30.
      EXPECT_DOUBLE_EQ(babies[static_cast<size_t>(i)]->speed(), 5 + L / 10);
      EXPECT_DOUBLE_EQ(babies[static_cast<size_t>(i)]->spd_max, 5 + L / 10);
    }
    EXPECT_EQ(f.count_named("trg_baby"), 0);
    for (pl_baby* b : babies) b->destroy();
    f.frames(1);
  }
}

}  // namespace
