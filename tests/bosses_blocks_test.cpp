// The falling-blocks boss: row clears and their pulses, the first piece, pushing and
// turning pieces, landing on the grid, the overflow blast, timings by level, and a
// scene of the fight in each damage stage.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/blocks_boss.h"
#include "menus/freeze_panel.h"
#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/spawn.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct Blocks : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<std::string> made;

  Blocks() {
    f.game.on_spawn = [this](const std::string& type, double, double) { made.push_back(type); };
  }

  // A boss at L, through its entry, with no piece of its own on the way.
  boss_6* enter(double level) {
    g.level = level;
    auto* b = static_cast<boss_6*>(spawn(f.game, "boss_6", 426, -50));
    b->cre = 1;
    while (b->ttt3 > 0) f.steps(1);
    f.steps(1);
    return b;
  }
  // A piece of `type` held still at (x, y) past its start delay.
  boss_6_brick_mother* piece(const char* type, double x, double y) {
    auto* p = static_cast<boss_6_brick_mother*>(spawn(f.game, type, x, y));
    p->x = x;
    p->y = y;
    p->set_vspeed(0);
    p->ttt = 0;
    p->image_xscale = p->image_yscale = 1;
    return p;
  }
  void fill_row(int k, int columns = 10) {
    for (int i = 0; i < columns; ++i) f.make<boss_6_brick0>(blocks_column_x(g, i), blocks_row_y(k));
  }
  int cells_in_row(int k) {
    int n = 0;
    for (auto* c : f.all<boss_6_brick0>()) n += approx_eq(c->y, blocks_row_y(k));
    return n;
  }
};

}  // namespace

TEST_F(Blocks, HitPointsAndFallingSpeedFollowTheLevel) {
  struct Case {
    double level, hp, fall;
  } cases[] = {{0, 4000, 1}, {15, 8000, 2}, {30, 12000, 3}};
  for (const Case& c : cases) {
    probe::PlaneFixture fx;
    fx.game.gs.level = c.level;
    auto* b = static_cast<boss_6*>(spawn(fx.game, "boss_6", 426, -50));
    EXPECT_DOUBLE_EQ(b->hp_max, c.hp) << c.level;
    auto* p = static_cast<boss_6_brick_mother*>(spawn(fx.game, "boss_6_brick4", 426, 300));
    EXPECT_DOUBLE_EQ(p->vspeed(), c.fall) << c.level;
    EXPECT_DOUBLE_EQ(p->ttt, 4) << c.level;
  }
}

TEST_F(Blocks, CreationLaysTheFloorEndsTheWeaponAndShowsTheTipOnlyUntilBeaten) {
  {
    probe::PlaneFixture never_beaten;
    never_beaten.game.gs.boss_best[6] = 999999999999999.0;
    spawn(never_beaten.game, "boss_6", 426, -50);
    EXPECT_EQ(never_beaten.world->count<ui_tip_tetris>(), 1);
    EXPECT_EQ(never_beaten.world->count<boss_6>(), 0) << "the tip holds the fight still";
  }
  cha_pl* plane = f.plane();
  plane->mode = 12;
  plane->mode_t = 500;
  spawn(f.game, "boss_6", 426, -50);
  EXPECT_DOUBLE_EQ(plane->mode_t, 2);
  EXPECT_DOUBLE_EQ(plane->ttt, 2);
  EXPECT_EQ(cells_in_row(0), 10);
  EXPECT_EQ(f.count<boss_6_tip>(), 1);
  EXPECT_EQ(std::count(made.begin(), made.end(), "ui_tip_tetris"), g.boss_best[6] >= 999999999999998.0 ? 1 : 0);
  // The floor never clears: its cells never count their row.
  f.steps(60);
  EXPECT_EQ(cells_in_row(0), 10);
  EXPECT_EQ(f.count<boss_6_exp>(), 0);
}

