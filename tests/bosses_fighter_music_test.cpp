// The fighter: its bomb and gun timings by level, the summoned shots feeding the bomb,
// the bomb's spray and ring however it ends, the turret firing through a charge, and
// its parts going with it. The music boss: its fans by level, lasers held back by the
// hands, the lasers' growth, tracking and ride with the boss, the hands' note rain and
// the notes. Then both bosses in a run, drawn in each damage stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/fighter_boss.h"
#include "bosses/music_boss.h"
#include "core/rooms.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/enemy_bullets.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct FighterBoss : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<int> bomb_frames, bolt_frames;
  std::vector<int> shot_frames;  // one entry per shot of the guns
  int frame_no = 0;

  FighterBoss() {
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "boss_7_bomb") bomb_frames.push_back(frame_no);
      if (type == "enemy_blt4") bolt_frames.push_back(frame_no);
      if (type == "boss_7_blt") shot_frames.push_back(frame_no);
    };
  }

  // A fighter at L through its entry; frame 0 is the frame it came to rest.
  boss_7* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_7*>(spawn(f.game, "boss_7", 426, -50));
    while (b->ttt3 > 0) f.steps(1);
    frame_no = 0;
    bomb_frames.clear();
    bolt_frames.clear();
    return b;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame_no;
      f.steps(1);
    }
  }
  int shots_in(int from, int to) const {
    int n = 0;
    for (int k : shot_frames) n += k >= from && k <= to;
    return n;
  }
  void clear_all() {
    f.world->each<Instance>([](Instance& i) {
      if (i.alive()) i.destroy();
    });
    f.steps(2);
  }
};

}  // namespace

TEST_F(FighterBoss, BombDropsOnItsPeriodByLevel) {
  struct Case {
    double level;
    int first;
  } cases[] = {{0, 600}, {15, 510}, {30, 420}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_7* b = enter(c.level);
    EXPECT_EQ(b->hp_max, 800 * (1 + c.level / 15));
    EXPECT_EQ(f.count<boss_7_gun>(), 1);
    run(c.first);
    ASSERT_EQ(bomb_frames, std::vector<int>{c.first});
    auto* bomb = f.world->first<boss_7_bomb>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_NEAR(bomb->x, b->x, 1.0001);  // dropped below the centre; the boss slides on
    clear_all();
  }
}

