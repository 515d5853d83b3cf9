// Particle types and systems: emission, life, colour and opacity over the life,
// motion, linked types, drawing and reproducibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/particles.h"
#include "engine/recording_draw.h"

namespace {

using namespace zv;

// Keeps what the particle drawing needs checked: centres and sizes of squares, and
// the full sprite settings.
struct DrawnParticle {
  // Tells which call filled the record. For a rect, name and how keep their defaults; for a
  // sprite, half_w and half_h stay 0 and the size has to be read from how.
  bool sprite = false;
  std::string name;
  double x = 0, y = 0, half_w = 0, half_h = 0;
  Color color;
  double alpha = 1;
  bool additive = false;
  SpriteDraw how;
};

// Records the two calls the tests look at and leaves the rest to NullDraw. Shots are kept in
// drawing order, which lets a test pick out a particle by its index.
class ShotDraw : public NullDraw {
 public:
  std::vector<DrawnParticle> shots;
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool, bool additive) override {
    DrawnParticle s;
    // Corners become a centre and half sizes: a rect from 36.8 to 43.2 is stored as centre 40 and
    // half width 3.2.
    s.x = (x1 + x2) / 2;
    s.y = (y1 + y2) / 2;
    s.half_w = (x2 - x1) / 2;
    s.half_h = (y2 - y1) / 2;
    s.color = c;
    s.alpha = a;
    s.additive = additive;
    shots.push_back(s);
  }
  void sprite(const Sprite& sp, double x, double y, const SpriteDraw& how) override {
    DrawnParticle s;
    s.sprite = true;
    s.name = sp.name();
    s.x = x;
    s.y = y;
    s.color = how.tint;
    s.alpha = how.alpha;
    s.additive = how.additive;
    s.how = how;
    shots.push_back(s);
  }
};

// A particle that stands still for `life` frames.
ParticleType still(int life = 100) {
  ParticleType t;
  t.size_min = t.size_max = 0.1;
  t.life_min = t.life_max = life;
  return t;
}

// Equal minimum and maximum leave nothing to chance, so positions can be worked out by hand.
ParticleType moving(double heading, double speed, int life = 100) {
  ParticleType t = still(life);
  t.heading_min = t.heading_max = heading;
  t.speed_min = t.speed_max = speed;
  return t;
}

// Drawing takes the system as const and does not age the particles, so a test may look between two
// updates without changing the result.
std::vector<DrawnParticle> shoot(const ParticleSystem& ps) {
  ShotDraw d;
  ps.draw(d);
  return d.shots;
}

// Each frame is 4 by 4, hence 16 pixels. A particle type holds only a pointer to its sprite, so
// the returned sprite must outlive the system that draws it.
Sprite frames_sprite(const char* name, int frames) {
  Sprite s(name, 4, 4, 2, 2);
  for (int i = 0; i < frames; ++i) s.add_frame(std::vector<Rgba>(16, Rgba{255, 255, 255, 255}));
  return s;
}

TEST(ParticleEmission, CountsPointsRegionsAndChances) {
  Random rng(3);
  ParticleSystem ps;
  int t = ps.add_type(still());
  ps.emit(t, 100, 200, 5, rng);
  ps.emit(t, 0, 0, 0, rng);
  // Only one type has been added, so -1, 7 and the 3 below are all unknown ids and must be ignored
  // without an error.
  ps.emit(-1, 0, 0, 5, rng);
  ps.emit(7, 0, 0, 5, rng);
  ps.emit_region(3, 0, 0, 10, 10, 5, rng);
  ASSERT_EQ(ps.count(), 5) << "no count and unknown types emit nothing";
  for (const DrawnParticle& s : shoot(ps)) {
    EXPECT_DOUBLE_EQ(s.x, 100);
    EXPECT_DOUBLE_EQ(s.y, 200);
  }

  ParticleSystem region;
  int r = region.add_type(still());
  region.emit_region(r, 50, 300, 10, 100, 400, rng);  // corners in either order
  ASSERT_EQ(region.count(), 400);
  double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
  for (const DrawnParticle& s : shoot(region)) {
    lo_x = std::min(lo_x, s.x), hi_x = std::max(hi_x, s.x);
    lo_y = std::min(lo_y, s.y), hi_y = std::max(hi_y, s.y);
  }
  EXPECT_GE(lo_x, 10);
  EXPECT_LE(hi_x, 50);
  EXPECT_GE(lo_y, 100);
  EXPECT_LE(hi_y, 300);
  // The outer checks alone would pass if all particles sat in the middle. These ask for one close
  // to each edge: a 2-wide strip of 40 is a 5% chance, and 400 even draws miss it about once in a
  // billion.
  EXPECT_LT(lo_x, 12);
  EXPECT_GT(hi_x, 48);
  EXPECT_LT(lo_y, 110);
  EXPECT_GT(hi_y, 290);

  ParticleSystem chance;
  int c = chance.add_type(still());
  chance.emit(c, 0, 0, -1, rng);
  EXPECT_EQ(chance.count(), 1) << "-1 is a sure one";
  // A negative count is a chance of one in that many: -4 over 4000 calls should give about 1000.
  // The limits lie more than five standard deviations away, and the leading 1 is the sure particle
  // from before.
  for (int i = 0; i < 4000; ++i) chance.emit(c, 0, 0, -4, rng);
  EXPECT_GT(chance.count(), 1 + 850);
  EXPECT_LT(chance.count(), 1 + 1150);
}

