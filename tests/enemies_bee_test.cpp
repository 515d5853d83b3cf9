// The homing bee: creation by level, homing with its speed cap, the wing beat, the
// pointer while it is off screen, and that it is never removed for being away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/spawn.h"
#include "enemies/bee.h"
#include "engine/numbers.h"
#include "player/plane.h"
#include "player_fixture.h"

using namespace zv;

namespace {

// The buzz is registered as a short silent sample so that its plays can be counted. g refers into
// f, so f has to be declared before it.
struct Bee : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;

  Bee() {
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    f.sounds.add(snd::bee_buzz, smp);
    f.sounds.load_into(f.audio);
  }
  // The level goes in before the spawn because the creation values depend on it, and it stays set
  // afterwards; leaving the argument out puts it back to 0. EXPECT_NE does not stop the test, so a
  // failed spawn still hands null to the caller.
  pl_bee* make(double x, double y, double level = 0) {
    g.level = level;
    auto* b = static_cast<pl_bee*>(spawn(f.game, "pl_bee", x, y));
    EXPECT_NE(b, nullptr);
    return b;
  }
  std::vector<RecordingDraw::Call> triangles() const {
    std::vector<RecordingDraw::Call> out;
    for (const auto& c : f.draw.calls)
      if (c.what == "triangle") out.push_back(c);
    return out;
  }
};

TEST_F(Bee, CreationValuesByLevel) {
  bool flipped = false, upright = false;
  for (double L : {0.0, 10.0, 30.0}) {
    // The sign of image_yscale differs from bee to bee, so one bee could not show both. Three
    // levels of 20 make the 60 bees whose buzzes are counted below.
    for (int i = 0; i < 20; ++i) {
      pl_bee* b = make(426, 0, L);
      EXPECT_TRUE(b->is_kind_of(enemy_cha_mother::desc));
      EXPECT_DOUBLE_EQ(b->hp, 6 * (1 + L / 10));
      EXPECT_DOUBLE_EQ(b->hp_max, b->hp);
      EXPECT_EQ(b->sc, 10);
      EXPECT_EQ(b->block, 0);
      EXPECT_EQ(b->back, 1);
      EXPECT_EQ(b->ccc, kWhite);
      EXPECT_EQ(b->image_xscale, 5);
      EXPECT_EQ(std::abs(b->image_yscale), 5);
      (b->image_yscale < 0 ? flipped : upright) = true;
      EXPECT_EQ(b->image_speed, 0);
      EXPECT_DOUBLE_EQ(b->speed(), 10);
      EXPECT_DOUBLE_EQ(b->direction(), 270);
      EXPECT_DOUBLE_EQ(b->image_angle, 270);
      EXPECT_EQ(b->spd_max, 20);
      EXPECT_EQ(b->sprite, f.world->sprites().id_of("s_bee"));
      b->destroy();
    }
  }
  EXPECT_TRUE(flipped && upright);
  EXPECT_EQ(f.plays(snd::bee_buzz), 60);
  for (const char* pic : {"s_bee", "s_bee2"}) {
    const Sprite* s = f.world->sprites().get(f.world->sprites().id_of(pic));
    ASSERT_NE(s, nullptr) << pic;
    EXPECT_EQ(s->frame_count(), 3) << pic;
  }
}

