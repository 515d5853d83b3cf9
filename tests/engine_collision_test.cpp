// Contact queries: boxes and exact outlines under scale and angle, and the grid.
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace zvtest;

namespace {

// Moves itself inside step(), during a frame, and so has to reach the grid without a moved() call.
struct mover : t_mother {
  ZV_OBJECT(mover, t_mother)
  double to_x = 0, to_y = 0;
  void step() override {
    x = to_x;
    y = to_y;
  }
};

class CollisionTest : public ::testing::Test {
 protected:
  // The types go into the registry before the world creates any of them, and both sprites into the
  // bank before the world gets it; box and ell keep the ids that tests pass to make().
  void SetUp() override {
    install_test_types();
    TypeRegistry::get().install({&mover::desc});
    world = std::make_unique<World>(3);
    SpriteBank bank;
    box = bank.add(solid_sprite("s_box", 10, 10));
    ell = bank.add(l_sprite("s_l", 10));
    world->set_sprites(bank);
  }
  // Sprite, scale and angle are set after create() with no call to moved(); the tests expect
  // queries to see them all the same.
  t_mother* make(int spr, double x, double y, double scale = 1, double angle = 0) {
    auto* m = world->create<t_mother>(x, y);
    m->sprite = spr;
    m->image_xscale = m->image_yscale = scale;
    m->image_angle = angle;
    return m;
  }
  std::unique_ptr<World> world;
  NullDraw draw;
  int box = -1, ell = -1;
};

}  // namespace

TEST_F(CollisionTest, RotatedBoxIsAnOrientedRectangleNotItsBounds) {
  make(box, 0, 0, 5, 45);  // a 50x50 square turned into a diamond
  // The half diagonal is 25 * 1.414 = 35.4, so 34 along an axis is inside and 36 outside.
  // Elsewhere a point is inside while |x| + |y| stays below 35.4: 10 + 10 passes, 20 + 20 misses
  // although the upright bounds contain it.
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {{34, 0, true}, {36, 0, false}, {30, 10, false}, {0, -34, true}, {20, 20, false}, {10, 10, true}};
  for (const Case& c : cases)
    EXPECT_EQ(world->collision_point<t_mother>(c.x, c.y, false) != nullptr, c.hit) << c.x << "," << c.y;
}

TEST_F(CollisionTest, ExactOutlineFollowsOpaquePixelsUnderScaleAndAngle) {
  auto* l = make(ell, 0, 0, 5, 0);  // left column x 0..5, bottom row y 45..50
  // Each shape is asked twice, against the whole 50x50 box and against the opaque pixels. The row
  // starts 20 below (25, 25), so a circle of radius 10 misses it and one of 21 reaches it;
  // likewise the line ending at y 46 crosses into the row at 45.
  struct Case {
    const char* what;
    QueryShape q;
    bool box_hit, exact_hit;
  } cases[] = {
      {"point in the hollow", QueryShape::at_point(25, 25), true, false},
      {"point on the column", QueryShape::at_point(2, 25), true, true},
      {"point on the row", QueryShape::at_point(25, 47), true, true},
      {"small circle in the hollow", QueryShape::in_circle(25, 25, 10), true, false},
      {"circle reaching the row", QueryShape::in_circle(25, 25, 21), true, true},
      {"line through the hollow", QueryShape::on_line(20, 20, 40, 40), true, false},
      {"line into the row", QueryShape::on_line(20, 20, 40, 46), true, true},
      {"rectangle in the hollow", QueryShape::in_rect(10, 10, 40, 40), true, false},
      {"rectangle over the column", QueryShape::in_rect(-10, 10, 6, 12), true, true},
      {"point outside", QueryShape::at_point(60, 25), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world->query(t_mother::desc, c.q, false, nullptr) == l, c.box_hit) << c.what;
    EXPECT_EQ(world->query(t_mother::desc, c.q, true, nullptr) == l, c.exact_hit) << c.what;
  }
  // Turned 90 degrees counter-clockwise: the column lies along the top, the row at the right.
  l->image_angle = 90;
  world->moved(l);  // changed from outside its own events
  // The turn takes (x, y) to (y, -x): the column lands on x 0..50, y -5..0 and the row on x
  // 45..50, y -50..0, which leaves (25, -25) in the hollow.
  EXPECT_NE(world->collision_point<t_mother>(25, -2, true), nullptr);
  EXPECT_EQ(world->collision_point<t_mother>(25, -25, true), nullptr);
  EXPECT_NE(world->collision_point<t_mother>(47, -25, true), nullptr);
  // Mirrored: the column moves to the left of the origin.
  l->image_angle = 0;
  l->image_xscale = -5;
  world->moved(l);
  EXPECT_NE(world->collision_point<t_mother>(-2, 25, true), nullptr);
  EXPECT_EQ(world->collision_point<t_mother>(2, 25, true), nullptr);
}

