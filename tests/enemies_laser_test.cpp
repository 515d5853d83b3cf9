// The laser pair: two emitters falling at the side edges with a beam between them.
// Creation by level, the beam riding with its emitters, the end of the pair when either
// emitter goes, kills and escapes, the hum, the inner health bar and the plane's contact.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "enemies/enemy_bullets.h"
#include "enemies/laser_pair.h"
#include "player/bullets.h"
#include "player/coins.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "run/score_hud.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// The beam starts 55 right of the left emitter, at -265 from the centre. With its length of 530 it
// ends at +265, which is 55 short of the right emitter.
constexpr double kLeftX = kRoomCentre - 320, kRightX = kRoomCentre + 320, kBeamX = kRoomCentre - 265;

// Plain pointers into the world, which holds the instances. They are null if a spawn failed and
// are not cleared when an instance goes, so tests count or look up by id before using one that may
// have ended.
struct Pair {
  pl_laser* left = nullptr;
  enemy_blt7* beam = nullptr;
  pl_laser* right = nullptr;
};

// The pair as the run releases it.
Pair release_pair(Game& g, double y = -30) {
  // The left emitter has to come first because the beam is given its id. The right one is tied to
  // neither by a field here.
  Pair p;
  // The negative xscale mirrors the picture; the right emitter keeps the scales it gets at
  // creation.
  p.left = static_cast<pl_laser*>(spawn(g, "pl_laser", kLeftX, y, {{"image_xscale", -5}, {"image_yscale", 5}}));
  // Fields set by name are numbers, so the id travels as a double. If the left spawn failed it
  // becomes 0 rather than a read through null.
  p.beam = static_cast<enemy_blt7*>(
      spawn(g, "enemy_blt7", kBeamX, y, {{"ins_l", p.left ? static_cast<double>(p.left->id()) : 0}}));
  p.right = static_cast<pl_laser*>(spawn(g, "pl_laser", kRightX, y));
  return p;
}

// A world with the plane's probes and the pair's helpers.
struct PairWorld : probe::PlaneFixture {
  GameState& g = game.gs;

  // The level is set before the release because health and fall speed are worked out at creation.
  // A missing part is reported but does not stop the test.
  Pair make(double level = 0, double y = -30) {
    g.level = level;
    Pair p = release_pair(game, y);
    EXPECT_NE(p.left, nullptr);
    EXPECT_NE(p.beam, nullptr);
    EXPECT_NE(p.right, nullptr);
    return p;
  }
  int lasers() const { return count<pl_laser>(); }
  int beams() const { return count<enemy_blt7>(); }
  // Sums three kinds of coin, so a test can count drops without knowing which kind a kill gave.
  int coins() const { return count_named("coin") + count_named("coin1") + count_named("coin2"); }
};

// Passes its calls on to PairWorld, which is a type of its own so that the tests with a table of
// worlds can build a fresh one for each case.
struct LaserPair : ::testing::Test {
  PairWorld f;
  GameState& g = f.g;

  Pair make(double level = 0, double y = -30) { return f.make(level, y); }
  int lasers() const { return f.lasers(); }
  int beams() const { return f.beams(); }
  int coins() const { return f.coins(); }
};

// ---- creation ----

