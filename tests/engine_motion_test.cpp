// Built-in motion and animation, and the tolerance helpers.
#include <gtest/gtest.h>

#include <climits>

#include "engine/numbers.h"
#include "engine_fixture.h"

using namespace zvtest;

namespace {
// Gives each test a fresh world, made after the types are installed as that order is required.
// Frames get empty input and draw to NullDraw, so the tests see just the built-in motion and
// animation.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_test_types();
    world = std::make_unique<World>(1);
  }
  void frame() { world->run_frame({}, draw); }
  std::unique_ptr<World> world;
  NullDraw draw;
};
}  // namespace

TEST_F(MotionTest, SpeedAndDirectionStayConsistentWithComponents) {
  auto* a = world->create<t_other>(0, 0);
  a->motion_set(90, 10);  // straight up: y grows downward
  EXPECT_NEAR(a->hspeed(), 0, 1e-9);
  EXPECT_NEAR(a->vspeed(), -10, 1e-9);
  // The kept vspeed of -10 joins hspeed 10: length sqrt(200), heading 45.
  a->set_hspeed(10);
  EXPECT_NEAR(a->speed(), std::sqrt(200.0), 1e-9);
  EXPECT_NEAR(a->direction(), 45, 1e-9);
  a->set_direction(180);
  EXPECT_NEAR(a->hspeed(), -std::sqrt(200.0), 1e-9);
  // With both components at zero the heading can't be worked out from them, so it has to be
  // remembered.
  a->set_speed(0);
  EXPECT_NEAR(a->direction(), 180, 1e-9) << "stopping keeps the heading";
  a->set_direction(-90);
  EXPECT_NEAR(a->direction(), 270, 1e-9);
}

TEST_F(MotionTest, FrictionThenGravityThenPosition) {
  auto* a = world->create<t_other>(100, 100);
  a->motion_set(0, 10);
  a->friction = 3;
  frame();
  // Friction comes off before the move: 10 - 3 = 7, so x is 107 and not 110.
  EXPECT_NEAR(a->x, 107, 1e-9);
  frame();
  frame();
  frame();  // 7 -> 4 -> 1 -> 0, never negative
  EXPECT_NEAR(a->speed(), 0, 1e-9);
  EXPECT_NEAR(a->x, 112, 1e-9);

  auto* b = world->create<t_other>(0, 0);
  b->gravity = 0.5;
  b->gravity_direction = 90;  // pulls up
  frame();
  frame();
  // Gravity also acts before the move: vspeed -0.5 then -1.0, so y goes to -0.5 and then -1.5.
  EXPECT_NEAR(b->vspeed(), -1.0, 1e-9);
  EXPECT_NEAR(b->y, -1.5, 1e-9);
  EXPECT_NEAR(b->direction(), 90, 1e-9);
}

TEST_F(MotionTest, AnimationAdvancesAndWrapsOverTheFrames) {
  Sprite s("s_anim", 2, 2, 0, 0);
  for (int i = 0; i < 4; ++i) s.add_frame(std::vector<Rgba>(4, Rgba{255, 0, 0, 255}));
  SpriteBank bank;
  int id = bank.add(s);
  world->set_sprites(bank);
  auto* a = world->create<t_other>(0, 0);
  a->sprite = id;
  a->image_speed = 0.5;
  for (int i = 0; i < 7; ++i) frame();
  // Seven halves give 3.5, still inside the four frames. The eighth reaches 4 and wraps to 0, and
  // from there a step of -1 wraps to 3.
  EXPECT_NEAR(a->image_index, 3.5, 1e-9);
  frame();
  EXPECT_NEAR(a->image_index, 0, 1e-9);
  a->image_speed = -1;
  frame();
  EXPECT_NEAR(a->image_index, 3, 1e-9);
}

TEST(Numbers, ToleranceAndAngles) {
  double v = 0;
  for (int i = 0; i < 10; ++i) v += 0.1;
  // Ten additions of 0.1 end just below 1.0, so approx_lt has to say no although v really is
  // smaller.
  EXPECT_FALSE(v == 1.0);
  EXPECT_TRUE(zv::approx_eq(v, 1.0));
  EXPECT_TRUE(zv::approx_ge(v, 1.0));
  EXPECT_TRUE(zv::approx_le(v, 1.0));
  EXPECT_FALSE(zv::approx_lt(v, 1.0));
  EXPECT_NEAR(zv::point_direction(0, 0, 0, -5), 90, 1e-9);
  EXPECT_NEAR(zv::point_direction(0, 0, -5, 0), 180, 1e-9);
  // 10 - 350 is -340, and a full turn more gives the short way round, 20.
  EXPECT_NEAR(zv::angle_difference(10, 350), 20, 1e-9);
  EXPECT_NEAR(zv::lengthdir_y(10, 270), 10, 1e-9);
}

// Whole numbers from doubles that may be anything: damaged data, far-flung instances.
TEST(Numbers, FloorToIntHoldsEveryDoubleInsideTheRange) {
  // Fractions round down, so -2.5 gives -3. Values beyond a type's range stop at its limit, and
  // NaN gives 0. 2147483648 is one above INT_MAX, so the two widths differ there.
  struct Row {
    double v;
    int as_int;
    long long as_int64;
  } rows[] = {
      {2.7, 2, 2},
      {-2.5, -3, -3},
      {1e308, INT_MAX, LLONG_MAX},
      {-1e308, INT_MIN, LLONG_MIN},
      {INFINITY, INT_MAX, LLONG_MAX},
      {NAN, 0, 0},
      {2147483648.0, INT_MAX, 2147483648LL},
      {-2147483649.0, INT_MIN, -2147483649LL},
      {9.3e18, INT_MAX, LLONG_MAX},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(floor_to_int(r.v), r.as_int) << r.v;
    EXPECT_EQ(floor_to_int64(r.v), r.as_int64) << r.v;
  }
}