TEST(ParticleLife, DrawnOnExactlyItsLifeOfFrames) {
  struct Case {
    int min, max;
    int all_alive_after;  // updates after which every particle still lives
    int all_gone_after;
  };
  // For lives 5 to 8 all 400 are drawn on frames 0 to 4 and none from frame 8 on. Limits given as
  // 8 to 5 behave the same, and a life of 0 or less still gives one drawn frame.
  const Case cases[] = {{10, 10, 9, 10}, {5, 8, 4, 8}, {8, 5, 4, 8}, {1, 1, 0, 1}, {0, -3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("life " + std::to_string(c.min) + ".." + std::to_string(c.max));
    Random rng(11);
    ParticleSystem ps;
    ParticleType t = still();
    t.life_min = c.min;
    t.life_max = c.max;
    ps.emit(ps.add_type(t), 0, 0, 400, rng);
    std::vector<int> drawn;
    for (int frame = 0; frame < 12; ++frame) {
      // The count is taken before the update, so drawn[k] is the picture after k updates and
      // drawn[0] the one at birth.
      drawn.push_back(static_cast<int>(shoot(ps).size()));
      ps.update(rng);
    }
    for (int k = 0; k <= c.all_alive_after; ++k) EXPECT_EQ(drawn[static_cast<size_t>(k)], 400) << "frame " << k;
    for (int k = c.all_gone_after; k < 12; ++k) EXPECT_EQ(drawn[static_cast<size_t>(k)], 0) << "frame " << k;
    // Every whole life in the range occurs: the count drops on each of those frames.
    for (int k = c.all_alive_after + 1; k <= c.all_gone_after; ++k)
      EXPECT_LT(drawn[static_cast<size_t>(k)], drawn[static_cast<size_t>(k - 1)]) << "frame " << k;
    // The dead are removed from the system and not merely left undrawn.
    EXPECT_EQ(ps.count(), 0);
  }
}

TEST(ParticleLife, ColourAndOpacityRunFromBirthToDeath) {
  const Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
  struct Case {
    const char* what;
    std::function<void(ParticleType&)> set;
    int frame;  // of a life of 11 frames: 0 birth, 5 middle, 10 death
    Color color;
    double alpha;
  };
  auto three = [&](ParticleType& t) { t.set_color(red, green, blue); };
  auto two = [&](ParticleType& t) { t.set_color(red, blue); };
  auto fade = [](ParticleType& t) { t.set_alpha(1, 0.5); };
  auto flash = [](ParticleType& t) { t.set_alpha(0.2, 1, 0.4); };
  // With a life of 11 the progress is frame / 10. Three values meet at the middle: frame 8 is 0.8,
  // which is 0.6 of the way from the second colour to the third. Frame 2 is 0.4 of the way from
  // opacity 0.2 to 1, giving 0.52.
  const Case cases[] = {
      {"3 colours, birth", three, 0, red, 1},
      {"3 colours, middle", three, 5, green, 1},
      {"3 colours, death", three, 10, blue, 1},
      {"3 colours, between middle and death", three, 8, merge_color(green, blue, 0.6), 1},
      {"2 colours, middle", two, 5, merge_color(red, blue, 0.5), 1},
      {"1 colour stays", [&](ParticleType& t) { t.set_color(green); }, 10, green, 1},
      {"opacity 1 to 0.5, birth", fade, 0, kWhite, 1},
      {"opacity 1 to 0.5, middle", fade, 5, kWhite, 0.75},
      {"opacity 1 to 0.5, death", fade, 10, kWhite, 0.5},
      {"3 opacities, rising", flash, 2, kWhite, 0.52},
      {"3 opacities, middle", flash, 5, kWhite, 1},
      {"3 opacities, death", flash, 10, kWhite, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Random rng(1);
    ParticleSystem ps;
    ParticleType t = still(11);
    c.set(t);
    ps.emit(ps.add_type(t), 0, 0, 1, rng);
    for (int k = 0; k < c.frame; ++k) ps.update(rng);
    auto shots = shoot(ps);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].color, c.color);
    EXPECT_NEAR(shots[0].alpha, c.alpha, 1e-9);
  }
}

