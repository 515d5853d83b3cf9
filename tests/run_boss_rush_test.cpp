// The boss rush: its set-up, the timeline from boss to boss, the rating and reward it
// shares with the boss encounter, the level rising by 2 a boss, power-ups between
// bosses, its heavier rocks and the death hand-off.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bosses/boss_base.h"
#include "bosses/boss_clear_panel.h"
#include "core/rooms.h"
#include "core/save_file.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "player/plane.h"
#include "run/boss_rush.h"
#include "run/revive_offer.h"
#include "run/run_steps.h"
#include "enemies/enemy_base.h"

using namespace zv;

namespace {

// A test opens the rush at a chosen boss, lets frames pass and compares what was spawned with the
// frame it is due. The rush counts down to a boss, waits for its end, shows the rating 30 frames
// later and after 180 frames begins the next countdown with the next boss and a level 2 higher.
// Most tests skip the real fight: they write its length into the rush and destroy the boss. The
// spawn log gathers over the whole test and is not cleared when a room is opened again.
struct BossRushTest : ::testing::Test {
  GameFixture f;
  std::vector<std::pair<std::string, int>> spawned;  // type and the frame it came

  void SetUp() override {
    f.world->set_sprites(game_sprites());
    // The falling-blocks boss beaten once: its first-time tip would hold the rush still.
    f.game.gs.boss_best[6] = 300;
    f.game.on_spawn = [this](const std::string& type, double, double) {
      spawned.emplace_back(type, static_cast<int>(f.world->frame()));
    };
  }
  GameState& gs() { return f.game.gs; }
  // As the boss-mode button opens it.
  trg_bsmd* open_rush(double boss = 1) {
    gs().level = 15;
    gs().boss = boss;
    f.world->start_room(room_bsmd);
    if (cha_pl* plane = f.world->first<cha_pl>()) plane->shield = 1e9;  // the fights must not end the run
    return f.world->first<trg_bsmd>();
  }
  // Counts everything since the test began, including objects that are gone by now.
  int released(const std::string& type) const {
    int n = 0;
    for (const auto& s : spawned) n += s.first == type;
    return n;
  }
  // Runs until the current boss is out, then ends its fight after `fight` frames of it.
  void beat_boss(trg_bsmd* rush, double fight) {
    for (int i = 0; i < 400 && !f.world->first<boss_mother>(); ++i) f.frames(1);
    ASSERT_NE(f.world->first<boss_mother>(), nullptr);
    rush->boss_t = fight;
    destroy_all(*f.world, NamedType("boss_mother"));
  }
};

}  // namespace

TEST_F(BossRushTest, SetUpStartsABossRushWithTheRunsObjectsAndNoOldBossScreenshots) {
  // Each stream is a temporary that closes at the end of the statement, so both files are on disk
  // before the rush opens. The values set below are non-zero for the same reason: a reset would
  // not show on zeros.
  for (const char* name : {"screenshot1.png", "screenshot2.png"}) std::ofstream(f.dir.path() + "/" + name) << "x";
  gs().score = 900;
  gs().combo = 30;
  gs().re = 1;
  gs().free_re = 1;
  trg_bsmd* rush = open_rush();
  ASSERT_NE(rush, nullptr);
  EXPECT_EQ(gs().bsmd, 1);
  EXPECT_EQ(gs().goto_, 1);
  EXPECT_EQ(gs().score, 0);
  EXPECT_EQ(gs().combo, 0);
  EXPECT_EQ(gs().re, 0);
  EXPECT_EQ(gs().free_re, 0);
  EXPECT_EQ(rush->start, 120);
  EXPECT_EQ(rush->buff_t, 190);
  EXPECT_LE(rush->t_rock, 150);
  EXPECT_EQ(f.world->count<cha_pl>(), 1);
  for (const char* name : {"ui_life", "bt_pause"}) EXPECT_TRUE(any_exists(*f.world, NamedType(name))) << name;
  EXPECT_FALSE(std::ifstream(f.dir.path() + "/screenshot1.png").good());
  EXPECT_FALSE(std::ifstream(f.dir.path() + "/screenshot2.png").good());
}