TEST_F(FighterBoss, GunsFireFromLaterInTheCycleAtLowLevels) {
  // Pairs in one 91-frame gun cycle: from ttt above 30 - L/2, every 5 frames up to 90.
  struct Case {
    double level;
    int pairs;
  } cases[] = {{0, 12}, {20, 14}, {30, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    enter(c.level);
    shot_frames.clear();
    run(182);  // two cycles of 91 frames
    EXPECT_EQ(shots_in(92, 182), 2 * c.pairs);
    clear_all();
  }
}

TEST_F(FighterBoss, TheSweepSwingsTheGunsAboutFortyDegrees) {
  boss_7* b = enter(0);
  double lo = 0, hi = 0;
  for (int i = 0; i < 200; ++i) {
    run(1);
    lo = std::min(lo, b->dir);
    hi = std::max(hi, b->dir);
  }
  EXPECT_GT(hi, 30);
  EXPECT_LT(hi, 45);
  EXPECT_LT(lo, -30);
  EXPECT_GT(lo, -45);
}

TEST_F(FighterBoss, SummonedShotsStopWaitAndFeedTheBombByLevel) {
  struct Case {
    double level, per_shot;
  } cases[] = {{0, 2}, {1, 3}, {15, 3}, {16, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.level = c.level;
    spawn(f.game, "boss_7", 426, 150);
    // Three shots already on their way, far from where the bomb will rest.
    std::vector<boss_7_blt*> shots;
    for (double sx : {200.0, 426.0, 700.0})
      shots.push_back(static_cast<boss_7_blt*>(spawn(f.game, "boss_7_blt", sx, 900, {{"speed", 12}, {"direction", 270}})));
    auto* bomb = static_cast<boss_7_bomb*>(spawn(f.game, "boss_7_bomb", 426, 275));
    for (boss_7_blt* s : shots) {
      EXPECT_EQ(s->speed(), 0);
      EXPECT_EQ(s->ttt, 0);
    }
    f.steps(10);
    for (boss_7_blt* s : shots) EXPECT_EQ(s->speed(), 0) << "waits before homing";
    EXPECT_NEAR(bomb->y, 500, 1e-6);
    double top = 0;
    for (int k = 0; k < 70 && f.world->exists(bomb->id()); ++k) {
      f.steps(1);
      top = std::max(top, bomb->pow);
    }
    EXPECT_EQ(f.count<boss_7_blt>(), 0);
    EXPECT_EQ(top, 3 * c.per_shot);
    clear_all();
  }
}

TEST_F(FighterBoss, ABombEndsInItsRingWhetherSpentOrShotDown) {
  struct Case {
    const char* name;
    int shoot_at;  // frame of rest at which it is destroyed from outside; 0 never
    int gone_at;   // frame of rest in which it is gone
  } cases[] = {{"no shots fed: gone in the first frame after its charge", 0, 81},
               {"shot down while charging", 40, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.level = 0;
    spawn(f.game, "boss_7", 426, 150);
    auto* bomb = static_cast<boss_7_bomb*>(spawn(f.game, "boss_7_bomb", 426, 275));
    const InstanceId id = bomb->id();
    f.steps(10);  // falling
    ASSERT_EQ(bomb->vspeed(), 0);
    int rest = 0, bullets = 0;
    while (f.world->exists(id) && rest < 200) {
      ++rest;
      if (rest == c.shoot_at) bomb->destroy();
      else f.steps(1);
      if (f.world->exists(id)) bullets = f.count<enemy_blt1>();
    }
    EXPECT_EQ(rest, c.gone_at);
    EXPECT_EQ(bullets, 0) << "no spray without power";
    EXPECT_EQ(f.count<enemy_blt1>(), 48);
    clear_all();
  }
}

TEST_F(FighterBoss, AFedBombSpraysItsPowerOutBeforeItsRing) {
  g.level = 30;
  spawn(f.game, "boss_7", 426, 150);
  auto* bomb = static_cast<boss_7_bomb*>(spawn(f.game, "boss_7_bomb", 426, 275));
  bomb->pow = 6;
  const InstanceId id = bomb->id();
  int frames = 0;
  while (f.world->exists(id) && frames < 200) {
    f.steps(1);
    ++frames;
  }
  EXPECT_EQ(frames, 10 + 80 + 6);  // fall, charge, one volley per unit of power
  // Six volleys of 1 to 3 shots each, then the ring.
  EXPECT_GE(f.count<enemy_blt1>(), 48 + 6);
  EXPECT_LE(f.count<enemy_blt1>(), 48 + 18);
}

TEST_F(FighterBoss, TheBombShrugsOffBlastsButGoesWithItsBoss) {
  g.level = 0;
  auto* b = spawn(f.game, "boss_7", 426, 150);
  auto* bomb = static_cast<boss_7_bomb*>(spawn(f.game, "boss_7_bomb", 426, 275));
  f.steps(12);
  const double hp = bomb->hp;
  auto* boom = f.make<ptc_boom>(bomb->x, bomb->y);
  boom->atp = 20;
  f.steps(3);
  EXPECT_EQ(bomb->hp, hp);
  b->destroy();
  f.steps(2);
  EXPECT_EQ(f.count<boss_7_bomb>(), 0);
  EXPECT_EQ(f.count<boss_7_gun>(), 0);
}

TEST_F(FighterBoss, TheTurretFiresByLevelAndThroughACharge) {
  struct Case {
    double level;
    int per_cycle;
  } cases[] = {{0, 1}, {10, 2}, {30, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(fighter_turret_bolts(c.level), c.per_cycle);
    boss_7* b = enter(c.level);
    f.plane(600, 900);
    // The bomb drops mid-way: the turret must not care.
    b->ttt2 = b->cd2 - 100;
    run(500);
    EXPECT_FALSE(bomb_frames.empty());
    EXPECT_EQ(static_cast<int>(bolt_frames.size()), 5 * c.per_cycle);
    clear_all();
  }
}

TEST_F(FighterBoss, TheTurretTracksThePlane) {
  boss_7* b = enter(0);
  f.plane(b->x + 400, b->y + 400);  // down and to the right: about 315 degrees
  run(20);
  auto* gun = f.world->first<boss_7_gun>();
  ASSERT_NE(gun, nullptr);
  const double aim = point_direction(gun->x, gun->y, 826, b->y + 400);
  EXPECT_LE(std::abs(angle_difference(aim, gun->image_angle)), 6.0);
  EXPECT_NEAR(gun->x, b->x, 1e-9);
  EXPECT_NEAR(gun->y, b->y + 15, 1e-9);
}

// ---- the music boss ----

namespace {

struct MusicBoss : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<int> fan_shots, laser_frames, note_frames;
  int frame_no = 0;

  MusicBoss() {
    f.game.on_spawn = [this](const std::string& type, double, double) {
      if (type == "enemy_blt1") fan_shots.push_back(frame_no);
      if (type == "boss_8_laser") laser_frames.push_back(frame_no);
      if (type == "boss_8_note") note_frames.push_back(frame_no);
    };
  }
  // A music boss at L through its entry; frame 0 is the frame it came to rest.
  boss_8* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_8*>(spawn(f.game, "boss_8", 426, -50));
    while (b->ttt3 > 0) f.steps(1);
    frame_no = 0;
    fan_shots.clear();
    laser_frames.clear();
    note_frames.clear();
    return b;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame_no;
      f.steps(1);
    }
  }
  std::vector<int> fan_frames() const {
    std::vector<int> out;
    for (int k : fan_shots)
      if (out.empty() || out.back() != k) out.push_back(k);
    return out;
  }
  void clear_all() {
    f.world->each<Instance>([](Instance& i) {
      if (i.alive()) i.destroy();
    });
    f.steps(2);
  }
};

}  // namespace

TEST_F(MusicBoss, FansComeInBurstsOnTheirPeriodByLevel) {
  // The counter starts at 200: at high levels that is past the period, so the first
  // frame starts a fresh cycle rather than never firing again.
  struct Case {
    double level;
    std::vector<int> frames;
  } cases[] = {{0, {20, 40, 270, 290}}, {10, {20, 200, 220, 240}}, {30, {121, 141, 161, 281, 301, 321}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    boss_8* b = enter(c.level);
    EXPECT_EQ(b->hp_max, 900 * (1 + c.level / 15));
    run(c.frames.back() + 5);
    // Hands still up: no lasers, so every round shot is a fan's.
    EXPECT_TRUE(laser_frames.empty());
    EXPECT_EQ(fan_frames(), c.frames);
    EXPECT_EQ(static_cast<int>(fan_shots.size()), 18 * static_cast<int>(c.frames.size()));
    clear_all();
  }
}

TEST_F(MusicBoss, LasersWaitForTheHandsUnlessTheBossIsBadlyHurt) {
  struct Case {
    const char* what;
    bool hands;
    int stage;
    int first;  // frame of the first pair; 0 none
  } cases[] = {{"hands up, whole", true, 0, 0},
               {"hands up, damage picture 1", true, 1, 0},
               {"hands up, damage picture 2", true, 2, 100},
               {"hands gone", false, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boss_8* b = enter(0);
    if (!c.hands) destroy_all(*f.world, NamedType("boss_8_hand"));
    b->image_index = c.stage;
    run(150);
    if (c.first == 0) {
      EXPECT_TRUE(laser_frames.empty());
    } else {
      ASSERT_EQ(laser_frames.size(), 2u);
      EXPECT_EQ(laser_frames[0], c.first);
    }
    clear_all();
  }
}

TEST_F(MusicBoss, LasersGrowTrackSlowlyAndRideWithTheBoss) {
  g.level = 10;
  boss_8* b = enter(10);
  destroy_all(*f.world, NamedType("boss_8_hand"));
  cha_pl* plane = f.plane(426, 900);
  b->ttt1 = b->cd1 - 1;
  run(1);
  std::vector<boss_8_laser*> lasers = f.all<boss_8_laser>();
  ASSERT_EQ(lasers.size(), 2u);
  EXPECT_TRUE(f.playing(snd::enemy_laser_loop));
  boss_8_laser* left = lasers[0]->x < lasers[1]->x ? lasers[0] : lasers[1];
  boss_8_laser* right = left == lasers[0] ? lasers[1] : lasers[0];
  EXPECT_NEAR(right->image_angle - point_direction(right->x, b->y + 83, 426, 900), 5, 1.5);
  EXPECT_NEAR(left->image_angle - point_direction(left->x, b->y + 83, 426, 900), -5, 1.5);
  const double lx = left->x;
  const InstanceId left_id = left->id();
  plane->x = 700;  // off to the side: they turn after it, slowly
  double last = left->image_angle;
  for (int k = 1; k <= 80; ++k) {
    run(1);
    if (!f.world->exists(left_id)) break;
    EXPECT_EQ(left->image_xscale, std::min(1100.0, 50.0 * k)) << k;
    EXPECT_EQ(left->x, lx);
    EXPECT_NEAR(left->y, b->y + 83, 1e-9);
    EXPECT_LE(std::abs(left->image_angle - last), 0.5 + 1e-9);
    last = left->image_angle;
  }
  // Lifetime 60 + L; the hum stops with the last of them.
  EXPECT_EQ(f.count<boss_8_laser>(), 0);
  EXPECT_EQ(frame_no, 1 + 70);
  EXPECT_FALSE(f.playing(snd::enemy_laser_loop));
}

TEST_F(MusicBoss, WithoutAPlaneTheLasersPointStraightDownAndHold) {
  boss_8* b = enter(0);
  destroy_all(*f.world, NamedType("boss_8_hand"));
  b->ttt1 = b->cd1 - 1;
  run(30);
  std::vector<boss_8_laser*> lasers = f.all<boss_8_laser>();
  ASSERT_EQ(lasers.size(), 2u);
  for (boss_8_laser* l : lasers) EXPECT_EQ(l->image_angle, l->x > b->x ? 275 : 265);
}

TEST_F(MusicBoss, EachHandRainsTwelveOrThirteenNotesThenGoesHome) {
  for (double level : {0.0, 30.0}) {
    SCOPED_TRACE(level);
    enter(level);
    std::vector<boss_8_hand*> hands = f.all<boss_8_hand>();
    ASSERT_EQ(hands.size(), 2u);
    boss_8_hand* h = hands[0]->dir > 0 ? hands[0] : hands[1];
    (hands[0] == h ? hands[1] : hands[0])->destroy();
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(f.count<coin>() + f.count<coin1>() + f.count<coin2>(), 0);
    const double rain_end = h->cd1 + 150;
    while (h->ttt1 <= h->cd1) run(1);
    note_frames.clear();
    while (h->ttt1 != 0 && h->ttt1 <= rain_end) run(1);
    EXPECT_GE(note_frames.size(), 12u);
    EXPECT_LE(note_frames.size(), 13u);
    // Home again and off on its circle: this frame's first step along heading 0.
    EXPECT_EQ(h->x, h->hx + 7);
    EXPECT_EQ(h->y, h->hy);
    EXPECT_EQ(h->speed(), 7);
    clear_all();
  }
}

TEST_F(MusicBoss, NotesUnfoldAndFallFasterUpToTheirTop) {
  struct Case {
    double level, top;
  } cases[] = {{0, 30}, {30, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.level = c.level;
    auto* n = static_cast<boss_8_note*>(spawn(f.game, "boss_8_note", 426, 100, {{"vspeed", 0}}));
    EXPECT_EQ(n->image_xscale, 0);
    f.steps(5);
    EXPECT_NEAR(n->image_xscale, 0.5, 1e-9);
    EXPECT_EQ(n->vspeed(), 10);
    f.steps(20);
    EXPECT_EQ(n->image_xscale, 1);
    EXPECT_EQ(n->vspeed(), c.top);
    clear_all();
  }
}

TEST_F(MusicBoss, HandsAndLasersGoWithTheBoss) {
  boss_8* b = enter(0);
  b->image_index = 2;
  b->ttt1 = b->cd1 - 1;
  run(2);
  EXPECT_EQ(f.count<boss_8_laser>(), 2);
  EXPECT_EQ(f.count<boss_8_hand>(), 2);
  b->destroy();
  f.steps(2);
  EXPECT_EQ(f.count<boss_8_laser>(), 0);
  EXPECT_EQ(f.count<boss_8_hand>(), 0);
  EXPECT_FALSE(f.playing(snd::enemy_laser_loop));
}

// ---- in a run, drawn ----

namespace {

struct FighterMusicScene : SceneFixture {
  boss_mother* start(const char* boss) {
    if (!any_exists(*f.world, NamedType("ptc_bg"))) add_background();
    f.world->start_room(room_game);
    run(2);
    destroy_all(*f.world, NamedType("trg_game"));
    if (cha_pl* plane = f.world->first<cha_pl>()) plane->hp = 1e9;
    f.game.gs.level = 20;
    auto* b = static_cast<boss_mother*>(spawn(f.game, boss, 426, -50));
    run(40);
    return b;
  }
  void wound(boss_mother& b, int stage) {
    b.hp = b.hp_max * (stage == 0 ? 1.0 : stage == 1 ? 0.6 : 0.25);
    b.image_index = stage;
  }
};

}  // namespace

TEST_F(FighterMusicScene, TheFighterInEachStage) {
  auto* b = static_cast<boss_7*>(start("boss_7"));
  ASSERT_NE(b, nullptr);
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(b->id()));
    wound(*b, stage);
    if (stage == 2) b->ttt2 = b->cd2 - 60;  // a bomb charging among its summoned shots
    run(stage == 2 ? 90 : 60);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("fighter_stage" + std::to_string(stage)), 5000) << stage;
  }
}

TEST_F(FighterMusicScene, TheMusicBossInEachStage) {
  auto* b = static_cast<boss_8*>(start("boss_8"));
  ASSERT_NE(b, nullptr);
  for (int stage = 0; stage <= 2; ++stage) {
    ASSERT_TRUE(f.world->exists(b->id()));
    wound(*b, stage);
    if (stage == 0) b->ttt2 = b->cd2 - 45;  // a fan volley in the air
    if (stage == 1)
      f.world->each<boss_8_hand>([](boss_8_hand& h) { h.ttt1 = h.cd1 + 1; });  // raining notes
    if (stage == 2) b->ttt1 = b->cd1 - 25;  // aiming, then the lasers
    run(stage == 1 ? 50 : 40);
    EXPECT_EQ(b->image_index, stage);
    EXPECT_GT(keep("music_stage" + std::to_string(stage)), 5000) << stage;
  }
}