TEST(ParticleLife, FullyTransparentOrShrunkenParticlesLiveOnUndrawn) {
  Random rng(1);
  ParticleSystem ps;
  ParticleType gone = still(5);
  // Of a life of 5, opacity is 1 up to frame 2, 0.5 on frame 3 and 0 on frame 4, so the particle
  // is drawn four times although it lives for five frames.
  gone.set_alpha(1, 1, 0);
  ParticleType shrink = still(50);
  shrink.size_change = -0.04;  // 0.1, 0.06, 0.02, then zero for good
  ps.emit(ps.add_type(gone), 0, 0, 1, rng);
  ps.emit(ps.add_type(shrink), 0, 0, 1, rng);
  std::vector<size_t> drawn;
  for (int k = 0; k < 6; ++k) {
    drawn.push_back(shoot(ps).size());
    ps.update(rng);
  }
  // Both are drawn on frames 0 to 2; on frame 3 the shrinking one has reached size zero, and on
  // frame 4 the fading one is transparent.
  EXPECT_EQ(drawn, (std::vector<size_t>{2, 2, 2, 1, 0, 0}));
  EXPECT_EQ(ps.count(), 1) << "the shrunken one is still alive";
}

// Positions of a single particle after each of `frames` updates.
std::vector<DrawnParticle> track(const ParticleType& t, int frames) {
  // The first entry is the position after one update, not at birth. Frames on which nothing is
  // drawn add no entry, which is why callers check the size before they index.
  Random rng(5);
  ParticleSystem ps;
  ps.emit(ps.add_type(t), 0, 0, 1, rng);
  std::vector<DrawnParticle> out;
  for (int k = 0; k < frames; ++k) {
    ps.update(rng);
    auto s = shoot(ps);
    if (!s.empty()) out.push_back(s[0]);
  }
  return out;
}

TEST(ParticleMotion, SpeedChangeStopsAtZeroAndKeepsTheHeading) {
  ParticleType slowing = moving(0, 5);
  slowing.speed_change = -2;  // moves 3, 1, then stops
  auto a = track(slowing, 5);
  ASSERT_EQ(a.size(), 5u);
  // The change is applied before the move, so a speed of 5 gives a first step of 3, then 1. The
  // next value would be -1 but is held at 0; otherwise the particle would turn back.
  const double xs[] = {3, 4, 4, 4, 4};
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(a[k].x, xs[k], 1e-9) << "frame " << k;
    EXPECT_NEAR(a[k].y, 0, 1e-9);
  }

  // Starting from rest, the steps are 1, 2 and 3, which add up to 6 to the left. The heading must
  // survive a speed of zero for this to work.
  ParticleType starting = moving(180, 0);
  starting.speed_change = 1;
  auto b = track(starting, 3);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NEAR(b[0].x, -1, 1e-9);
  EXPECT_NEAR(b[2].x, -6, 1e-9);
  EXPECT_NEAR(b[2].y, 0, 1e-9);
}

