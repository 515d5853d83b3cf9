// The shared boss behaviour: hit points by level, the entry, damage from blasts and
// saws, one burst and one coin spill per damage stage, the health bar, and the death
// with its screenshot, blast and coin shower.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss_base.h"
#include "bosses/gun_boss.h"
#include "bosses/queen_boss.h"
#include "core/photo_files.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "enemies/enemy_bullets.h"
#include "player/bullet_hits.h"
#include "player/bullets.h"
#include "player/coins.h"
#include "player_fixture.h"

using namespace zv;

namespace {

// A boss with only the shared behaviour, at rest where it is made.
struct boss_base_probe : boss_mother {
  ZV_OBJECT(boss_base_probe, boss_mother)
  void create() override {
    // The 300 hit points put the damage steps at 200 and 100, and the hits in the stage cases
    // below are chosen around those two numbers.
    create_boss("s_boss_gun", 300, Color{10, 20, 30}, 0);
    boss = 3;
  }
};

// Every test gets its own plane fixture with the probe type registered, silent samples for the
// boss sounds so that plays can be counted, and a screenshot hook that stores the path instead of
// writing a picture.
struct BossBase : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<std::string> screenshots;

  BossBase() {
    TypeRegistry::get().install_entries({type_entry<boss_base_probe>()});
    SoundSamples smp;
    // A tenth of a second of silence. The factor 2 is for left and right: at a rate of 1000 this
    // would be 100 moments and 200 values.
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::boss_damage, snd::boss_explosion, snd::queen_hurt, snd::queen_death})
      f.sounds.add(n, smp);
    // The samples have to be added before this call, since it hands the collected set to the
    // audio.
    f.sounds.load_into(f.audio);
    // Answers true, as a save that worked would, so the death takes its normal path.
    f.game.save_screenshot = [this](const std::string& path) {
      screenshots.push_back(path);
      return true;
    };
  }

  boss_base_probe* probe(double x = 426, double y = 400) { return f.make<boss_base_probe>(x, y); }
  // Sums the three coin types, because a damage spill and a death shower use different ones and
  // the tests check the mix separately.
  int coins() const { return f.count<coin>() + f.count<coin1>() + f.count<coin2>(); }
};

// The expected values follow base * (1 + level / 15): 350 at level 0, 350 * 2 = 700 at 15 and 350
// * 3 = 1050 at 30. The second boss goes from 450 to 1350 the same way.
TEST_F(BossBase, HitPointsGrowWithTheLevel) {
  struct Case {
    const char* type;
    double level, hp;
  } cases[] = {{"boss_1", 0, 350}, {"boss_1", 15, 700}, {"boss_1", 30, 1050},
               {"boss_2", 0, 450}, {"boss_2", 30, 1350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at L " + std::to_string(c.level));
    g.level = c.level;
    auto* b = static_cast<boss_mother*>(spawn(f.game, c.type, 426, -50));
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->hp_max, c.hp);
    EXPECT_DOUBLE_EQ(b->hp, c.hp);
    EXPECT_EQ(b->block, 1);
    EXPECT_EQ(b->image_xscale, 5);
    EXPECT_EQ(b->image_speed, 0);
    const Sprite* pic = b->sprite_ptr();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frame_count(), 3);
    // The scale of 5 applies to a quarter of the picture's width, and to half its height with 20
    // added. A picture of 40 by 40 gives a width of 50 and a height of 120; the health bar is
    // placed from these two.
    EXPECT_DOUBLE_EQ(b->width, 5.0 * pic->width() / 4);
    EXPECT_DOUBLE_EQ(b->height, 5.0 * pic->height() / 2 + 20);
    b->destroy();
  }
}

