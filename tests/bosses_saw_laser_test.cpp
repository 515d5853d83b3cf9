// The saw boss and the laser boss: their entries, firing cycles and part timings by
// level, the saw's bounces, the lasers and the walls of blocks with their cannons,
// parts going with their boss, and both bosses drawn in each damage stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/laser_boss.h"
#include "bosses/saw_boss.h"
#include "core/game_state.h"
#include "core/spawn.h"
#include "enemies/enemy_bullets.h"
#include "engine/numbers.h"
#include "player/bullet_hits.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "core/rooms.h"
#include "engine/named_type.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// The same angle, give or take a rounding.
bool same_angle(double a, double b) {
  const double d = wrap_angle(a - b);
  return d < 1e-6 || d > 360 - 1e-6;
}

struct BossFixture : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  InstanceId seen = 0;

  BossFixture() {
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::saw_boss_shot, snd::saw_wind_up, snd::saw_throw, snd::saw_bounce, snd::saw_catch,
                          snd::laser_charge, snd::laser_blast, snd::laser_cannon, snd::laser_triple})
      f.sounds.add(n, smp);
    SoundSamples loop;
    loop.stereo.assign(static_cast<size_t>(1.0 * loop.rate) * 2, 0);
    f.sounds.add(snd::saw_boss_loop, loop);
    f.sounds.load_into(f.audio);
  }
  // The enemy shots made since the last call.
  std::vector<enemy_blt1*> new_shots() {
    std::vector<enemy_blt1*> out;
    const InstanceId mark = seen;
    f.world->each<enemy_blt1>([&](enemy_blt1& s) {
      if (s.id() <= mark) return;
      out.push_back(&s);
      seen = std::max(seen, s.id());
    });
    return out;
  }
};

// ---- the saw boss ----

struct SawBoss : BossFixture {
  boss_3* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_3*>(spawn(f.game, "boss_3", 426, -50));
    while (b->ttt < 0) f.steps(1);
    new_shots();
    return b;
  }
};

TEST_F(SawBoss, PushesInThenCirclesInPlace) {
  g.level = 0;
  auto* b = static_cast<boss_3*>(spawn(f.game, "boss_3", 426, -50));
  EXPECT_EQ(b->hp, 200);
  EXPECT_EQ(b->block, 1);
  EXPECT_EQ(b->image_xscale, 5);
  EXPECT_EQ(f.count<boss_3_saw>(), 1);
  f.steps(14);
  EXPECT_NEAR(b->y, -50 + 329, 1e-6);
  EXPECT_NEAR(b->ttt, -1, 1e-9);
  EXPECT_NEAR(b->speed(), 4, 1e-9);
  // A round takes 72 frames and stays within a circle of about 46 units.
  const double x0 = b->x, y0 = b->y;
  double far = 0;
  for (int i = 0; i < 72; ++i) {
    f.steps(1);
    far = std::max(far, std::hypot(b->x - x0, b->y - y0));
  }
  EXPECT_NEAR(b->x, x0, 1e-6);
  EXPECT_NEAR(b->y, y0, 1e-6);
  EXPECT_NEAR(far, 2 * 45.8, 1);
}

