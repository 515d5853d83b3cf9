// The mothership: its specials by level and their alternation, the mine fan and how a
// mine triggers, blows up or is shot down, the escort fighters' homing, guns and end,
// the swept guns, and the boss drawn whole in each damage stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/mothership_boss.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/enemy_bullets.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "player/bullet_hits.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// Drives the mothership and its parts one frame at a time and checks what appears, where and in
// which frame. The fixture's spawn hook logs mines and fighters, its run loop logs enemy shots,
// and both stamp them with a frame count that restarts once the entry is over. A test enters a
// boss, writes its counters so that one behaviour falls in a known frame or never comes, then
// steps and compares. Tests that loop over cases mostly empty the world in between, after which
// pointers from the last case are dead. The last test plays the boss in a full scene instead.
struct MothershipShot {
  double x, y, direction, speed;
  int frame;
};

struct Mothership : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<std::pair<std::string, int>> parts;  // mines and fighters, with their frame
  std::vector<MothershipShot> shots;
  int frame_no = 0;
  // Highest shot id logged so far. Entering a new boss does not reset it, so a shot left over from
  // an earlier case is not logged twice; this relies on ids growing with each creation.
  InstanceId seen = 0;

  Mothership() {
    // The frame number is raised before the world steps, so a part made during a step is logged
    // under that step's own frame.
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "boss_5_bomb" || type == "boss_5_mini") parts.push_back({type, frame_no});
    };
    SoundSamples smp;
    // A tenth of a second of silence; the factor 2 is for the two stereo channels.
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::mothership_mine_alarm, snd::mothership_mine_blast, snd::escort_cannon,
                          snd::mothership_launch, snd::enemy_explosion})
      f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
  }

  // A mothership at L, run through its entry; frame 0 is the frame it came to rest.
  boss_5* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_5*>(spawn(f.game, "boss_5", kRoomCentre, -50));
    while (b->ttt3 > 0) f.steps(1);
    frame_no = 0;
    parts.clear();
    shots.clear();
    return b;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame_no;
      // The mark is taken before the pass because `seen` rises during it. Comparing with `seen`
      // itself would lose a shot visited after one with a higher id.
      const InstanceId mark = seen;
      f.steps(1);
      f.world->each<enemy_blt1>([&](enemy_blt1& s) {
        if (s.id() <= mark) return;
        // The previous position is logged, since by now the shot may have moved on from its
        // muzzle.
        shots.push_back({s.xprevious, s.yprevious, s.direction(), s.speed(), frame_no});
        seen = std::max(seen, s.id());
      });
    }
  }
  boss_5_bomb* mine(double x, double y) { return static_cast<boss_5_bomb*>(spawn(f.game, "boss_5_bomb", x, y)); }
  boss_5_mini* fighter(double x, double y, double heading) {
    return static_cast<boss_5_mini*>(spawn(f.game, "boss_5_mini", x, y, {{"agl", heading}}));
  }
  // Until the mine has fallen in and drifts armed.
  void settle(boss_5_bomb* m) {
    // The limit of 40 frames keeps a mine that never slows from hanging the test. The mine must
    // survive the loop, as it is read through a plain pointer.
    for (int i = 0; i < 40 && m->vspeed() > m->spd; ++i) f.steps(1);
  }
  void clear_all() {
    // Destroying objects can create new ones, such as explosion effects, so one pass is not
    // enough; the later passes take those.
    for (int i = 0; i < 3; ++i) {
      f.world->each<GameObject>([](GameObject& o) { o.destroy(); });
      f.steps(1);
    }
  }
};