// The drops fit a speed that loses 2 before each move. From 28 the moves are 26, 24 and so on down
// to 0, which is 14 frames and 182 in total; from 36 they are 18 frames and 306.
TEST_F(BossBase, EntryBrakesToRestThenBobs) {
  struct Case {
    const char* type;
    int frames;  // half the entry speed
    double drop;
  } cases[] = {{"boss_1", 14, 182}, {"boss_2", 18, 306}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* b = static_cast<boss_mother*>(spawn(f.game, c.type, 426, -50));
    f.steps(c.frames - 1);
    // Still braking one frame early, so the next step pins the exact frame on which the entry
    // ends.
    EXPECT_GT(b->ttt3, 0);
    f.steps(1);
    EXPECT_EQ(b->ttt3, 0);
    const double rest = -50 + c.drop;
    EXPECT_NEAR(b->y, rest, 0.1);
    double lo = b->y, hi = b->y;
    for (int i = 0; i < 300; ++i) {
      f.steps(1);
      lo = std::min(lo, b->y);
      hi = std::max(hi, b->y);
    }
    // A slow bob about where it came to rest, never a drift away.
    EXPECT_GT(hi - lo, 2);
    // The bob may swing further down than up from the resting place, hence 15 above and 30 below,
    // with a total under 30.
    EXPECT_LT(hi - lo, 30);
    EXPECT_GT(lo, rest - 15);
    EXPECT_LT(hi, rest + 30);
    b->destroy();
    f.steps(1);
  }
}