TEST_F(SawBoss, EachCycleEndsWithElevenCrossesByLevel) {
  struct Case {
    double level;
    int cycle;
    double hp, shot_speed;
  } cases[] = {{0, 90, 200, 11}, {15, 75, 400, 14}, {30, 60, 600, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_3* b = enter(c.level);
    EXPECT_NEAR(b->hp_max, c.hp, 1e-9);
    const double sense = b->dir;
    std::vector<int> volley_frames;
    for (int k = 1; k <= 2 * c.cycle; ++k) {
      f.steps(1);
      const auto shots = new_shots();
      if (shots.empty()) continue;
      EXPECT_EQ(shots.size(), 4u) << k;
      for (const enemy_blt1* s : shots) EXPECT_NEAR(s->speed(), c.shot_speed, 1e-9);
      volley_frames.push_back(k);
    }
    ASSERT_EQ(volley_frames.size(), 22u);
    // The volleys fall in the last 44 frames of each cycle, 4 frames apart.
    EXPECT_GT(volley_frames.front(), c.cycle - 44);
    EXPECT_LE(volley_frames[10], c.cycle);
    EXPECT_GT(volley_frames[11], c.cycle + c.cycle - 44);
    for (size_t i = 1; i < 11; ++i) EXPECT_EQ(volley_frames[i] - volley_frames[i - 1], 4);
    EXPECT_EQ(b->dir, sense);  // reversed after each of the two cycles
    b->destroy();
    f.steps(2);
  }
}

TEST_F(SawBoss, ShotPointsTurnAgainstThePicture) {
  boss_3* b = enter(0);
  b->dir = 1;
  double last_offset = 0;
  int volleys = 0;
  for (int k = 1; k <= 90; ++k) {
    const double bx = b->x, by = b->y;
    f.steps(1);
    const auto shots = new_shots();
    if (shots.empty()) continue;
    ++volleys;
    const double a = b->image_angle;
    for (const enemy_blt1* s : shots) {
      // Each shot flies along one of the picture's four angles and leaves 30 units out,
      // at 90 degrees minus that angle.
      const double phi = s->direction();
      EXPECT_TRUE(same_angle(phi - a, 0) || same_angle(phi - a, 90) || same_angle(phi - a, 180) ||
                  same_angle(phi - a, 270))
          << phi << " " << a;
      const double ox = s->xprevious - bx, oy = s->yprevious - by;
      EXPECT_NEAR(std::hypot(ox, oy), 30, 1e-6);
      EXPECT_TRUE(same_angle(point_direction(0, 0, ox, oy), 90 - phi)) << phi;
      if (approx_eq(wrap_angle(phi - a), 0)) {
        const double offset = point_direction(0, 0, ox, oy);
        // The picture turned 12 degrees one way since the last volley; the points 12 the other.
        if (volleys > 1) { EXPECT_NEAR(wrap_angle(offset - last_offset), 360 - 12, 1e-6); }
        last_offset = offset;
      }
    }
  }
  EXPECT_EQ(volleys, 11);
}

TEST_F(SawBoss, TheSawIsHeldThrownAndRecalledByLevel) {
  struct Case {
    double level;
    int hold;  // the frame of the throw; it flies 240 frames and returns in 60
  } cases[] = {{0, 300}, {30, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.level = c.level;
    cha_pl* plane = f.plane(426, 900);
    auto* b = static_cast<boss_3*>(spawn(f.game, "boss_3", 426, -50));
    boss_3_saw* saw = f.world->first<boss_3_saw>();
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(saw->hp, 1e9);
    EXPECT_EQ(saw->block, 1);
    int thrown = 0, recalled = 0, caught = 0;
    const int wind0 = f.plays(snd::saw_wind_up), throw0 = f.plays(snd::saw_throw), catch0 = f.plays(snd::saw_catch);
    for (int k = 1; k <= c.hold + 300 && !caught; ++k) {
      f.steps(1);
      // It sits on the boss, a frame's drift behind at most.
      if (k < c.hold) { EXPECT_LE(std::hypot(saw->x - b->x, saw->y - b->y), 4 + 1e-9) << k; }
      if (k == c.hold - 60) { EXPECT_EQ(f.plays(snd::saw_wind_up), wind0); }
      if (k == c.hold - 59) {
        EXPECT_EQ(f.plays(snd::saw_wind_up), wind0 + 1);
        EXPECT_TRUE(f.playing(snd::saw_boss_loop));
      }
      if (!thrown && saw->speed() > 0) {
        thrown = k;
        EXPECT_NEAR(saw->speed(), 20 + c.level / 2, 1e-9);
        EXPECT_NEAR(saw->dir, 30, 0.5);  // spun up again for the flight
        EXPECT_EQ(f.plays(snd::saw_throw), throw0 + 1);
      }
      if (thrown && !recalled && approx_eq(saw->speed(), 15)) recalled = k;
      if (recalled && saw->speed() == 0) caught = k;
    }
    EXPECT_EQ(thrown, c.hold);
    EXPECT_EQ(recalled - thrown, 241);
    EXPECT_EQ(caught - recalled, 59);
    EXPECT_EQ(f.plays(snd::saw_catch), catch0 + 1);
    EXPECT_FALSE(f.playing(snd::saw_boss_loop));
    // The next hold starts on the boss.
    f.steps(1);
    EXPECT_LE(std::hypot(saw->x - b->x, saw->y - b->y), 4 + 1e-9);
    // The shots may have brought the plane down (and freed it) on the way.
    if (f.world->holds_alive(b)) b->destroy();
    if (f.world->holds_alive(plane)) plane->destroy();
    f.steps(2);
  }
}

TEST_F(SawBoss, TheSawBouncesOffTheEdges) {
  struct Case {
    const char* where;
    double x, y, heading, after;
  } cases[] = {
      {"right edge", 760, 500, 30, 150},
      {"left edge", 90, 500, 200, 340},
      {"top", 400, -10, 60, 300},
      {"bottom", 400, 1150, 300, 60},
      {"corner", 760, -10, 45, 225},
      // Past an edge but already heading back in: no second turn.
      {"heading back in", 760, 500, 150, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    g.level = 0;
    auto* b = static_cast<boss_3*>(spawn(f.game, "boss_3", 426, -50));
    boss_3_saw* saw = f.world->first<boss_3_saw>();
    saw->ttt = saw->cd - 200;  // in flight
    saw->x = c.x;
    saw->y = c.y;
    saw->motion_set(c.heading, 20);
    const int before = f.plays(snd::saw_bounce);
    f.steps(1);
    EXPECT_TRUE(same_angle(saw->direction(), c.after)) << saw->direction();
    EXPECT_EQ(f.plays(snd::saw_bounce) - before, c.heading == c.after ? 0 : 1);
    b->destroy();
    f.steps(2);
  }
}

TEST_F(SawBoss, TheSawGoesWithItsBossAndStopsItsWhirr) {
  boss_3* b = enter(0);
  cha_pl* plane = f.plane(426, 900);
  plane->shield = 1000;  // the boss's crosses must not bring it down while the saw is held
  boss_3_saw* saw = f.world->first<boss_3_saw>();
  while (!(saw->speed() > 0)) f.steps(1);
  EXPECT_TRUE(f.playing(snd::saw_boss_loop));
  // Bullets and the plane leave it be.
  EXPECT_FALSE(hit_monster(*saw, HitRule::A, 5, 3));
  plane->x = saw->x;
  plane->y = saw->y;
  f.steps(2);
  ASSERT_EQ(f.count<boss_3_saw>(), 1);
  b->destroy();
  f.steps(1);
  EXPECT_EQ(f.count<boss_3_saw>(), 0);
  EXPECT_FALSE(f.playing(snd::saw_boss_loop));
}

TEST_F(SawBoss, WithoutAPlaneTheSawStillFlies) {
  g.level = 10;
  spawn(f.game, "boss_3", 426, -50);
  boss_3_saw* saw = f.world->first<boss_3_saw>();
  saw->ttt = saw->cd - 301;
  f.steps(1);
  EXPECT_NEAR(saw->speed(), 25, 1e-9);
}

// ---- the laser boss ----

struct LaserBoss : BossFixture {
  std::vector<int> wall_frames;  // frames (from creation) in which blocks were sent
  int frame_no = 0;

  LaserBoss() {
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "boss_4_block" && (wall_frames.empty() || wall_frames.back() != frame_no))
        wall_frames.push_back(frame_no);
    };
  }
  boss_4* make(double level) {
    g.level = level;
    frame_no = 0;
    wall_frames.clear();
    return static_cast<boss_4*>(spawn(f.game, "boss_4", 426, -50));
  }
  boss_4* enter(double level) {
    boss_4* b = make(level);
    while (b->ttt3 > 0) frame();
    return b;
  }
  void frame() {
    ++frame_no;
    f.steps(1);
  }
  // No walls from now on, and none left.
  void quiet(boss_4* b) {
    b->ttt2 = -100000;
    f.world->each<boss_4_block>([](boss_4_block& k) { k.destroy(); });
    f.world->each<boss_4_cannon>([](boss_4_cannon& k) { k.destroy(); });
    f.steps(1);
    new_shots();
  }
  void clear(boss_4* b) {
    b->destroy();
    f.world->each<boss_4_block>([](boss_4_block& k) { k.destroy(); });
    f.world->each<boss_4_cannon>([](boss_4_cannon& k) { k.destroy(); });
    f.world->each<boss_4_lt>([](boss_4_lt& k) { k.destroy(); });
    f.steps(2);
    new_shots();
  }
  // A cannon of one kind on its own, in view and facing `angle`.
  boss_4_cannon* cannon(int kind, double angle, double x = 426, double y = 300) {
    auto* c = static_cast<boss_4_cannon*>(spawn(f.game, "boss_4_cannon", x, y));
    c->image_index = kind;
    c->image_angle = angle;
    c->ttt = 0;
    return c;
  }
};

TEST_F(LaserBoss, DropsInWithoutHoverAndSendsWallsFromTheStart) {
  struct Case {
    double level;
    int period;
  } cases[] = {{0, 200}, {30, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_4* b = make(c.level);
    EXPECT_NEAR(b->hp, 500 * (1 + c.level / 15), 1e-9);
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_NEAR(b->y, -50 + 210, 1e-6);
    EXPECT_EQ(b->ttt3, 0);
    frame();
    const double rest = b->y;
    for (int i = 0; i < 2 * c.period; ++i) frame();
    EXPECT_NEAR(b->y, rest, 1e-9);  // no bob
    EXPECT_EQ(wall_frames, (std::vector<int>{1, 1 + c.period, 1 + 2 * c.period}));
    clear(b);
  }
}

TEST_F(LaserBoss, WallsStandOnTheEdgesOrTheCentreWithCannonsFacingIn) {
  EXPECT_EQ(wall_cannon_angle(426), 270);
  EXPECT_EQ(wall_cannon_angle(g.edge_l), 0);
  EXPECT_EQ(wall_cannon_angle(g.edge_r), 180);
  boss_4* b = make(0);
  int pairs = 0, singles = 0;
  for (int wall = 0; wall < 12; ++wall) {
    std::vector<boss_4_block*> blocks;
    f.world->each<boss_4_block>([&](boss_4_block& k) { blocks.push_back(&k); });
    std::vector<boss_4_cannon*> guns;
    f.world->each<boss_4_cannon>([&](boss_4_cannon& k) { guns.push_back(&k); });
    if (wall == 0) {
      frame();  // the first wall comes in the first frame
      continue;
    }
    ASSERT_EQ(blocks.size(), guns.size());
    ASSERT_TRUE(blocks.size() == 1 || blocks.size() == 2);
    (blocks.size() == 2 ? pairs : singles) += 1;
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i]->block, 1);
      EXPECT_EQ(blocks[i]->sc, 0);
      EXPECT_NEAR(guns[i]->x, blocks[i]->x, 1e-9);
      EXPECT_NEAR(guns[i]->y, blocks[i]->y, 1e-9);
      EXPECT_EQ(guns[i]->image_angle, wall_cannon_angle(blocks[i]->x));
      if (blocks.size() == 2) EXPECT_TRUE(blocks[i]->x == g.edge_l || blocks[i]->x == g.edge_r);
      else EXPECT_EQ(blocks[i]->x, 426);
    }
    // Clear this wall and wait for the next.
    for (auto* k : blocks) k->destroy();
    for (auto* k : guns) k->destroy();
    b->ttt2 = b->cd2 - 1;
    frame();
  }
  EXPECT_GT(pairs, 0);
}