TEST_F(Blocks, TheFirstPieceIsNeverSZOrI) {
  std::set<std::string> first;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    probe::PlaneFixture fx;
    fx.world->rng().set_seed(seed);
    std::string kind;
    fx.game.on_spawn = [&kind](const std::string& type, double, double) {
      if (kind.empty() && type.rfind("boss_6_brick", 0) == 0) kind = type;
    };
    spawn(fx.game, "boss_6", 426, -50);
    fx.steps(40);
    ASSERT_FALSE(kind.empty()) << seed;
    first.insert(kind);
  }
  EXPECT_EQ(first, (std::set<std::string>{"boss_6_brick1", "boss_6_brick2", "boss_6_brick3", "boss_6_brick4"}));
}

TEST_F(Blocks, APieceLandsOnTheGridAsFourCellsAndTheNextOneFollows) {
  boss_6* b = enter(0);
  auto* p = static_cast<boss_6_brick_mother*>(spawn(f.game, "boss_6_brick1", 426, 950));
  const double px = p->x;
  EXPECT_TRUE(approx_eq(std::fmod(px - g.edge_l, 64), 0)) << px;
  b->cre = 1;
  for (int i = 0; i < 200 && f.world->holds_alive(p); ++i) f.steps(1);
  ASSERT_FALSE(f.world->holds_alive(p));
  // A T at angle 0: one cell on top, three below, on rows 2 and 1.
  EXPECT_EQ(cells_in_row(1), 3);
  EXPECT_EQ(cells_in_row(2), 1);
  std::set<double> xs;
  for (auto* c : f.all<boss_6_brick0>())
    if (approx_eq(c->y, blocks_row_y(1))) xs.insert(c->x);
  EXPECT_EQ(xs, (std::set<double>{px - 32, px + 32, px + 96}));
  EXPECT_DOUBLE_EQ(b->cre, 0);
  made.clear();
  f.steps(1);
  EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const std::string& t) { return t.rfind("boss_6_brick", 0) == 0; }), 1);
}

TEST_F(Blocks, EachPiecesOutlineCoversItsCellsAtEveryAngle) {
  enter(0);
  for (const char* type : {"boss_6_brick1", "boss_6_brick2", "boss_6_brick3", "boss_6_brick4", "boss_6_brick5",
                           "boss_6_brick6", "boss_6_brick7"}) {
    auto* p = piece(type, 426, 500);
    for (double angle : {0.0, 90.0, 180.0, 270.0}) {
      p->image_angle = angle;
      f.world->moved(p);
      const auto e = p->extents();
      for (int i = 0; i < 4; ++i) {
        double cx = 0, cy = 0;
        p->cell(i, cx, cy);
        EXPECT_EQ(f.world->collision_point<boss_6_brick_mother>(cx, cy, true), p) << type << " " << angle << " " << i;
        EXPECT_GE(cx - 32, p->x - e.l - 1e-6) << type << " " << angle;
        EXPECT_LE(cx + 32, p->x + e.r + 1e-6) << type << " " << angle;
        EXPECT_GE(cy - 32, p->y - e.t - 1e-6) << type << " " << angle;
        EXPECT_LE(cy + 32, p->y + e.b + 1e-6) << type << " " << angle;
      }
    }
    p->destroy();
  }
}