TEST(ParticleMotion, GravityTowardNinetyLifts) {
  ParticleType t = moving(0, 0);
  // Gravity adds to the speed before each move: steps of 0.5, 1 and 1.5 add up to 3. Up is
  // negative y.
  t.gravity = 0.5;
  t.gravity_direction = 90;
  auto a = track(t, 3);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(a[0].y, -0.5, 1e-9);
  EXPECT_NEAR(a[1].y, -1.5, 1e-9);
  EXPECT_NEAR(a[2].y, -3.0, 1e-9);
  EXPECT_NEAR(a[2].x, 0, 1e-9);

  // A slowing particle cannot brake against gravity: it drifts up at the gravity rate.
  ParticleType braking = moving(0, 12);
  braking.speed_change = -4;
  braking.gravity = 0.7;
  braking.gravity_direction = 90;
  auto b = track(braking, 8);
  ASSERT_EQ(b.size(), 8u);
  // Braking comes first and takes the speed to zero, then gravity adds 0.7 again, so the rise
  // stays at 0.7 a frame and does not build up. The sideways motion is used up by then.
  EXPECT_NEAR(b[7].y - b[6].y, -0.7, 1e-9);
  EXPECT_NEAR(b[7].x, b[6].x, 1e-9);
}

TEST(ParticleMotion, HeadingsStayInTheirRange) {
  Random rng(8);
  ParticleSystem ps;
  ParticleType t = moving(0, 1);
  t.heading_min = 10;
  t.heading_max = 170;
  ps.emit(ps.add_type(t), 0, 0, 300, rng);
  ps.update(rng);
  double lo = 360, hi = 0;
  for (const DrawnParticle& s : shoot(ps)) {
    EXPECT_LT(s.y, 0) << "an upward fan";
    // After a single update from the origin, the direction to the particle is its heading.
    double h = point_direction(0, 0, s.x, s.y);
    EXPECT_GE(h, 10 - 1e-9);
    EXPECT_LE(h, 170 + 1e-9);
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  EXPECT_LT(lo, 20);
  EXPECT_GT(hi, 160);
}

TEST(ParticleMotion, WiggleStaysWithinItsAmountAndCycles) {
  ParticleType fast = moving(0, 5);
  fast.speed_wiggle = 2;
  auto a = track(fast, 16);
  ASSERT_EQ(a.size(), 16u);
  std::set<long> steps;
  double prev = 0;
  for (const DrawnParticle& s : a) {
    // The step between two positions is the speed in that frame, which has to stay within 5 plus
    // or minus 2.
    double step = s.x - prev;
    EXPECT_GE(step, 3 - 1e-9);
    EXPECT_LE(step, 7 + 1e-9);
    // Rounded to thousandths, so that tiny floating-point differences do not count as separate
    // speeds.
    steps.insert(std::lround(step * 1000));
    prev = s.x;
  }
  EXPECT_GT(steps.size(), 4u) << "the speed oscillates";
  // The cycle takes 16 frames, over which the wiggle cancels out: 16 frames at 5 make 80.
  EXPECT_NEAR(a.back().x, 80, 1e-9) << "a whole cycle averages out";

  ParticleType turning = moving(0, 1);
  turning.heading_wiggle = 30;
  turning.size_wiggle = 0.05;
  auto b = track(turning, 16);
  ASSERT_EQ(b.size(), 16u);
  double px = 0, py = 0, widest = 0;
  for (const DrawnParticle& s : b) {
    // The difference is signed, so a heading of 350 counts as -10 and the limit of 30 holds on
    // both sides.
    double h = angle_difference(point_direction(px, py, s.x, s.y), 0);
    EXPECT_LE(std::fabs(h), 30 + 1e-9);
    widest = std::max(widest, std::fabs(h));
    // Size 0.1 plus or minus 0.05 of a 64-unit square gives a half width between 1.6 and 4.8.
    EXPECT_GE(s.half_w, 32 * 0.05 - 1e-9);
    EXPECT_LE(s.half_w, 32 * 0.15 + 1e-9);
    px = s.x, py = s.y;
  }
  EXPECT_GT(widest, 20);
  EXPECT_NEAR(b.back().y, 0, 1e-6) << "the heading swings both ways";
}

TEST(ParticleLinks, StepAndDeathEmissionAtTheParent) {
  Random rng(2);
  ParticleSystem ps;
  // Children stand still, so where they are later found shows where they were born. Their type is
  // added first because the parent refers to it by id.
  int child = ps.add_type(still(100));
  ParticleType parent = moving(0, 1, 4);
  parent.step_type = child;
  parent.step_count = 2;
  parent.death_type = child;
  parent.death_count = 3;
  int p = ps.add_type(parent);
  ps.emit(p, 0, 0, 1, rng);

  ps.update(rng);
  auto first = shoot(ps);
  ASSERT_EQ(first.size(), 3u);
  for (const DrawnParticle& s : first) EXPECT_NEAR(s.x, 1, 1e-9) << "children are born where the parent now is";
  ps.update(rng);
  ps.update(rng);
  // The parent and two children from each of three updates make 7. The fourth update removes the
  // parent, emits no step children and adds three for the death: 7 - 1 + 3 = 9.
  ASSERT_EQ(ps.count(), 7);
  ps.update(rng);  // the parent dies where it was last drawn
  ASSERT_EQ(ps.count(), 9);
  std::vector<double> xs;
  for (const DrawnParticle& s : shoot(ps)) xs.push_back(s.x);
  EXPECT_EQ(xs, (std::vector<double>{1, 1, 2, 2, 3, 3, 3, 3, 3})) << "oldest first";

  // Chance counts, and links to types that do not exist.
  ParticleSystem odd;
  int c = odd.add_type(still(100));
  ParticleType sure = still(6);
  sure.step_type = c;
  sure.step_count = -1;
  sure.death_type = 42;
  sure.death_count = 5;
  odd.emit(odd.add_type(sure), 0, 0, 1, rng);
  // The particle survives five of the six updates and emits one child in each; on the sixth it
  // dies, and type 42 does not exist.
  for (int k = 0; k < 6; ++k) odd.update(rng);
  EXPECT_EQ(odd.count(), 5) << "one per surviving frame, nothing from the unknown death type";
}

TEST(ParticleLinks, ATypeChangedAfterCreationEmitsTheNewSettings) {
  Random rng(4);
  ParticleSystem ps;
  int t = ps.add_type(still());
  ps.type(t).speed_min = ps.type(t).speed_max = 3;
  ps.type(t).additive = true;
  // An unknown id still gives a reference that can be written to, but this must neither add a type
  // nor reach a real one: the particle below moves by 3 and not by 1000.
  ParticleType& none = ps.type(99);
  none.speed_min = 1000;
  EXPECT_EQ(ps.type_count(), 1);
  ps.emit(t, 0, 0, 1, rng);
  ps.update(rng);
  auto s = shoot(ps);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x, 3, 1e-9);
  EXPECT_TRUE(s[0].additive);
}