TEST_F(LaserBoss, BlocksFallOutAndResetTheCombo) {
  boss_4* b = enter(0);
  b->ttt2 = -100000;  // no more walls
  g.combo = 40;
  auto* block = f.world->first<boss_4_block>();
  ASSERT_NE(block, nullptr);
  const InstanceId id = block->id();
  EXPECT_FALSE(hit_monster(*block, HitRule::A, 5, 3));
  int frames = 0;
  while (f.world->exists(id) && frames < 1000) {
    frame();
    ++frames;
  }
  EXPECT_EQ(g.combo, 0);
  EXPECT_EQ(f.count<boss_4_cannon>(), 0);  // its cannons went out a little earlier
}

TEST_F(LaserBoss, ChargesStandingStillAndItsBeamsStayPut) {
  boss_4* b = enter(10);
  cha_pl* plane = f.plane(426, 1000);
  plane->shield = 1e9;
  b->ttt = 0;
  std::vector<double> xs;
  std::vector<int> fired;
  std::vector<double> beam_x;  // where the beams stand, off the boss's firing position
  int charge_frame = 0;
  const int charge0 = f.plays(snd::laser_charge);
  for (int k = 1; k <= static_cast<int>(b->cd) + 30; ++k) {
    const int before = f.count<boss_4_lt>();
    frame();
    xs.push_back(b->x);
    if (!charge_frame && f.plays(snd::laser_charge) > charge0) charge_frame = k;
    if (f.count<boss_4_lt>() > before) fired.push_back(k);
    if (k == static_cast<int>(b->cd) - 20)
      f.world->each<boss_4_lt>([&](boss_4_lt& l) { beam_x.push_back(l.x - xs[static_cast<size_t>(b->cd - 51)]); });
  }
  const int cd = static_cast<int>(b->cd);
  EXPECT_EQ(charge_frame, cd - 70);
  ASSERT_EQ(fired, (std::vector<int>{cd - 50}));
  // Still from the charge until the cycle ends, drifting again after.
  for (int k = cd - 70; k <= cd + 1; ++k) EXPECT_EQ(xs[static_cast<size_t>(k - 1)], xs[static_cast<size_t>(k - 2)]) << k;
  EXPECT_NE(xs.back(), xs[static_cast<size_t>(cd)]);
  ASSERT_EQ(beam_x.size(), 2u);
  EXPECT_NEAR(std::abs(beam_x[0]), 85, 1e-9);
  EXPECT_NEAR(beam_x[0] + beam_x[1], 0, 1e-9);
  clear(b);
}