TEST_F(BossBase, EachNewDamagePictureBurstsAndSpillsOnce) {
  struct Case {
    const char* name;
    std::vector<double> hits;  // bullet damage, one hit a frame, from 300 hit points
    double picture;
    int stages;
  } cases[] = {
      {"a small hit", {50}, 0, 0},
      {"down to two thirds", {100}, 1, 1},
      {"full to a third in one hit", {200.5}, 2, 1},
      {"two thirds, then a third", {100.5, 100}, 2, 2},
      {"a third, then more", {200.5, 50}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = probe();
    const int plays0 = f.plays(snd::boss_damage);
    int bursts = 0;
    for (double d : c.hits) {
      // Counted around the call itself, before any step, so the burst has to appear inside
      // hit_boss.
      const int before = f.count<ptc_debris_exp>();
      // The boss outlives these hits, and the call answers false for that.
      EXPECT_FALSE(hit_boss(*b, d, 4));
      bursts += f.count<ptc_debris_exp>() - before;
      f.steps(1);
    }
    // Frames without a hit, to show that a stage already announced does not spill or sound again.
    f.steps(3);
    EXPECT_EQ(b->image_index, c.picture);
    EXPECT_EQ(b->img_id, c.picture);
    EXPECT_EQ(bursts, c.stages);
    EXPECT_EQ(coins(), 20 * c.stages);
    EXPECT_EQ(f.count<coin2>(), 0);
    // The play count runs on through all the cases, so the plays before this case are taken off.
    EXPECT_EQ(f.plays(snd::boss_damage) - plays0, c.stages);
    b->destroy();
    // Sweeps away everything but the plane, the coins from this boss's own death included, so the
    // next case counts from zero.
    f.world->each<GameObject>([](GameObject& o) {
      if (o.type().name != std::string("cha_pl")) o.destroy();
    });
    f.steps(1);
  }
}

TEST_F(BossBase, BonusCardThreeDoublesTheSpill) {
  g.card = 3;
  auto* b = probe();
  // 300 - 150 = 150 lies between the two damage steps, so this is one stage: 20 coins, doubled to
  // 40.
  hit_boss(*b, 150, 4);
  f.steps(1);
  EXPECT_EQ(coins(), 40);
}

TEST_F(BossBase, BlastsHurtAtHalfStrength) {
  auto* b = probe();
  // Enough hit points to outlast the blast. The loop reads the boss after each step, and a death
  // would also add a second blast and keep the loop going.
  b->hp = b->hp_max = 1000;
  auto* boom = f.make<ptc_boom>(b->x, b->y);
  boom->atp = 20;
  std::vector<double> losses;
  while (f.count<ptc_boom>() > 0) {
    const double before = b->hp;
    f.steps(1);
    losses.push_back(before - b->hp);
  }
  int hurt = 0;
  for (double l : losses) {
    // A strength of 20 costs 10 in a frame that hurts and nothing in the others, with no value in
    // between.
    EXPECT_TRUE(l == 0 || std::abs(l - 10) < 1e-9) << l;
    hurt += l > 0;
  }
  EXPECT_GE(hurt, 4);

  // At or below half the blast's strength the blast destroys it.
  struct Case {
    // 10.5 - 10 leaves 0.5 and the boss lives; 10 - 10 leaves 0, which already counts as dead.
    double hp;
    bool survives;
  } cases[] = {{10.5, true}, {10, false}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    auto* victim = probe(300, 500);
    // The id is taken first because the pointer may no longer be used once the victim is
    // destroyed.
    const InstanceId id = victim->id();
    victim->hp = c.hp;
    auto* blast = f.make<ptc_boom>(victim->x, victim->y);
    blast->atp = 20;
    f.steps(2);  // the blast reaches out from its first step on
    ASSERT_EQ(f.world->exists(id), c.survives);
    if (c.survives) {
      // A loss of exactly 10 also shows that the blast hurt once in these two frames; a second
      // time would have killed it.
      EXPECT_NEAR(victim->hp, c.hp - 10, 1e-9);
      victim->destroy();
    }
    // Lets the blasts run out, since the next victim stands on the same spot.
    f.steps(8);
  }
}

TEST_F(BossBase, SawBladesCutTwoAFrame) {
  struct Case {
    // One frame of contact costs 2: 2.5 keeps 0.5 and lives, while 2 reaches 0 and dies.
    double hp;
    bool survives;
  } cases[] = {{100, true}, {2.5, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // Reset so that the shake checked below comes from this case and not from the one before.
    g.shake = 0;
    // The blade lies 20 below the boss's centre, so the two touch in the first frame.
    const InstanceId saw = f.make<blt2>(426, 420)->id();
    auto* b = probe();
    const InstanceId id = b->id();
    b->hp = c.hp;
    b->hp_max = 100;
    f.steps(1);
    ASSERT_EQ(f.world->exists(id), c.survives);
    EXPECT_GE(g.shake, 5);
    if (c.survives) {
      EXPECT_NEAR(b->hp, c.hp - 2, 1e-9);
      EXPECT_EQ(b->hit, 1);  // set to 2, lowered once by its drawing
      b->destroy();
    }
    if (Instance* blade = f.world->find<blt2>(saw)) blade->destroy();
    f.steps(8);  // the death's own blast is over
  }
}

TEST_F(BossBase, HealthBarAndLabelSitUnderThePicture) {
  auto* b = probe();
  b->hp = b->hp_max / 2;
  f.steps(1);
  bool bar = false, label = false;
  for (const auto& c : f.draw.calls) {
    if (c.what == "rect" && c.color == Color{255, 0, 0} && c.x == b->x - b->width && c.y == b->y + b->height) bar = true;
    // Assigned rather than latched, so the last white HP text drawn decides. The bar above is
    // satisfied by one matching rectangle.
    if (c.what == "text" && c.name == "HP" && c.color == kWhite) label = c.x == b->x - b->width - 20;
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(label);
}

// The picture is drawn at the full recoil first and the value is lowered by 20 afterwards,
// stopping at 0: 50, 30, 10, then 0 rather than -10.
TEST_F(BossBase, TheRecoilLiftsThePictureAndEasesBack) {
  auto* b = probe();
  b->recoil = 50;
  std::vector<double> drawn;
  for (int i = 0; i < 4; ++i) {
    f.steps(1);
    for (const auto& c : f.draw.calls)
      if (c.what == "sprite" && c.name == "s_boss_gun") drawn.push_back(b->y - c.y);
  }
  EXPECT_EQ(drawn, (std::vector<double>{50, 30, 10, 0}));
}

TEST_F(BossBase, ScreenshotNameByBossNumber) {
  for (int n = 1; n <= 8; ++n)
    EXPECT_STREQ(boss_photo_file(n), n % 2 ? "screenshot1.png" : "screenshot2.png") << n;

  struct Case {
    const char* type;
    const char* file;
  } cases[] = {{"boss_1", "screenshot1.png"}, {"boss_2", "screenshot2.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    screenshots.clear();
    Instance* b = spawn(f.game, c.type, 426, 300);
    // No step follows, so the screenshot has to be taken inside destroy itself.
    b->destroy();
    ASSERT_EQ(screenshots.size(), 1u);
    EXPECT_EQ(screenshots[0], f.game.data_path(c.file));
  }
  // No way to save, or nowhere to save to: the death goes on without a picture.
  screenshots.clear();
  // The saver is still set here, so an empty list proves that the missing folder alone stops the
  // save.
  f.game.data_dir.clear();
  probe()->destroy();
  EXPECT_TRUE(screenshots.empty());
  // Calling an empty std::function throws, so getting past the next line shows that it is tested
  // before use.
  f.game.save_screenshot = nullptr;
  probe()->destroy();
}

TEST_F(BossBase, DeathBlastsShowersCoinsAndClearsShots) {
  struct Case {
    double card;
    int coins;
  } cases[] = {{0, 35}, {3, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    g.card = c.card;
    auto* b = probe();
    const InstanceId shot = f.make<enemy_blt1>(b->x + 40, b->y + 60)->id();
    // Counts are taken before the death and compared right after it, with no step between, so the
    // blast, coins and flash must all come from destroy.
    const int booms = f.count<ptc_boom>();
    const int blasts = f.plays(snd::boss_explosion);
    b->destroy();
    EXPECT_EQ(f.count<ptc_boom>(), booms + 1);
    EXPECT_EQ(f.count<coin1>() + f.count<coin2>(), c.coins);
    // The shower is made of the other two coin types; this one belongs to the damage spills.
    EXPECT_EQ(f.count<coin>(), 0);
    EXPECT_EQ(f.plays(snd::boss_explosion), blasts + 1);
    ptc_exp_self* flash = f.world->first<ptc_exp_self>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->size, 100);
    EXPECT_EQ(flash->sprite, b->sprite);
    f.steps(4);
    // The shot stood 40 across and 60 below the boss and is gone within four frames of the death.
    EXPECT_FALSE(f.world->exists(shot));
    // Also removes this case's flash, so that first finds the new one in the next case.
    f.world->each<GameObject>([](GameObject& o) {
      if (o.type().name != std::string("cha_pl")) o.destroy();
    });
    f.steps(1);
  }
}

TEST_F(BossBase, TheQueenAddsCriesOfHerOwn) {
  auto* queen = static_cast<boss_2*>(spawn(f.game, "boss_2", 426, 300));
  // Half the hit points is below two thirds but above one third, so exactly one stage is passed
  // and each hurt sound plays once.
  hit_boss(*queen, queen->hp_max / 2, 4);
  f.steps(1);
  EXPECT_EQ(f.plays(snd::boss_damage), 1);
  EXPECT_EQ(f.plays(snd::queen_hurt), 1);
  queen->destroy();
  EXPECT_EQ(f.plays(snd::queen_death), 1);
  auto* gun = spawn(f.game, "boss_1", 426, 300);
  gun->destroy();
  // The gun boss's death leaves the queen's cry at 1 but brings the shared explosion to 2, so the
  // queen played both sounds.
  EXPECT_EQ(f.plays(snd::queen_death), 1);
  EXPECT_EQ(f.plays(snd::boss_explosion), 2);
}

}  // namespace