TEST(ParticleDraw, SquaresStreaksAndSprites) {
  Random rng(6);
  ParticleSystem ps;
  ParticleType square = still();
  square.additive = true;
  ps.emit(ps.add_type(square), 40, 60, 1, rng);

  ParticleType streak = moving(90, 2);
  streak.xscale = 0.2;
  streak.yscale = 4;
  streak.orient_to_heading = true;
  ps.emit(ps.add_type(streak), 0, 0, 1, rng);

  ParticleType sideways = moving(0, 1);  // gravity turns it: the angle follows the motion
  sideways.gravity = 1;
  sideways.orient_to_heading = true;
  ps.emit(ps.add_type(sideways), 0, 0, 1, rng);

  Sprite flash = frames_sprite("s_flash", 4);
  ParticleType sprite = still();
  sprite.sprite = &flash;
  sprite.random_subimage = true;
  // Size and scale multiply: 0.5 times 2 draws the sprite at exactly 1.
  sprite.size_min = sprite.size_max = 0.5;
  sprite.xscale = sprite.yscale = 2;
  ps.emit(ps.add_type(sprite), 0, 0, 40, rng);
  ParticleType fixed = sprite;
  fixed.random_subimage = false;
  ps.emit(ps.add_type(fixed), 0, 0, 1, rng);

  auto shots = shoot(ps);
  // Particles are drawn in the order they were emitted: the square is 0, the streak 1, the
  // sideways one 2, the 40 random sprites 3 to 42 and the fixed one 43.
  ASSERT_EQ(shots.size(), 44u);
  EXPECT_FALSE(shots[0].sprite);
  EXPECT_NEAR(shots[0].x, 40, 1e-9);
  EXPECT_NEAR(shots[0].y, 60, 1e-9);
  EXPECT_NEAR(shots[0].half_w, 3.2, 1e-9) << "size 0.1 of the 64-unit square";
  EXPECT_NEAR(shots[0].half_h, 3.2, 1e-9);
  EXPECT_TRUE(shots[0].additive);

  // rect has no angle, so a square that follows its heading arrives as a sprite. Its scales carry
  // the full size in units: 1.28 by 25.6.
  ASSERT_TRUE(shots[1].sprite);
  EXPECT_EQ(shots[1].name, "__particle_square");
  EXPECT_NEAR(shots[1].how.xscale, 64 * 0.1 * 0.2, 1e-9);
  EXPECT_NEAR(shots[1].how.yscale, 64 * 0.1 * 4, 1e-9);
  EXPECT_NEAR(shots[1].how.angle, 90, 1e-9);
  EXPECT_NEAR(shots[2].how.angle, 0, 1e-9);

  std::set<int> frames;
  for (size_t i = 3; i < 43; ++i) {
    EXPECT_EQ(shots[i].name, "s_flash");
    EXPECT_NEAR(shots[i].how.xscale, 1.0, 1e-9);
    EXPECT_NEAR(shots[i].how.angle, 0, 1e-9);
    frames.insert(shots[i].how.frame);
  }
  // All four pictures must turn up in 40 draws; a given one is missed about once in 100,000 seeds,
  // and the seed is fixed.
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(shots[43].how.frame, 0);

  ps.update(rng);
  shots = shoot(ps);
  // Before the update this angle was 0. Gravity adds a downward 1 to the rightward 1, so the
  // motion points 45 degrees below the horizontal, and 360 - 45 is 315.
  EXPECT_NEAR(shots[2].how.angle, 315, 1e-9) << "one right, one down";
}