TEST_F(LaserBoss, ABeamWarnsBurnsAndFades) {
  boss_4* b = enter(0);
  quiet(b);
  cha_pl* plane = f.plane(500, 900);
  plane->hp = 5;
  auto* beam = static_cast<boss_4_lt*>(spawn(f.game, "boss_4_lt", 500, 300));
  const InstanceId id = beam->id(), glow = beam->glow;
  ASSERT_TRUE(f.world->exists(glow));
  const int blast0 = f.plays(snd::laser_blast);
  int lit = 0, glow_gone = 0, gone = 0;
  for (int k = 1; k <= 60 && !gone; ++k) {
    frame();
    if (!f.world->exists(id)) {
      gone = k;
      break;
    }
    if (!lit && beam->image_yscale == 1000) {
      lit = k;
      EXPECT_EQ(g.shake, 31);
      EXPECT_EQ(f.plays(snd::laser_blast), blast0 + 1);
      EXPECT_EQ(plane->hp, 5);  // nothing but the glow until now
    }
    if (!glow_gone && !f.world->exists(glow)) glow_gone = k;
  }
  // 14 frames of warning, 31 of beam, 5 of fade.
  EXPECT_EQ(lit, 15);
  EXPECT_EQ(glow_gone - lit, 31);
  EXPECT_EQ(gone - glow_gone, 5);
  EXPECT_LT(plane->hp, 5);  // the beam reached the plane 600 units below the muzzle
  clear(b);
}