TEST_F(LaserPair, CreationValuesByLevel) {
  // Health is 6 * (1 + level / 20) and the fall 7 * (1 + level / 30): level 10 gives 9 and about
  // 9.33, level 30 gives 15 and 14.
  struct Case {
    double level, hp, fall;
  } cases[] = {{0, 6, 7}, {10, 9, 7 * (1 + 10 / 30.0)}, {30, 15, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE("L " + std::to_string(c.level));
    Pair p = make(c.level);
    for (pl_laser* e : {p.left, p.right}) {
      EXPECT_TRUE(e->is_kind_of(enemy_cha_mother::desc));
      EXPECT_DOUBLE_EQ(e->hp, c.hp);
      EXPECT_DOUBLE_EQ(e->hp_max, c.hp);
      EXPECT_EQ(e->sc, 5);
      EXPECT_EQ(e->back, 0);
      EXPECT_EQ(e->block, 0);
      EXPECT_EQ(e->ccc, kWhite);
      EXPECT_EQ(e->image_speed, 0);
      EXPECT_EQ(e->image_yscale, 5);
      EXPECT_DOUBLE_EQ(e->vspeed(), c.fall);
      EXPECT_DOUBLE_EQ(e->hspeed(), 0);
      const Sprite* pic = f.world->sprites().get(e->sprite);
      ASSERT_NE(pic, nullptr);
      EXPECT_EQ(pic->name(), "s_laser");
      EXPECT_EQ(pic->frame_count(), 3);
    }
    EXPECT_EQ(p.left->image_xscale, -5) << "the left one is mirrored";
    EXPECT_EQ(p.right->image_xscale, 5);

    enemy_blt7* b = p.beam;
    // Being an enemy_mother but neither of the other two kinds is what lets the beam touch the
    // plane while staying out of the rules for shootable enemies and for shots.
    EXPECT_TRUE(b->is_kind_of(enemy_mother::desc));
    EXPECT_FALSE(b->is_kind_of(enemy_cha_mother::desc)) << "bullets must not hit it";
    EXPECT_FALSE(b->is_kind_of(enemy_blt_mother::desc)) << "blasts and edges must not remove it";
    EXPECT_EQ(b->block, 1);
    EXPECT_EQ(b->ins_l, p.left->id());
    EXPECT_DOUBLE_EQ(b->vspeed(), c.fall);
    const Sprite* pic = f.world->sprites().get(b->sprite);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->name(), "s_enemy_laser");
    EXPECT_EQ(pic->frame_count(), 3);
    // 530 units from the left emitter's lens to 55 short of the right emitter.
    EXPECT_DOUBLE_EQ(b->sprite_width(), kLaserBeamLength);
    EXPECT_DOUBLE_EQ(b->x + b->sprite_width(), kRightX - 55);
    // The absolute value is needed because the mirrored scale can make the width negative; half of
    // 110 is the 55 between emitter and beam.
    EXPECT_DOUBLE_EQ(std::abs(p.left->sprite_width()) / 2, 55) << "the beam starts at the lens";
    // Removed by hand so the next level starts without this pair. The casts give the list a single
    // element type.
    for (Instance* i : {static_cast<Instance*>(p.left), static_cast<Instance*>(b), static_cast<Instance*>(p.right)})
      i->destroy();
  }
}

// ---- the beam ----

TEST_F(LaserPair, BeamRidesWithItsEmittersAndFlickers) {
  // At level 12 the fall is 7 * 1.4 = 9.8 a frame, so the way from -30 to 1000 takes 106 frames,
  // enough for the random looks to show their shares.
  Pair p = make(12);
  const std::set<double> scales = {1, 1.5, -1, -1.5};
  int plain = 0, frames = 0, streaks = 0;
  std::set<double> seen_frames, seen_scales;
  while (p.left->y < 1000) {
    const int before = f.count<ptc_debris_lt>();
    f.frames(1);
    // These stop the test at once, because the lines below read through pointers that would be
    // stale if a part had gone.
    ASSERT_EQ(beams(), 1);
    ASSERT_EQ(lasers(), 2);
    EXPECT_DOUBLE_EQ(p.beam->y, p.left->y);
    EXPECT_DOUBLE_EQ(p.beam->y, p.right->y);
    EXPECT_DOUBLE_EQ(p.beam->x, kBeamX);
    EXPECT_DOUBLE_EQ(p.left->x, kLeftX);
    EXPECT_DOUBLE_EQ(p.right->x, kRightX);
    EXPECT_EQ(scales.count(p.beam->image_yscale), 1u) << p.beam->image_yscale;
    // The length is set as the scale, and the width comes out the same, so the picture itself is
    // one unit wide.
    EXPECT_EQ(p.beam->image_xscale, kLaserBeamLength);
    seen_frames.insert(p.beam->image_index);
    seen_scales.insert(p.beam->image_yscale);
    plain += p.beam->image_index == 0;
    // Compares counts, so a frame in which as many old sparks end as new ones start is not
    // counted.
    streaks += f.count<ptc_debris_lt>() > before;
    ++frames;
  }
  EXPECT_EQ(seen_frames, (std::set<double>{0, 1, 2}));
  EXPECT_EQ(seen_scales, scales);
  // Wide bounds in whole numbers, since the frames are picked at random: for 106 frames the steady
  // one must show more than 63 and fewer than 100 times, and sparks must come in more than 17 and
  // fewer than 70.
  EXPECT_GT(plain, frames * 6 / 10) << "mostly the steady frame";
  EXPECT_LT(plain, frames * 95 / 100);
  EXPECT_GT(streaks, frames / 6) << "sparks about one frame in three";
  EXPECT_LT(streaks, frames * 2 / 3);
}

