// Coins: their throw, values under each coin rate, pull radii and speeds, the magnet,
// the side bounce, the brake and fall, leaving the screen, pickup sounds and bursts, and
// that a pickup writes nothing to the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "player/coins.h"
#include "engine/named_type.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "core/spawn.h"

using namespace zv;
using namespace probe;

namespace {


struct CoinsTest : ::testing::Test {
  PlaneFixture f;
  GameState& g = f.game.gs;

  CoinsTest() {
    for (const char* n : {snd::coin_small, snd::coin_middle, snd::coin_big}) {
      SoundSamples smp;
      smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
      f.sounds.add(n, smp);
    }
    f.sounds.load_into(f.audio);
  }

  // A plane whose contact box is a known square, so distances to it are exact.
  cha_pl* plane(double x = kPlaneX, double y = kPlaneY) {
    cha_pl* p = f.plane(x, y);
    p->sprite = f.world->sprites().id_of("s_probe_monster");
    f.world->moved(p);
    return p;
  }
  // A coin made by name, as its creators make it, at rest unless told otherwise.
  CoinBase* drop(const char* type, double x, double y, double spd = 0, double dir = 0) {
    Instance* c = spawn(f.game, type, x, y, {{"speed", spd}, {"direction", dir}});
    EXPECT_NE(c, nullptr) << type;
    return static_cast<CoinBase*>(c);
  }
  int coins() const { return f.count_named("coin") + f.count_named("coin1") + f.count_named("coin2"); }
  std::string save_text() const {
    std::ifstream in(f.save_path());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(CoinsTest, ThrownOutwardAtThreeToEightInAnyDirection) {
  for (const char* type : {"coin", "coin1", "coin2"}) {
    bool slow = false, fast = false;
    for (int i = 0; i < 60; ++i) {
      Instance* c = f.world->create_by_name(type, 426, 500);
      ASSERT_NE(c, nullptr) << type;
      const double s = c->speed();
      EXPECT_TRUE(s >= 3 && s <= 8 && s == static_cast<int>(s)) << type << " speed " << s;
      EXPECT_TRUE(c->direction() >= 0 && c->direction() < 360) << type;
      slow |= s == 3;
      fast |= s == 8;
      f.world->destroy(c);
    }
    EXPECT_TRUE(slow && fast) << type << ": the whole range 3..8 is used";
  }
}

TEST_F(CoinsTest, CreatorsOverrideTheThrow) {
  Instance* a = spawn(f.game, "coin2", 300, 300, {{"speed", 25}, {"direction", 90}});
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->speed(), 25);
  EXPECT_NEAR(a->vspeed(), -25, 1e-9);
  CoinBase* b = drop("coin1", 300, 300, 12, 180);
  EXPECT_DOUBLE_EQ(b->speed(), 12);
  EXPECT_NEAR(b->hspeed(), -12, 1e-9);
}

// Each coin collected at the plane, with and without the magnet, under the plain
// rate and the best one: value x rate, unrounded, into earn and gold; its own sound;
// and not a byte written to the save file.
TEST_F(CoinsTest, CollectionAddsValueTimesRateAndSavesNothing) {
  struct Case {
    const char* type;
    const char* sound;
    double level3, skill7;
    double worth;
  };
  const Case cases[] = {
      {"coin", snd::coin_small, 0, 0, 2},      {"coin1", snd::coin_middle, 0, 0, 4},
      {"coin2", snd::coin_big, 0, 0, 6},       {"coin", snd::coin_small, 10, 2, 3.4},
      {"coin1", snd::coin_middle, 10, 2, 6.8}, {"coin2", snd::coin_big, 10, 2, 10.2},
  };
  plane();
  f.step();
  const std::string saved = save_text();
  double earned = 0;
  for (bool magnet : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.type) + (magnet ? " under the magnet" : " without the magnet") + " at level_3 " +
                   std::to_string(c.level3));
      g.upgrade_level[3] = c.level3;
      g.skill[7] = c.skill7;
      g.update_coin_rate();
      g.magnet = magnet ? 1000 : 0;
      const double gold = g.gold, earn = g.earn;
      const int heard = f.plays(c.sound);
      CoinBase* coin = drop(c.type, kPlaneX + 10, kPlaneY - 10);
      EXPECT_NEAR(coin->worth(), c.worth, 1e-9);
      f.step();
      EXPECT_EQ(coins(), 0);
      EXPECT_NEAR(g.earn - earn, c.worth, 1e-9);
      EXPECT_NEAR(g.gold - gold, c.worth, 1e-9);
      EXPECT_EQ(f.plays(c.sound), heard + 1);
      earned += c.worth;
    }
  }
  EXPECT_NEAR(g.earn, earned, 1e-9);
  EXPECT_EQ(f.plays(snd::coin_small), 4);
  EXPECT_EQ(f.plays(snd::coin_middle), 4);
  EXPECT_EQ(f.plays(snd::coin_big), 4);
  EXPECT_EQ(save_text(), saved);
}