TEST_F(LaserBoss, ItsDeathStartsTheBeamsFading) {
  boss_4* b = enter(0);
  auto* beam = static_cast<boss_4_lt*>(spawn(f.game, "boss_4_lt", 500, 300));
  const InstanceId id = beam->id();
  for (int i = 0; i < 20; ++i) frame();
  ASSERT_LT(beam->ttt, 15);
  b->destroy();
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_FALSE(f.world->exists(id));
}

TEST_F(LaserBoss, CannonsFireByKindAndLevel) {
  struct Case {
    double level;
    int kind, period, volleys, per_volley;
    double speed;
  } cases[] = {{0, 0, 135, 5, 1, 5}, {30, 0, 135, 7, 1, 8}, {0, 1, 105, 2, 3, 10}, {30, 1, 105, 5, 3, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " kind " << c.kind);
    boss_4* b = enter(c.level);
    quiet(b);
    boss_4_cannon* gun = cannon(c.kind, 0);
    gun->set_vspeed(0);
    int volleys = 0;
    for (int k = 0; k < c.period; ++k) {
      frame();
      const auto shots = new_shots();
      if (shots.empty()) continue;
      ++volleys;
      EXPECT_EQ(static_cast<int>(shots.size()), c.per_volley);
      for (const enemy_blt1* s : shots) {
        EXPECT_NEAR(s->speed(), c.speed, 1e-9);
        EXPECT_NEAR(s->xprevious, gun->x + 68, 1e-6);
      }
    }
    EXPECT_EQ(volleys, c.volleys);
    EXPECT_EQ(gun->ttt, 0);
    gun->destroy();
    clear(b);
  }
}

TEST_F(LaserBoss, TripleCannonsFireFromThreeBarrelsAlongTheirFacing) {
  struct Case {
    double angle;
    double dx[3], dy[3];
  } cases[] = {{0, {68, 68, 68}, {-40, 0, 40}}, {180, {-68, -68, -68}, {-40, 0, 40}}, {270, {-40, 0, 40}, {68, 68, 68}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    boss_4* b = enter(0);
    quiet(b);
    boss_4_cannon* gun = cannon(1, c.angle);
    gun->set_vspeed(0);
    gun->ttt = 99;
    frame();
    auto shots = new_shots();
    ASSERT_EQ(shots.size(), 3u);
    std::sort(shots.begin(), shots.end(), [](const enemy_blt1* p, const enemy_blt1* q) {
      return p->xprevious + p->yprevious < q->xprevious + q->yprevious;
    });
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(shots[static_cast<size_t>(i)]->xprevious - gun->x, c.dx[i], 1e-6);
      EXPECT_NEAR(shots[static_cast<size_t>(i)]->yprevious - gun->y, c.dy[i], 1e-6);
      EXPECT_TRUE(same_angle(shots[static_cast<size_t>(i)]->direction(), c.angle));
    }
    gun->destroy();
    clear(b);
  }
}