TEST_F(LaserPair, BeamVanishesTheFrameAfterItsLeftEmitterGoes) {
  Pair p = make(0, 300);
  f.frames(2);
  p.left->destroy();
  // destroy() acts at once on the emitter, but the beam looks for its emitter in its own step, so
  // it outlives it until a frame runs.
  EXPECT_EQ(beams(), 1) << "still there until its own step";
  f.frames(1);
  EXPECT_EQ(beams(), 0);
  EXPECT_EQ(lasers(), 0) << "the right one ends itself in the same frame";
}

TEST_F(LaserPair, BeamWithoutItsEmitterGoesAtOnce) {
  g.level = 0;
  spawn(f.game, "enemy_blt7", kBeamX, 300);  // no ins_l
  spawn(f.game, "enemy_blt7", kBeamX, 300, {{"ins_l", -4}});
  // NaN equals no id, and turning it into an integer is undefined in C++, so it has to end like a
  // missing emitter.
  spawn(f.game, "enemy_blt7", kBeamX, 300, {{"ins_l", std::nan("")}});
  EXPECT_EQ(beams(), 3);
  f.frames(1);
  EXPECT_EQ(beams(), 0);
}

// ---- the end of the pair ----

TEST(LaserPairEnd, ShootingDownOneEmitterEndsThePairAsTwoKills) {
  // Shot down in view, and above the line y 10, where the survivor waits to come in.
  struct Case {
    bool right_one;
    double y;
    bool by_bullets;  // else destroyed at once
  } cases[] = {{true, 300, true}, {true, 300, false}, {false, 300, false}, {true, -20, false}};
  // The last case starts at -20 and falls 7 a frame: -13 when its partner is destroyed, then -6,
  // 1, 8 and 15. The survivor ends in the frame that begins at 15, five frames later.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.right_one ? "right" : "left") + " at y " + std::to_string(c.y) +
                 (c.by_bullets ? " by bullets" : ""));
    PairWorld f;
    GameState& g = f.g;
    g.combo = 3;
    g.score = 100;
    g.skill[2] = 1.1;
    // Worked out after skill[2] is set, from the emitter's sc of 5. The total below expects both
    // kills to be worth this much although the combo rises in between.
    const double per_kill = kill_score(g, 5);
    Pair p = f.make(0, c.y);
    f.frames(1);
    pl_laser* target = c.right_one ? p.right : p.left;
    if (c.by_bullets) {
      // Shots of the plane's base gun, well inside the playfield, into the inner half.
      const InstanceId id = target->id();
      // Six health at 1 a hit needs at least six shots; 60 tries leave room for misses. The id is
      // checked before target is read again, as the last shot may have removed it.
      for (int i = 0; i < 60 && f.world->find<pl_laser>(id); ++i) {
        // Placed anew from the target's position because it keeps falling. Going 30 left is inward
        // just for the right emitter, the one this table shoots at.
        f.world->create<blt1>(target->x - 30, target->y + 40)->atp = 1;
        f.frames(1);
      }
      ASSERT_EQ(f.world->find<pl_laser>(id), nullptr) << "shot down";
    } else {
      target->destroy();
    }
    // Checked before another frame runs: so far one kill has counted and the survivor has not yet
    // ended itself.
    EXPECT_EQ(g.combo, 4);
    EXPECT_EQ(f.coins(), 1);
    pl_laser* other = c.right_one ? p.left : p.right;
    int waited = 0;
    while (f.lasers() > 0 && waited < 100) {
      // Read before the frame, because the survivor may be gone after it.
      const double y_before = other->y;
      f.frames(1);
      ++waited;
      if (f.lasers() > 0) EXPECT_LE(y_before, 10) << "only a survivor above y 10 waits";
      else EXPECT_GT(y_before, 10);
    }
    EXPECT_EQ(f.lasers(), 0);
    if (c.y > 10) { EXPECT_EQ(waited, 1) << "in the next frame"; }
    // One more frame gives the beam a step of its own in which to find its emitter gone.
    f.frames(1);
    EXPECT_EQ(f.beams(), 0);
    EXPECT_EQ(g.combo, 5) << "both emitters are kills";
    EXPECT_DOUBLE_EQ(g.score, 100 + 2 * per_kill);
    EXPECT_EQ(f.coins(), 2);
  }
}