TEST_F(BossRushTest, LogosAt30BossAt120ThenRating30NextCountdown180LogosAt240BossAt330) {
  trg_bsmd* rush = open_rush();
  // Each moment is pinned from both sides, with nothing one frame early and the object on the
  // frame itself. The logos come when 90 frames of the countdown are left, here after 120 - 90 =
  // 30, and the boss at 30 + 89 + 1 = 120.
  f.frames(29);
  EXPECT_EQ(released("ui_tip_game"), 0);
  f.frames(1);
  EXPECT_EQ(released("ui_tip_game"), 2);
  f.frames(89);
  EXPECT_EQ(released("boss_1"), 0);
  f.frames(1);
  EXPECT_EQ(released("boss_1"), 1);
  EXPECT_EQ(rush->t_bonus, 600);

  f.frames(1);  // the boss is out; now it is beaten
  destroy_all(*f.world, NamedType("boss_mother"));
  f.frames(29);
  EXPECT_EQ(f.world->count<ui_rating>(), 0);
  f.frames(1);
  EXPECT_EQ(f.world->count<ui_rating>(), 1);
  EXPECT_EQ(gs().level, 15);
  // 30 + 150 = 180 frames after the defeat. The new countdown is 150 long, so the logos follow 60
  // frames later at 240 and the boss at 330.
  f.frames(150);
  EXPECT_EQ(gs().level, 17);  // the next countdown: harder by 2, the next boss
  EXPECT_EQ(gs().boss, 2);
  EXPECT_EQ(rush->start, 150);
  f.frames(59);
  EXPECT_EQ(released("ui_tip_game"), 2);
  f.frames(1);
  EXPECT_EQ(released("ui_tip_game"), 4);
  f.frames(89);
  EXPECT_EQ(released("boss_2"), 0);
  f.frames(1);
  EXPECT_EQ(released("boss_2"), 1);
}

TEST_F(BossRushTest, TheFallingBlocksBossOneFrameUnderItsBonusTimeAlwaysRatesThreeStarsAndAtItNever) {
  // Each fight is repeated under four random seeds, set before the room opens, so that a rating
  // which depended on chance would show. 2399 must give three stars and 2400 must not.
  for (int seed = 0; seed < 4; ++seed) {
    for (double fight : {2399.0, 2400.0}) {
      f.world->rng().set_seed(static_cast<uint64_t>(seed) + 1);
      trg_bsmd* rush = open_rush(6);
      beat_boss(rush, fight);
      f.frames(30);
      const ui_rating* panel = f.world->first<ui_rating>();
      ASSERT_NE(panel, nullptr);
      const bool three = panel->sprite == f.world->sprites().id_of("s_ui_rating3");
      EXPECT_EQ(three, fight < 2400) << "seed " << seed << ", " << fight << " frames: " << panel->time;
    }
  }
}

TEST_F(BossRushTest, AThreeStarDefeatOfAnOwnedPlanesBossScores750RewritesTheKeyAndSetsNoNewPlane) {
  gs().avt_lock[18] = 1;  // the queen's plane is owned already
  gs().new_avt = 0;
  trg_bsmd* rush = open_rush(2);
  beat_boss(rush, 100);
  f.frames(29);
  // The score is read one frame before the rating is due, which keeps points from earlier frames
  // out of the 750.
  const double before = gs().score;
  f.frames(1);
  const ui_rating* panel = f.world->first<ui_rating>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(gs().score - before, 750);
  EXPECT_EQ(panel->unlock, 0);
  EXPECT_EQ(gs().new_avt, 0);
  // A fresh state filled from the file shows what was saved. The test set the lock only in memory,
  // so a 1 here means that the rating wrote it.
  GameState reread;
  SaveFile(f.save_path()).load(reread);
  EXPECT_EQ(reread.avt_lock[18], 1);  // written although it did not change
}