TEST_F(Bee, HomesOnThePlaneAndNeverExceedsItsTopSpeed) {
  cha_pl* plane = f.plane(200, 900);
  pl_bee* b = make(600, 100);
  double top = 0;
  int frames = 0;
  for (; frames < 120; ++frames) {
    // Taken before the frame because the bee turns first and moves afterwards: its angle fits the
    // old position, not the new one.
    const double bx = b->x, by = b->y;
    f.frames(1);
    if (!f.world->holds_alive(b)) break;  // it rammed the plane
    // Faces the plane as it was when the bee stepped.
    EXPECT_NEAR(b->image_angle, point_direction(bx, by, plane->x, plane->y), 1e-9) << frames;
    EXPECT_LE(b->speed(), 20 + 1e-9);
    top = std::max(top, b->speed());
  }
  // The way is about 894 units, some 45 frames at 20 a frame. A loop that ended within 20 frames
  // would have checked too little.
  EXPECT_GT(frames, 20);
  EXPECT_DOUBLE_EQ(top, 20);
  // The first push: 10 down plus 2 towards the plane.
  pl_bee* c = make(426, 100);
  // Straight below the new bee, so the whole push is vertical and 10 + 2 gives 12; from the side,
  // part of it would go into hspeed.
  plane->x = 426;
  plane->y = 900;
  f.frames(1);
  EXPECT_DOUBLE_EQ(c->vspeed(), 12);
}

TEST_F(Bee, WingsBeatEveryThreeFrames) {
  pl_bee* b = make(426, 300);
  const int up = f.world->sprites().id_of("s_bee"), down = f.world->sprites().id_of("s_bee2");
  std::vector<int> looks;
  for (int i = 0; i < 9; ++i) {
    f.frames(1);
    b->set_speed(0);
    looks.push_back(b->sprite);
  }
  // The first change comes on the third frame, and from there each picture holds for three.
  const std::vector<int> want = {up, up, down, down, down, up, up, up, down};
  EXPECT_EQ(looks, want);
}

TEST_F(Bee, NeverRemovedForBeingOffScreen) {
  // An escape would set the combo to 0, so it starts at a value where that would show.
  g.combo = 5;
  pl_bee* b = make(30, -400);
  b->set_speed(0);
  f.frames(5);
  EXPECT_TRUE(b->alive());
  b->x = 900;
  b->y = 1300;
  f.frames(5);
  EXPECT_TRUE(b->alive());
  EXPECT_EQ(g.combo, 5);  // no escape either
}

TEST_F(Bee, PointerShowsWhereItIsWhileOffScreen) {
  const double el = g.edge_l, er = g.edge_r;
  struct Case {
    const char* where;
    double x, y;
    bool shown;
    double tip_x, tip_y;
  };
  // The borders themselves count as off screen: y 10 gets a pointer, y 11 does not. The tip is the
  // bee's position held within el to er and 10 to 1146, so (el - 30, -30) gives (el, 10).
  const Case cases[] = {
      {"in view", 426, 500, false, 0, 0},
      {"in view, just below the top", 426, 11, false, 0, 0},
      {"above", 300, -80, true, 300, 10},
      {"at the top line", 300, 10, true, 300, 10},
      {"below", 500, 1200, true, 500, 1146},
      {"left", el - 40, 600, true, el, 600},
      {"on the left edge", el, 600, true, el, 600},
      {"right", er + 40, 700, true, er, 700},
      {"above left", el - 30, -30, true, el, 10},
      {"below right", er + 30, 1300, true, er, 1146},
  };
  pl_bee* b = make(426, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    b->set_speed(0);
    b->x = c.x;
    b->y = c.y;
    f.frames(1);
    const auto tri = triangles();
    if (!c.shown) {
      EXPECT_TRUE(tri.empty());
    } else {
      ASSERT_EQ(tri.size(), 1u);
      EXPECT_DOUBLE_EQ(tri[0].x, c.tip_x);
      EXPECT_DOUBLE_EQ(tri[0].y, c.tip_y);
      EXPECT_EQ(tri[0].color, kWhite);
    }
    const Color bar{255, 0, 0};
    for (const auto& call : f.draw.calls) EXPECT_FALSE(call.what == "rect" && call.color == bar);  // no health bar
  }
}

TEST_F(Bee, DiesAsALargeMonster) {
  pl_bee* b = make(426, 400);
  g.combo = 3;
  g.skill[2] = 1;
  const double score = g.score;
  b->destroy();
  EXPECT_DOUBLE_EQ(g.score - score, 10);
  EXPECT_EQ(g.combo, 4);
}

}  // namespace