TEST_F(LaserPair, BonusCardThreeDoublesTheCoin) {
  g.card = 3;
  Pair p = make(0, 300);
  p.right->destroy();
  // Counted before the survivor ends, so both coins come from the one kill.
  EXPECT_EQ(coins(), 2);
}

TEST_F(LaserPair, FallingOutAtTheBottomIsTwoEscapes) {
  g.combo = 12;
  g.score = 40;
  make(30);
  // At level 30 the pair falls 14 a frame and is out in under 100 frames; the limit of 200 keeps a
  // pair that stays from hanging the test.
  for (int i = 0; i < 200 && lasers() + beams() > 0; ++i) f.frames(1);
  EXPECT_EQ(lasers(), 0);
  EXPECT_EQ(beams(), 0);
  EXPECT_EQ(g.combo, 0);
  EXPECT_EQ(g.score, 40);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(f.count<trg_words_lit>(), 2) << "one escape message each";
  EXPECT_FALSE(f.playing(snd::enemy_laser_loop));
}

// ---- sound ----

TEST_F(LaserPair, TheHumStartsOnceAndStopsWithThePair) {
  Pair p = make(0, 300);
  f.frames(1);
  EXPECT_TRUE(f.playing(snd::enemy_laser_loop));
  EXPECT_EQ(f.plays(snd::enemy_laser_loop), 1);
  // A second beam while it plays does not restart it.
  spawn(f.game, "enemy_blt7", kBeamX, 300, {{"ins_l", static_cast<double>(p.left->id())}});
  f.frames(30);
  EXPECT_EQ(f.plays(snd::enemy_laser_loop), 1);
  EXPECT_TRUE(f.playing(snd::enemy_laser_loop)) << "it loops";
  p.right->destroy();
  EXPECT_FALSE(f.playing(snd::enemy_laser_loop));
  // The beams may still be there when the hum stops, so two more frames show that they do not
  // start it again.
  f.frames(2);
  EXPECT_FALSE(f.playing(snd::enemy_laser_loop));

  // Turned off before the new pair is made. The play count covers the whole test, so it must stay
  // at 1.
  g.sound = 0;
  make(0, 300);
  f.frames(1);
  EXPECT_EQ(f.plays(snd::enemy_laser_loop), 1) << "silent with sound off";
}

// ---- drawing ----

// Keeps both ends of every rectangle drawn.
struct BarDraw : RecordingDraw {
  struct Bar {
    double x1, y1, x2, y2;
    Color c;
  };
  std::vector<Bar> bars;
  void begin_frame(const ViewRect& v, Color c) override {
    RecordingDraw::begin_frame(v, c);
    // Cleared with each new frame, so the bars of one case are not counted in the next.
    bars.clear();
  }
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline, bool alpha) override {
    RecordingDraw::rect(x1, y1, x2, y2, c, a, outline, alpha);
    bars.push_back({x1, y1, x2, y2, c});
  }
};