TEST_F(LaserBoss, AnAimingCannonTurnsTowardsThePlaneWithoutOvershoot) {
  boss_4* b = enter(0);
  quiet(b);
  cha_pl* plane = f.plane(426, 900);
  plane->shield = 1e9;
  boss_4_cannon* gun = cannon(0, 0, 426, 300);
  gun->set_vspeed(0);
  gun->y = -100;  // above the screen it still turns, but does not fire
  for (int i = 0; i < 200; ++i) {
    const double before = gun->image_angle;
    frame();
    EXPECT_NEAR(std::abs(gun->image_angle - before), 0.7, 1e-9);
    EXPECT_EQ(gun->ttt, 0);
  }
  // Straight down at the plane, give or take one turn.
  const double want = point_direction(gun->x, gun->y, plane->x, plane->y);
  const double off = wrap_angle(gun->image_angle - want);
  EXPECT_LE(std::min(off, 360 - off), 0.7 + 1e-9);
  gun->destroy();
  clear(b);
}

TEST_F(LaserBoss, WithoutTheirBossCannonsOnlyFall) {
  boss_4* b = enter(0);
  quiet(b);
  cha_pl* plane = f.plane(200, 900);
  plane->shield = 1e9;
  boss_4_cannon* gun = cannon(0, 270, 426, 300);
  gun->ttt = 100;
  b->destroy();
  f.steps(1);
  new_shots();
  const double angle = gun->image_angle, y0 = gun->y;
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(new_shots().empty());
  EXPECT_EQ(gun->image_angle, angle);
  EXPECT_NEAR(gun->y, y0 + 180, 1e-6);
}

// ---- both bosses on the stage ----

struct SawLaserScene : SceneFixture {
  // A run without its director, so only the boss is on the stage.
  boss_mother* start(const char* boss) {
    add_background();
    f.world->start_room(room_game);
    run(2);
    destroy_all(*f.world, NamedType("trg_game"));
    if (cha_pl* plane = f.world->first<cha_pl>()) plane->hp = 1e9;  // no death hand-off
    f.game.gs.level = 20;
    auto* b = static_cast<boss_mother*>(spawn(f.game, boss, 426, -50));
    run(40);  // through the entry
    return b;
  }
  // Takes the boss to a damage stage the way the plane's bullets would.
  static void wound(boss_mother& b, int stage) {
    b.hp = b.hp_max * (stage == 0 ? 1.0 : stage == 1 ? 0.6 : 0.25);
    b.image_index = stage;
  }
};

TEST_F(SawLaserScene, TheSawBossInEachStage) {
  auto* b = static_cast<boss_3*>(start("boss_3"));
  ASSERT_NE(b, nullptr);
  const InstanceId id = b->id();
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(id));
    wound(*b, stage);
    b->ttt = b->cd - 30;  // spraying its crosses
    boss_3_saw* saw = f.world->first<boss_3_saw>();
    ASSERT_NE(saw, nullptr);
    if (stage > 0) saw->ttt = saw->cd - 300 - 20 + 10 * stage;  // the saw thrown
    run(25);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("saw_boss_stage" + std::to_string(stage)), 5000) << stage;
  }
}

TEST_F(SawLaserScene, TheLaserBossInEachStage) {
  auto* b = static_cast<boss_4*>(start("boss_4"));
  ASSERT_NE(b, nullptr);
  const InstanceId id = b->id();
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(id));
    wound(*b, stage);
    b->ttt2 = b->cd2 - 40;  // a wall on its way in
    // Stage 0 drifting, 1 charging, 2 with both beams burning.
    b->ttt = stage == 0 ? 10 : stage == 1 ? b->cd - 80 : b->cd - 75;
    run(stage == 2 ? 45 : 20);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("laser_boss_stage" + std::to_string(stage)), 5000) << stage;
  }
  EXPECT_GT(f.world->count<boss_4_block>(), 0);
}

}  // namespace