// Every setting that draws on the generator, to compare two runs.
std::vector<DrawnParticle> run(uint64_t seed) {
  Random rng(seed);
  ParticleSystem ps;
  ParticleType t;
  t.size_min = 0.1, t.size_max = 0.3, t.size_change = -0.005, t.size_wiggle = 0.02;
  t.speed_min = 1, t.speed_max = 6, t.speed_change = -0.1, t.speed_wiggle = 1;
  t.heading_min = 0, t.heading_max = 359, t.heading_wiggle = 10;
  t.gravity = 0.3, t.gravity_direction = 90;
  t.life_min = 5, t.life_max = 30;
  int trail = ps.add_type(still(4));
  // The link is set before the type is added below. With a count of -3 the trail takes a chance on
  // each step, so it draws on the generator during updates as well as at birth.
  t.step_type = trail;
  t.step_count = -3;
  int spray = ps.add_type(t);
  std::vector<DrawnParticle> all;
  for (int k = 0; k < 20; ++k) {
    ps.emit_region(spray, 0, 0, 100, 100, 5, rng);
    ps.update(rng);
    auto s = shoot(ps);
    // Collects the picture of every frame, so two runs are compared over their whole course and
    // not just at the end.
    all.insert(all.end(), s.begin(), s.end());
  }
  return all;
}

TEST(ParticleSystemTest, SameSeedSamePositions) {
  auto a = run(42), b = run(42), c = run(43);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 100u);
  for (size_t i = 0; i < a.size(); ++i) {
    // Compared exactly and without a tolerance: the same seed must lead through the same
    // calculations in the same order.
    ASSERT_EQ(a[i].x, b[i].x) << i;
    ASSERT_EQ(a[i].y, b[i].y) << i;
    ASSERT_EQ(a[i].half_w, b[i].half_w) << i;
  }
  bool differs = a.size() != c.size();
  // The loop runs only when both lists are equally long, so indexing the second one stays in
  // range.
  for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].x != c[i].x;
  EXPECT_TRUE(differs);
}

TEST(ParticleSystemTest, ClearRemovesEveryParticleAndKeepsTheTypes) {
  Random rng(9);
  ParticleSystem ps(-60);
  int t = ps.add_type(moving(0, 1));
  ps.emit(t, 0, 0, 50, rng);
  ps.update(rng);
  ps.clear();
  EXPECT_EQ(ps.count(), 0);
  EXPECT_TRUE(shoot(ps).empty());
  // Updating an empty system must bring nothing back.
  ps.update(rng);
  EXPECT_EQ(ps.count(), 0);
  // The id handed out before clear() still works, since only the particles are gone. The depth
  // given at construction is kept too.
  ps.emit(t, 5, 5, 2, rng);
  EXPECT_EQ(ps.count(), 2);
  EXPECT_EQ(ps.depth(), -60);
}

}  // namespace