TEST_F(LaserPair, HealthBarSitsOnTheInnerSideAndShrinksTowardItsInnerEnd) {
  Pair p = make(0, 400);
  // The full bar is 40 wide. At half health 20 are left, next to the inner end: the left emitter's
  // bar runs from +20 to +40, the right one's from -40 to -20.
  struct Case {
    double part, left_x1, left_x2, right_x1, right_x2;
  } cases[] = {{1, kLeftX, kLeftX + 40, kRightX - 40, kRightX},
               {0.5, kLeftX + 20, kLeftX + 40, kRightX - 40, kRightX - 20},
               {0.25, kLeftX + 30, kLeftX + 40, kRightX - 40, kRightX - 30}};
  BarDraw d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    p.left->hp = p.right->hp = c.part * p.left->hp_max;
    d.begin_frame(f.world->visible_view(), kBlack);
    f.world->run_frame({}, d);
    std::vector<BarDraw::Bar> red;
    for (const auto& b : d.bars)
      if (b.c == Color{255, 0, 0}) red.push_back(b);
    ASSERT_EQ(red.size(), 2u);
    // Told apart by side of the centre, so the order of drawing does not matter.
    const auto& l = red[0].x1 < kRoomCentre ? red[0] : red[1];
    const auto& r = red[0].x1 < kRoomCentre ? red[1] : red[0];
    EXPECT_DOUBLE_EQ(l.x1, c.left_x1);
    EXPECT_DOUBLE_EQ(l.x2, c.left_x2);
    EXPECT_DOUBLE_EQ(r.x1, c.right_x1);
    EXPECT_DOUBLE_EQ(r.x2, c.right_x2);
    for (const auto* b : {&l, &r}) {
      EXPECT_DOUBLE_EQ(b->y1, p.left->y + 30 + 10) << "10 below the picture's lower edge";
      EXPECT_DOUBLE_EQ(b->y2, b->y1 + 5);
    }
  }
}

TEST_F(LaserPair, HitFlashTintsTheEmitter) {
  Pair p = make(0, 400);
  p.right->hit = 3;
  f.frames(1);
  EXPECT_EQ(p.right->image_blend, (Color{255, 100, 100}));
  // The flash counts down from 3: still tinted after one frame, plain again after three.
  f.frames(2);
  EXPECT_EQ(p.right->image_blend, kWhite);
}

// ---- the plane ----

TEST(LaserPairContact, AShotIsRemovedByThePlaneButTheBeamStays) {
  struct Case {
    bool beam;
    double shield;
  } cases[] = {{false, 0}, {false, 30}, {true, 0}, {true, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.beam ? "beam" : "shot") + (c.shield > 0 ? ", shielded" : ""));
    PairWorld f;
    f.g.level = 0;
    release_pair(f.game, 600);
    // The plane stands in the middle of the beam at y 600, or at y 300, far enough from it that
    // just the shot can reach the plane.
    cha_pl* plane = f.plane(kRoomCentre, c.beam ? 600 : 300);
    plane->shield = c.shield;
    if (!c.beam) spawn(f.game, "enemy_blt1", kRoomCentre, 300);
    const double hp = plane->hp;
    f.frames(1);
    if (c.beam) EXPECT_EQ(f.count<enemy_blt7>(), 1) << "the beam stays";
    else EXPECT_EQ(f.count<enemy_blt1>(), 0) << "the shot is used up";
    if (c.shield > 0) EXPECT_EQ(plane->hp, hp);
    else EXPECT_LT(plane->hp, hp);
    EXPECT_EQ(f.count<pl_laser>(), 2);
  }
}

// ---- a look at it ----

using LaserScene = SceneFixture;

TEST_F(LaserScene, ThePairFallsAcrossARun) {
  f.world->start_room(room_game);
  run(12);
  // Set right before the release, since the emitters read it at creation. The fall is then 7 * 1.1
  // = 7.7, and 40 moves take the pair from -30 to 278, past the 200 asked for below.
  f.game.gs.level = 3;
  release_pair(f.game);
  run(40);
  ASSERT_EQ(f.world->count<pl_laser>(), 2);
  ASSERT_EQ(f.world->count<enemy_blt7>(), 1);
  EXPECT_GT(f.world->first<enemy_blt7>()->y, 200);
  EXPECT_GT(keep("laser_pair"), 2000);
}

}  // namespace