// The expected periods are 300 less 3 per level, and the mines are 6 plus one for every 8 full
// levels: level 30 gives 210 frames and 6 + 3 = 9 mines.
TEST_F(Mothership, SpecialsAlternateMinesFirstOnTheirPeriodByLevel) {
  struct Case {
    double level, period;
    int mines;
  } cases[] = {{0, 300, 6}, {7, 279, 6}, {8, 276, 7}, {15, 255, 7}, {30, 210, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_5* b = enter(c.level);
    EXPECT_EQ(b->bomb_max + 1, c.mines);
    EXPECT_EQ(b->cd2, c.period);
    b->ttt2 = 0;
    // A cycle is one frame longer than cd2. At level 0 it is 301 frames, so the six mines fall in
    // frames 296 to 301 and both fighters come in frame 602.
    const int cycle = static_cast<int>(c.period) + 1;
    run(4 * cycle);
    // Mines in the last frames of each odd cycle, two fighters at the end of each even one.
    std::vector<std::pair<std::string, int>> want;
    for (int k = 1; k <= 4; ++k) {
      if (k % 2) {
        for (int i = c.mines - 1; i >= 0; --i) want.push_back({"boss_5_bomb", k * cycle - i});
      } else {
        want.push_back({"boss_5_mini", k * cycle});
        want.push_back({"boss_5_mini", k * cycle});
      }
    }
    EXPECT_EQ(parts, want);
    clear_all();
  }
}

TEST_F(Mothership, TheMineFanSpreadsRightToLeftShiftedTowardsTheCentre) {
  struct Case {
    double x;
    std::vector<double> speeds;  // from the first mine to the last
  } cases[] = {{kRoomCentre, {30, 20, 10, 0, -10, -20}},
               {kRoomCentre + 200, {20, 10, 0, -10, -20, -30}},
               {kRoomCentre - 200, {40, 30, 20, 10, 0, -10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    std::vector<double> got;
    // The mine number counts down, so the first mine out has the highest. Adding 0.0 turns a
    // negative zero into a plain one, which matters only to how a failure prints.
    for (double bomb = 5; bomb >= 0; --bomb) got.push_back(mothership_mine_speed(bomb, 5, c.x) + 0.0);
    EXPECT_EQ(got, c.speeds);
  }
  // In a drop from the centre the mines leave the bay and come to rest in that order.
  boss_5* b = enter(0);
  // With cd2 at 300 this is 269. The boss stands still from the next frame on, so the x written
  // after that frame holds until the drop.
  b->ttt2 = b->cd2 - 31;
  run(1);
  b->x = kRoomCentre;
  run(31);  // the drop takes the last six frames of the wind-up
  std::vector<boss_5_bomb*> mines = f.all<boss_5_bomb>();
  ASSERT_EQ(mines.size(), 6u);
  // Ids follow the order of creation, so sorting by them gives the order of the drop.
  std::sort(mines.begin(), mines.end(), [](auto* a, auto* z) { return a->id() < z->id(); });
  for (size_t i = 0; i + 1 < mines.size(); ++i) EXPECT_GT(mines[i]->x, mines[i + 1]->x);
  // The slide eases off by one a frame; the middle mine never moved.
  run(40);
  // The fastest mine starts at 30 and loses one a frame, so 40 frames stop them all.
  for (boss_5_bomb* m : mines) EXPECT_EQ(m->hspeed(), 0);
  EXPECT_DOUBLE_EQ(mines[3]->x, kRoomCentre);
}

TEST_F(Mothership, AMineSlidesBackOffAPlayfieldEdge) {
  // A counter this far below zero cannot reach a special during the test. The boss itself has to
  // stay, because mines go when it does.
  enter(0)->ttt2 = -100000;
  auto* m = static_cast<boss_5_bomb*>(spawn(f.game, "boss_5_bomb", g.edge_r - 20, 300, {{"hspeed", 40}}));
  ASSERT_NE(m, nullptr);
  double most = 0;
  for (int i = 0; i < 45; ++i) {
    f.steps(1);
    most = std::max(most, m->x);
  }
  EXPECT_LE(most, g.edge_r);
  EXPECT_LT(m->x, g.edge_r - 200);  // it went back the way it came
  EXPECT_EQ(m->hspeed(), 0);
}

TEST_F(Mothership, ATriggeredMineSwellsForOneFrameThenBlows) {
  enter(0)->ttt2 = -100000;
  boss_5_bomb* m = mine(426, 300);
  const InstanceId id = m->id();
  cha_pl* plane = f.plane(426, 1000);
  settle(m);
  EXPECT_EQ(m->ttt, -1);
  f.steps(3);
  EXPECT_EQ(m->ttt, -1);  // the plane is far off
  const int alarms = f.plays(snd::mothership_mine_alarm);
  plane->x = m->x;
  plane->y = m->y + 150;
  f.world->moved(plane);
  f.steps(1);
  EXPECT_EQ(m->ttt, 0);
  EXPECT_EQ(f.plays(snd::mothership_mine_alarm), alarms + 1);
  plane->y = 1100;  // out of the blast, so it can run its course
  f.world->moved(plane);
  std::vector<double> scales;
  int frames = 0;
  while (f.world->exists(id) && frames < 40) {
    f.steps(1);
    ++frames;
    // The mine may be gone after the step, so its id is checked before the pointer is read.
    if (f.world->exists(id)) scales.push_back(m->image_xscale);
  }
  EXPECT_EQ(frames, 21);
  ASSERT_EQ(scales.size(), 20u);
  // Exactly one full swell, and it is the last size seen: the mine is at 8 in frame 20 and gone in
  // frame 21.
  EXPECT_EQ(std::count(scales.begin(), scales.end(), 8.0), 1);
  EXPECT_EQ(scales.back(), 8);
  EXPECT_GE(g.shake, 15);
  EXPECT_EQ(f.plays(snd::mothership_mine_blast), 1);
}

TEST_F(Mothership, ABlownMineHurtsAPlaneInsideItsBlastOnly) {
  struct Case {
    double distance;
    bool hurt;
  } cases[] = {{150, true}, {260, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    enter(0)->ttt2 = -100000;
    boss_5_bomb* m = mine(426, 300);
    settle(m);
    cha_pl* plane = f.plane(426, m->y + c.distance);
    plane->hp = 5;
    // Sets by hand what the trigger would, so a plane beyond the trigger distance can be tested
    // too.
    m->ttt = 0;  // triggered; the plane need not have come near
    m->image_speed = 0.5;
    const InstanceId id = m->id();
    // The swell comes in the 20th frame after the trigger, so 19 frames end just before it and the
    // next three cover the blast and the mine's end.
    for (int i = 0; i < 19; ++i) f.steps(1);
    EXPECT_EQ(plane->hp, 5);  // nothing before the swell
    f.steps(3);
    EXPECT_FALSE(f.world->exists(id));
    EXPECT_EQ(plane->hp, c.hurt ? 4 : 5);
    clear_all();
  }
}

TEST_F(Mothership, AMineShotDownNeverSwellsAndGivesNothing) {
  enter(0)->ttt2 = -100000;
  for (bool triggered : {false, true}) {
    SCOPED_TRACE(triggered);
    boss_5_bomb* m = mine(426, 300);
    settle(m);
    if (triggered) m->ttt = 0;
    f.steps(5);
    const double score = g.score;
    const int flashes = f.count<ptc_exp_self>();
    EXPECT_LE(m->image_xscale, 1);
    // The damage equals the hit points left, so this one hit is just enough.
    EXPECT_TRUE(hit_monster(*m, HitRule::A, m->hp, 0));
    f.steps(1);
    EXPECT_GT(f.count<ptc_exp_self>(), flashes);  // its destruction still shows
    EXPECT_EQ(g.score, score);
    EXPECT_EQ(g.combo, 0);
    EXPECT_EQ(f.count<coin>() + f.count<coin1>() + f.count<coin2>(), 0);
    EXPECT_EQ(f.plays(snd::mothership_mine_blast), 0);
  }
}

TEST_F(Mothership, APlaneThatTouchesAMineDestroysItInAnyState) {
  for (int state = 0; state < 3; ++state) {
    SCOPED_TRACE(state);
    enter(0)->ttt2 = -100000;
    boss_5_bomb* m = mine(426, 300);
    if (state == 0) {
      m->set_vspeed(25);  // still falling in, half grown
      f.steps(1);
    }
    if (state > 0) settle(m);
    // Part of the way through its fuse, well short of the swell.
    if (state == 2) m->ttt = 5;
    cha_pl* plane = f.plane(m->x, m->y);
    plane->hp = 5;
    const InstanceId id = m->id();
    f.steps(1);
    EXPECT_FALSE(f.world->exists(id));
    EXPECT_EQ(plane->hp, 4);
    clear_all();
  }
}

TEST_F(Mothership, FightersHomeOnThePlaneAndGatherAtTheCentreWithoutIt) {
  boss_5* b = enter(0);
  b->ttt2 = -100000;
  // Heading right with the plane below: it turns clockwise, 3 degrees a frame.
  cha_pl* plane = f.plane(426, 1000);
  plane->hp = 1e9;
  boss_5_mini* m = fighter(300, 300, 0);
  f.steps(1);
  // Angles grow anticlockwise, so a clockwise turn from 0 goes negative.
  EXPECT_DOUBLE_EQ(m->agl, -3);
  EXPECT_DOUBLE_EQ(m->image_angle, -3);
  f.steps(1);
  EXPECT_DOUBLE_EQ(m->agl, -6);
  plane->destroy();
  f.steps(1);
  std::vector<boss_5_mini*> fs{m, fighter(g.edge_l + 10, 50, 90), fighter(g.edge_r - 10, 1000, 180)};
  for (int i = 0; i < 300; ++i) {
    f.steps(1);
    for (boss_5_mini* k : fs) EXPECT_LE(k->speed(), k->spd_max + 1e-9);
  }
  for (boss_5_mini* k : fs) {
    EXPECT_LT(point_distance(k->x, k->y, kRoomCentre, kRoomHeight / 2), 200);
    EXPECT_TRUE(f.world->exists(k->id()));  // off screen or not, it never leaves
  }
}

TEST_F(Mothership, AFighterFiresTwoShotsEveryHundredAndTwentyFrames) {
  struct Case {
    double level, speed;
  } cases[] = {{0, 20}, {30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    enter(c.level)->ttt2 = -100000;
    boss_5_mini* m = fighter(426, 400, 270);
    // Starting at 12 brings the first shot in frame 2 and the second five frames later; the pair
    // repeats at 122 and 242. The exact list also shows that the boss's own guns stay silent while
    // ttt2 is far below zero.
    m->ttt = 12;
    run(250);
    std::vector<int> frames;
    for (const MothershipShot& s : shots) {
      frames.push_back(s.frame);
      EXPECT_NEAR(s.speed, c.speed, 1e-9);
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 7, 122, 127, 242, 247}));
    clear_all();
    shots.clear();
  }
}

TEST_F(Mothership, FightersAndMinesGoWithTheirBossOrABlast) {
  boss_5* b = enter(0);
  b->ttt2 = -100000;
  boss_5_mini* m = fighter(426, 500, 270);
  m->hp = 1e6;  // a blast takes it whatever its hit points
  auto* boom = static_cast<ptc_boom*>(spawn(f.game, "ptc_boom", 426, 500));
  boom->atp = 1;
  const InstanceId blasted = m->id();
  f.steps(2);
  EXPECT_FALSE(f.world->exists(blasted));
  f.steps(10);
  fighter(200, 200, 0);
  mine(426, 700);
  f.steps(3);
  EXPECT_EQ(f.count<boss_5_mini>(), 1);
  EXPECT_EQ(f.count<boss_5_bomb>(), 1);
  b->destroy();
  // One frame is enough for the parts to follow their boss.
  f.steps(1);
  EXPECT_EQ(f.count<boss_5_mini>(), 0);
  EXPECT_EQ(f.count<boss_5_bomb>(), 0);
}

TEST_F(Mothership, TheGunsFireSweptPairsOnTheirCycleByLevel) {
  struct Case {
    double level;
    int pairs;
  } cases[] = {{0, 6}, {15, 7}, {30, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_5* b = enter(c.level);
    // From 41 the counter gets to about 101 in 60 frames. Even at level 30, where cd2 is 210, that
    // is well before the boss stops for a special, so nothing cuts the burst short.
    b->ttt2 = 41;
    b->ttt1 = 0;
    run(60);
    ASSERT_EQ(shots.size(), static_cast<size_t>(2 * c.pairs));
    // Shots come two to a frame, left gun first, so neighbours in the list form a pair.
    for (size_t i = 0; i < shots.size(); i += 2) {
      EXPECT_EQ(shots[i].frame, shots[i + 1].frame);
      EXPECT_NEAR(shots[i + 1].x - shots[i].x, 166, 1e-6);
      EXPECT_NEAR(shots[i + 1].direction - shots[i].direction, 20, 1e-6);
      EXPECT_NEAR(shots[i].speed, 11 + c.level / 5, 1e-9);
    }
    EXPECT_EQ(shots.back().frame, 60);
    clear_all();
    shots.clear();
  }
  // The sweep swings about 31 degrees either way, a degree a frame.
  boss_5* b = enter(0);
  b->ttt2 = -100000;
  double lo = 0, hi = 0;
  // From one end of the sweep to the other is 62 frames, a full swing 124, so 200 frames reach
  // both ends wherever it starts.
  for (int i = 0; i < 200; ++i) {
    run(1);
    lo = std::min(lo, b->dir);
    hi = std::max(hi, b->dir);
  }
  EXPECT_EQ(lo, -31);
  EXPECT_EQ(hi, 31);
}

TEST_F(Mothership, ItStrafesFastWithinItsBoundsAndHoldsStillForASpecial) {
  boss_5* b = enter(0);
  b->ttt2 = -100000;
  double step_max = 0, prev = b->x;
  bool turned = false;
  for (int i = 0; i < 400; ++i) {
    run(1);
    // Only steps that start and end more than one step of 3 from the bound at 200 are measured, so
    // a turn cannot distort the speed.
    const bool inside = std::abs(b->x - kRoomCentre) < 197 && std::abs(prev - kRoomCentre) < 197;
    if (inside) step_max = std::max(step_max, std::abs(b->x - prev));
    turned |= !inside;
    prev = b->x;
    EXPECT_LE(std::abs(b->x - kRoomCentre), 200 + 3);
  }
  EXPECT_TRUE(turned);
  EXPECT_NEAR(step_max, 3, 1e-9);
  b->ttt2 = b->cd2 - 31;
  run(1);
  const double held = b->x;
  run(31);
  EXPECT_EQ(b->x, held);
  EXPECT_EQ(b->spd, 0);
}

// ---- the boss in a run, drawn by the real renderer ----

struct MothershipScene : SceneFixture {
  boss_5* start() {
    if (!any_exists(*f.world, NamedType("ptc_bg"))) add_background();
    f.world->start_room(room_game);
    run(2);
    // Without this object only the boss under test is on the stage.
    destroy_all(*f.world, NamedType("trg_game"));
    if (cha_pl* plane = f.world->first<cha_pl>()) plane->hp = 1e9;
    f.game.gs.level = 20;
    auto* b = static_cast<boss_5*>(spawn(f.game, "boss_5", kRoomCentre, -50));
    run(40);
    return b;
  }
};

TEST_F(MothershipScene, TheMothershipInEachStage) {
  boss_5* b = start();
  ASSERT_NE(b, nullptr);
  const InstanceId id = b->id();
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(id));
    b->hp = b->hp_max * (stage == 0 ? 1.0 : stage == 1 ? 0.6 : 0.25);
    b->image_index = stage;
    b->ttt1 = 20;
    // At 25 short of cd2 the special comes after 26 frames, which leaves 19 of the 45 for its
    // parts to move into view.
    b->ttt2 = stage == 0 ? 60 : b->cd2 - 25;  // the guns, then a mine drop, then fighters
    // Mode 1 selects the fighters, whichever special would have been next.
    if (stage == 2) b->mode = 1;
    run(stage == 0 ? 30 : 45);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("mothership_stage" + std::to_string(stage)), 5000) << stage;
  }
  EXPECT_GT(f.world->count<boss_5_bomb>(), 0);
  EXPECT_GT(f.world->count<boss_5_mini>(), 0);
}

}  // namespace