// Without the magnet a coin is pulled once its pull circle touches the plane, at its
// own speed; just outside that circle it only brakes and drifts down.
TEST_F(CoinsTest, PullRadiusAndSpeedWithoutTheMagnet) {
  struct Case {
    const char* type;
    double radius, speed;
  };
  const Case cases[] = {{"coin", 80, 20}, {"coin1", 150, 10}, {"coin2", 150, 15}};
  plane();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CoinBase* near = drop(c.type, kPlaneX + kPlaneProbeHalf + c.radius - 1, kPlaneY);
    CoinBase* far = drop(c.type, kPlaneX - kPlaneProbeHalf - c.radius - 1, kPlaneY);
    const double near_x = near->x, far_x = far->x;
    f.step();
    EXPECT_DOUBLE_EQ(near->speed(), c.speed);
    EXPECT_NEAR(near->direction(), 180, 1e-9);
    EXPECT_NEAR(near->x, near_x - c.speed, 1e-9);
    EXPECT_NEAR(near->y, kPlaneY + 3, 1e-9);
    EXPECT_DOUBLE_EQ(far->speed(), 0);
    EXPECT_DOUBLE_EQ(far->x, far_x);
    EXPECT_NEAR(far->y, kPlaneY + 3, 1e-9);
    // The pulled one arrives and is collected; the other keeps falling at 3 a frame.
    for (int i = 0; i < 40 && f.world->holds_alive(near); ++i) f.step();
    EXPECT_FALSE(f.world->holds_alive(near));
    EXPECT_TRUE(far->alive());
    EXPECT_DOUBLE_EQ(far->x, far_x);
    f.world->destroy(far);
    f.step();
  }
}

TEST_F(CoinsTest, MagnetPullsEveryCoinFromAnywhereAtTwenty) {
  plane();
  g.magnet = 10000;
  const struct {
    const char* type;
    double x, y;
  } spots[] = {{"coin", 110, 20}, {"coin1", 740, 40}, {"coin2", 430, 1120}, {"coin", 740, 1100}, {"coin1", 426, 200}};
  std::vector<CoinBase*> all;
  for (const auto& s : spots) all.push_back(drop(s.type, s.x, s.y, 6, 45));
  f.step();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(spots[i].type);
    EXPECT_DOUBLE_EQ(all[i]->speed(), 20);
    const double to_plane = point_direction(spots[i].x, spots[i].y, kPlaneX, kPlaneY);
    EXPECT_NEAR(angle_difference(all[i]->direction(), to_plane), 0, 1e-6);
  }
  for (int i = 0; i < 120 && coins() > 0; ++i) f.step();
  EXPECT_EQ(coins(), 0);
  EXPECT_NEAR(g.earn, 2 * (1 + 2 + 3 + 1 + 2), 1e-9);
}

// Between death and revive the magnet keeps its frames but there is no plane: coins
// brake to a stop and fall at 3 a frame, and none is collected.
TEST_F(CoinsTest, MagnetWithoutAPlaneLetsCoinsFall) {
  cha_pl* p = plane();
  f.step();
  p->destroy();
  g.magnet = 500;
  CoinBase* c = drop("coin2", 300, 400, 7, 0);
  const double speeds[] = {5, 3, 1, 0, 0};
  double x = c->x, y = c->y;
  for (double s : speeds) {
    f.step();
    EXPECT_DOUBLE_EQ(c->speed(), s);
    EXPECT_NEAR(c->x - x, s, 1e-9);
    EXPECT_NEAR(c->y - y, 3, 1e-9);
    x = c->x;
    y = c->y;
  }
  EXPECT_DOUBLE_EQ(g.earn, 0);
}

TEST_F(CoinsTest, BouncesOffBothSidesBackOntoTheEdge) {
  const struct {
    double x, dir, edge, inward;
  } cases[] = {{110, 180, 106, 1}, {742, 0, 746, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    CoinBase* coin = drop("coin", c.x, 500, 8, c.dir);
    f.step();
    EXPECT_DOUBLE_EQ(coin->hspeed() * c.inward, 6);  // reversed, then braked by 2
    EXPECT_NEAR(coin->x, c.edge + 6 * c.inward, 1e-9);
    f.world->destroy(coin);
  }
}

// A coin is lost once it is below the screen, even one that still touches the plane
// parked at the bottom edge.
TEST_F(CoinsTest, LeavesTheScreenAtTheBottomUncollected) {
  plane(kPlaneX, 1120);
  CoinBase* gone = drop("coin", kPlaneX, 1137);
  CoinBase* last = drop("coin", 200, 1135);
  f.step();
  EXPECT_FALSE(f.world->holds_alive(gone));
  EXPECT_TRUE(last->alive());
  EXPECT_NEAR(last->y, 1138, 1e-9);
  f.step();
  EXPECT_FALSE(f.world->holds_alive(last));
  EXPECT_DOUBLE_EQ(g.earn, 0);
  EXPECT_DOUBLE_EQ(g.gold, 0);
  EXPECT_EQ(f.plays(snd::coin_small), 0);
}

// Each pickup's sparkle: how many particles, and whether the coin flash shows.
TEST_F(CoinsTest, PickupBursts) {
  struct Case {
    const char* type;
    bool magnet;
    int least, most;              // particles of the burst
    int flash_least, flash_most;  // coin flashes
  };
  const Case cases[] = {
      {"coin", false, 3, 3, 0, 0},  {"coin", true, 3, 5, 0, 0},  {"coin1", false, 3, 3, 0, 1},
      {"coin1", true, 3, 3, 0, 1},  {"coin2", false, 3, 6, 1, 1}, {"coin2", true, 3, 6, 1, 1},
  };
  plane();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.magnet ? " magnet" : ""));
    for (int i = 0; i < 12; ++i) {
      g.magnet = c.magnet ? 1000 : 0;
      drop(c.type, kPlaneX, kPlaneY);
      f.step();
      int bursts = 0, flashes = 0;
      f.world->each<ptc_debris>([&](ptc_debris& d) {
        ++bursts;
        EXPECT_GE(d.num, c.least);
        EXPECT_LE(d.num, c.most);
      });
      f.world->each<ptc_debris_exp>([&](ptc_debris_exp& d) { flashes += static_cast<int>(d.num); });
      EXPECT_EQ(bursts, 1);
      EXPECT_GE(flashes, c.flash_least);
      EXPECT_LE(flashes, c.flash_most);
      f.steps(40);  // the bursts remove themselves
    }
  }
}

}  // namespace