TEST_F(Blocks, SidePushesMoveOneColumnUnlessTheFarSideIsTakenAndStayInThePlayfield) {
  struct Case {
    const char* what;
    double piece_x;
    bool plane_left;      // the plane pushes from the left (else from the right)
    bool blocked;         // a landed cell at the far side
    double expected_dx;
  } cases[] = {
      {"pushed from the left", 426 - 42, true, false, 64},
      {"from the left, far side taken", 426 - 42, true, true, 0},
      {"pushed from the right", 426 - 42, false, false, -64},
      {"from the right, far side taken", 426 - 42, false, true, 0},
  };
  for (const Case& c : cases) {
    probe::PlaneFixture fx;
    fx.game.gs.level = 0;
    spawn(fx.game, "boss_6", 426, -300)->set_vspeed(0);
    auto* p = static_cast<boss_6_brick_mother*>(spawn(fx.game, "boss_6_brick4", c.piece_x, 600));
    p->x = c.piece_x;
    p->set_vspeed(0);
    p->ttt = 0;
    p->image_xscale = p->image_yscale = 1;
    // An O: 64 each way.
    const double side = c.plane_left ? p->x - 64 - 8 : p->x + 64 + 8;
    // Beside its lower half, clear of the strip above that pushes it down.
    cha_pl* plane = fx.plane(side, 600 + 50);
    plane->hp = 100;
    if (c.blocked) fx.make<boss_6_brick0>(c.plane_left ? p->x + 96 : p->x - 96, 600 + 32);
    const double x0 = p->x;
    fx.step();
    EXPECT_DOUBLE_EQ(p->x - x0, c.expected_dx) << c.what;
  }
  // Against the wall: a push never takes a piece out of the playfield.
  enter(0);
  auto* p = piece("boss_6_brick7", g.edge_r - 128, 600);
  f.plane(p->x - 128 - 8, 600 + 50)->hp = 100;
  f.steps(5);
  EXPECT_LE(p->x + p->extents().r, g.edge_r + 1e-9);
  p->x = g.edge_l - 50;
  f.steps(1);
  EXPECT_GE(p->x - p->extents().l, g.edge_l - 1e-9);
}

TEST_F(Blocks, ThePlaneAbovePushesAPieceDown) {
  enter(0);
  auto* p = piece("boss_6_brick4", 426, 600);
  f.plane(p->x, 600 - 64 - 10)->hp = 100;
  const double y0 = p->y;
  f.step();
  EXPECT_DOUBLE_EQ(p->y - y0, 20);
}

TEST_F(Blocks, ShotsTurnAPieceAtMostOncePerCooldown) {
  enter(0);
  auto* p = piece("boss_6_brick1", 426, 500);
  // Hit every frame for 40 frames: turns in frames 1, 17 and 33.
  std::vector<int> turns;
  double last = p->image_angle;
  for (int frame = 1; frame <= 40; ++frame) {
    p->hp -= 1;
    p->y = 500;
    f.step();
    if (!approx_eq(p->image_angle, last)) turns.push_back(frame);
    last = p->image_angle;
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 17, 33}));
  // A hit inside the cooldown is forgotten once the cooldown is over.
  auto* q = piece("boss_6_brick1", 426, 300);
  q->hp -= 1;
  f.step();
  const double turned = q->image_angle;
  q->hp -= 1;  // inside the cooldown
  f.steps(30);
  EXPECT_DOUBLE_EQ(q->image_angle, turned);
}

TEST_F(Blocks, AStackAtTheChuteBlowsUpHurtsThePlaneAndTheNextPieceFollows) {
  boss_6* b = enter(0);
  cha_pl* plane = f.plane(200, 1000);
  plane->hp = 3;
  g.skill[1] = 5;
  auto* p = static_cast<boss_6_brick_mother*>(spawn(f.game, "boss_6_brick4", 426, 400));
  b->cre = 1;
  // A cell whose landing line crosses the piece before its delay is over.
  f.make<boss_6_brick0>(p->x, p->y + 30)->check = 1;
  f.make<boss_6_brick0>(p->x + 64 * 3, p->y + 30)->check = 1;  // beside the blast: cleared
  f.step();
  ASSERT_FALSE(f.world->holds_alive(p));
  EXPECT_EQ(f.count<boss_6_boom>(), 1);
  EXPECT_DOUBLE_EQ(b->cre, 0);
  f.steps(3);
  EXPECT_DOUBLE_EQ(plane->hp, 2);
  EXPECT_EQ(cells_in_row(0), 10);
  EXPECT_EQ(f.count<boss_6_brick0>(), 10) << "the cells by the blast are gone";
  // Within the cooldown a second blast only shakes; once it has run down it hurts again.
  f.make<boss_6_boom>(426, 400);
  f.steps(3);
  EXPECT_DOUBLE_EQ(plane->hp, 2);
  f.steps(70);
  f.make<boss_6_boom>(426, 400);
  f.steps(3);
  EXPECT_DOUBLE_EQ(plane->hp, 1);
}