TEST_F(CollisionTest, QueriesReturnTheOldestTouchingInstanceAndHonourKinds) {
  auto* first = make(box, 0, 0, 2);
  make(box, 3, 0, 2);
  auto* child = world->create<t_child>(100, 0);
  child->sprite = box;
  EXPECT_EQ(world->collision_circle<t_mother>(1, 0, 5, false), first);
  // With the oldest left out, the answer is the next one made, whose id is one higher.
  EXPECT_EQ(world->collision_circle<t_mother>(1, 0, 5, false, first)->id(), first->id() + 1);
  EXPECT_EQ(world->collision_point<t_child>(1, 0, false), nullptr);
  EXPECT_EQ(world->collision_point<t_mother>(100, 0, false), child);
  EXPECT_EQ(world->collision_point<t_other>(100, 0, false), nullptr);
  std::vector<Instance*> all;
  world->query_all(t_mother::desc, QueryShape::in_rect(-50, -50, 150, 50), false, nullptr, all);
  EXPECT_EQ(all.size(), 3u);
}

TEST_F(CollisionTest, InstancePlaceAndPlaceFree) {
  auto* a = make(box, 0, 0, 1);
  auto* wall = make(box, 30, 0, 1);
  wall->solid = true;
  // The box is tried at x 21 without moving: it would span 16..26 and overlap the wall's 25..35,
  // while at 19 it ends at 24.
  EXPECT_EQ(world->instance_place<t_mother>(*a, 21, 0), wall);
  EXPECT_EQ(world->instance_place<t_mother>(*a, 19, 0), nullptr);
  EXPECT_FALSE(world->place_free(*a, 22, 0));
  EXPECT_TRUE(world->place_free(*a, 0, 0));
}

TEST_F(CollisionTest, GridFollowsInstancesThatMoveDuringTheFrame) {
  auto* m = world->create<mover>(0, 0);
  m->sprite = box;
  m->to_x = 2000;  // far outside the room, into the grid's border cells
  m->to_y = 500;
  EXPECT_NE(world->collision_point<t_mother>(0, 0, false), nullptr);
  // The frame runs step(), after which the old place must be empty and the new one found.
  world->run_frame({}, draw);
  EXPECT_EQ(world->collision_point<t_mother>(0, 0, false), nullptr);
  EXPECT_EQ(world->collision_point<t_mother>(2000, 500, false), m);
  m->x = 400;
  world->moved(m);
  EXPECT_EQ(world->collision_point<t_mother>(400, 500, false), m);
  auto* late = make(box, 700, 700);
  EXPECT_EQ(world->collision_point<t_mother>(700, 700, false), late) << "created after the grid was built";
  late->destroy();
  EXPECT_EQ(world->collision_point<t_mother>(700, 700, false), nullptr);
}

TEST_F(CollisionTest, GridAgreesWithTestingEveryInstance) {
  Random r(99);
  std::vector<Instance*> all;
  for (int i = 0; i < 300; ++i) {
    auto* m = make(r.irandom(1) ? box : ell, r.random(852), r.random(1136), 0.5 + r.random(5), r.random(360));
    all.push_back(m);
  }
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    bool exact = i % 2 == 0;
    double x = r.random(852), y = r.random(1136);
    // The shape changes with i % 3 and exactness with i % 2, so all six pairings come up.
    QueryShape q = i % 3 == 0   ? QueryShape::in_circle(x, y, r.random(40))
                   : i % 3 == 1 ? QueryShape::on_line(x, y, x + r.random(200) - 100, y + r.random(200) - 100)
                                : QueryShape::in_rect(x, y, x + r.random(60), y + r.random(60));
    Instance* expect = nullptr;
    // The list is in order of creation, so stopping at the first touching instance gives the
    // oldest, which is what the query has to return.
    for (Instance* inst : all) {
      Outline o;
      if (Outline::of(*inst, inst->x, inst->y, o) && shape_touches(q, o, exact)) {
        expect = inst;
        break;
      }
    }
    ASSERT_EQ(world->query(t_mother::desc, q, exact, nullptr), expect) << "query " << i;
    hits += expect != nullptr;
  }
  // Two nulls also agree, so enough queries must have hit something for the comparison to mean
  // anything.
  EXPECT_GT(hits, 200);
}