TEST_F(BossRushTest, TheFirstDefeatAlwaysSetsTheRecordEvenWhenSlow) {
  // A boss not yet beaten holds a huge record, so even 5000 frames are lower and become the new
  // best, though the rating is the plain one without a bonus.
  ASSERT_GT(gs().boss_best[4], 1e12);
  trg_bsmd* rush = open_rush(4);
  beat_boss(rush, 5000);
  f.frames(30);
  const ui_rating* panel = f.world->first<ui_rating>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->sprite, f.world->sprites().id_of("s_ui_rating"));
  EXPECT_EQ(panel->bonus, "");
  // The stored time may lie a fraction above the whole frame count, so a range is checked and not
  // equality.
  EXPECT_GE(gs().boss_best[4], 5000);
  EXPECT_LT(gs().boss_best[4], 5001);
  EXPECT_EQ(panel->best, gs().boss_best[4]);
  GameState reread;
  SaveFile(f.save_path()).load(reread);
  EXPECT_DOUBLE_EQ(reread.boss_best[4], gs().boss_best[4]);
}

TEST_F(BossRushTest, AfterTheEighthBossTheRushGoesOnWithBossOneAtLevel31) {
  trg_bsmd* rush = open_rush();
  std::vector<double> levels;
  for (int b = 1; b <= 8; ++b) {
    beat_boss(rush, 200);
    ASSERT_EQ(gs().boss, b);
    levels.push_back(gs().level);
    // One frame more than the 180 until the next countdown, so boss and level have already moved
    // on. Boss b is fought at level 15 + 2(b - 1), which gives 29 for the eighth and 31 when boss
    // 1 returns.
    f.frames(181);
  }
  EXPECT_EQ(levels, (std::vector<double>{15, 17, 19, 21, 23, 25, 27, 29}));
  EXPECT_EQ(gs().boss, 1);
  EXPECT_EQ(gs().level, 31);
  for (int b = 1; b <= 8; ++b) EXPECT_LT(gs().boss_best[b], 201) << "boss " << b;
  f.frames(330);
  EXPECT_EQ(released("boss_1"), 2);
}

TEST_F(BossRushTest, PowerUpsComeInThreesAlsoWhileNoBossIsOut) {
  trg_bsmd* rush = open_rush();
  beat_boss(rush, 1);  // the first boss goes at once; the next comes at frame 451
  // Runs up to one frame past 190, the initial power-up countdown. From frame 121, for example,
  // that is 70 frames, well before the next boss.
  f.frames(190 - static_cast<int>(f.world->frame()) + 1);
  EXPECT_EQ(f.world->first<boss_mother>(), nullptr);
  EXPECT_EQ(released("buff_pl"), 3);
}

TEST_F(BossRushTest, LargeRocksHave25HitPointsInTheRushAnd20InANormalRun) {
  for (double hp : {25.0, 20.0}) {
    double t_rock = 0;
    Instance* large = nullptr;
    f.game.on_spawn = nullptr;
    // Rock sizes come at random, so releases are repeated until a large one appears, recognised by
    // its start above y -100. The timer is put back to 0 after a release, so that the next call
    // can release again without waiting.
    for (int i = 0; i < 100000 && !large; ++i) {
      release_rocks(f.game, t_rock, hp);
      f.world->each_instance([&](Instance& r) {
        if (!large && r.type().name == std::string("enemy_rock") && r.y < -100) large = &r;
      });
      if (t_rock > 0) t_rock = 0;
    }
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(static_cast<enemy_cha_mother*>(large)->hp, hp);
    // Without this clearing the second pass would find the 25-point rock of the first and never
    // look at a new one.
    destroy_all(*f.world, NamedType("enemy_rock"));
    f.frames(1);
  }
}

TEST_F(BossRushTest, TheDeathHandOffFreezesTheRushAndItsBossForTheReviveOffer) {
  trg_bsmd* rush = open_rush();
  f.frames(130);
  ASSERT_NE(f.world->first<boss_mother>(), nullptr);
  // Set while the boss, due at frame 120, is out; the next frame turns it into the revive offer.
  gs().re_time = 2;
  f.frames(1);
  EXPECT_EQ(f.world->count<ui_big_heart>(), 1);
  EXPECT_EQ(f.world->first<trg_bsmd>(), nullptr);  // deactivated, not found
  EXPECT_EQ(f.world->first<boss_mother>(), nullptr);
  // The rush is deactivated and not destroyed, so the pointer from before still reaches it even
  // though the search finds nothing. Its fight time must stand still for as long as the offer is
  // up.
  const double fight = rush->boss_t;
  f.frames(10);
  EXPECT_EQ(rush->boss_t, fight);
}