TEST_F(Blocks, ARowClearCostsTheBossAThousandAndCellsAboveDropARow) {
  boss_6* b = enter(0);
  fill_row(1);
  fill_row(2, 9);
  f.steps(1);
  EXPECT_EQ(f.count<boss_6_exp>(), 1);
  f.steps(12);
  EXPECT_DOUBLE_EQ(b->hp, 3000);
  // Row 2's nine cells came down into row 1 and do not count that row again.
  EXPECT_EQ(cells_in_row(1), 9);
  EXPECT_EQ(cells_in_row(2), 0);
  f.steps(10);
  EXPECT_EQ(f.count<boss_6_exp>(), 0);
  EXPECT_DOUBLE_EQ(b->hp, 3000);
  // Four single rows defeat it at level 0.
  for (int n = 0; n < 3; ++n) {
    for (auto* c : f.all<boss_6_brick0>())
      if (c->y < blocks_row_y(0) - 1) c->destroy();
    fill_row(1);
    f.steps(15);
  }
  EXPECT_FALSE(f.world->holds_alive(b));
}

TEST_F(Blocks, FourRowsClearedTogetherHitAsHardAsSevenFromTheTopDown) {
  boss_6* b = enter(30);
  const double hp0 = b->hp;
  for (int k = 1; k <= 4; ++k) fill_row(k);
  std::vector<double> losses;
  double last = hp0;
  for (int i = 0; i < 40; ++i) {
    f.step();
    if (!approx_eq(b->hp, last)) {
      losses.push_back(last - b->hp);
      last = b->hp;
    }
  }
  EXPECT_EQ(losses, (std::vector<double>{1000, 1500, 2000, 2500}));
  EXPECT_DOUBLE_EQ(hp0 - b->hp, 7000);
  // One message, for the last row of the clear.
  EXPECT_EQ(f.count<trg_words>(), 1);
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(cells_in_row(k), k == 0 ? 10 : 0) << k;
}

TEST_F(Blocks, ThePartsGoWithTheBoss) {
  boss_6* b = enter(0);
  b->cre = 0;
  f.steps(2);
  fill_row(3, 4);
  f.steps(1);
  ASSERT_GE(f.count<boss_6_brick_mother>(), 1);
  b->destroy();
  f.steps(2);
  EXPECT_EQ(f.count<boss_6_brick_mother>(), 0);
  EXPECT_EQ(f.count<boss_6_brick0>(), 0);
  EXPECT_EQ(f.count<boss_6_tip>(), 0);
  EXPECT_EQ(f.count<boss_6_boom>(), 0) << "a piece that outlives the boss does not blow up";
}

namespace {

struct BlocksScene : SceneFixture {
  boss_6* start() {
    add_background();
    f.world->start_room(room_game);
    run(2);
    destroy_all(*f.world, NamedType("trg_game"));
    if (cha_pl* plane = f.world->first<cha_pl>()) plane->hp = 1e9;
    f.game.gs.level = 20;
    auto* b = static_cast<boss_6*>(spawn(f.game, "boss_6", 426, -50));
    run(40);
    // A ragged stack to look at.
    const int heights[10] = {3, 2, 4, 1, 0, 2, 3, 5, 2, 1};
    for (int i = 0; i < 10; ++i)
      for (int k = 1; k <= heights[i]; ++k) {
        auto* c = f.world->create<boss_6_brick0>(blocks_column_x(f.game.gs, i), blocks_row_y(k));
        c->check = 1;
      }
    return b;
  }
};

}  // namespace

TEST_F(BlocksScene, TheBlocksBossInEachStage) {
  boss_6* b = start();
  for (int stage = 0; stage < 3; ++stage) {
    b->hp = b->hp_max * (stage == 0 ? 1.0 : stage == 1 ? 0.6 : 0.25);
    b->image_index = stage;
    run(25);
    ASSERT_TRUE(f.world->holds_alive(b));
    EXPECT_GT(keep("blocks_boss_stage" + std::to_string(stage)), 1000);
  }
}
