// The swarm bats and their spawner: how each bat grows, flies and leaves, the swarm's
// size and rhythm, and each pattern's release and warning.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/screen_layout.h"
#include "core/spawn.h"
#include "enemies/bat_swarm.h"
#include "enemies/bats.h"
#include "enemies/wave_pattern.h"
#include "engine/numbers.h"
#include "effects/explosions.h"
#include "player/bullets.h"
#include "player_fixture.h"

using namespace zv;

namespace {

// The frame is the number of whole frames finished before the release, so something made during
// the first frame carries 0 and during the thirtieth 29.
struct BatRelease {
  std::string type;
  double x, y;
  int frame;
};

struct Bats : ::testing::Test {
  // Declared before g, which refers to the game inside it.
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::vector<BatRelease> released;
  int frame_no = 0;

  Bats() {
    f.game.on_spawn = [this](const std::string& type, double x, double y) { released.push_back({type, x, y, frame_no}); };
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    f.sounds.add(snd::bat_alarm, smp);
    f.sounds.load_into(f.audio);
  }
  swarm_bat* bat(const char* type, double x, double y, double heading, double mode, double ttt, double level = 0) {
    // Set before the spawn, because a bat's health is worked out from the level when it is
    // created.
    g.level = level;
    auto* b = static_cast<swarm_bat*>(
        spawn(f.game, type, x, y, {{"direction", heading}, {"image_angle", heading}, {"mode", mode}, {"ttt", ttt}}));
    EXPECT_NE(b, nullptr) << type;
    return b;
  }
  void frames(int n) {
    // The counter moves on after the frame has run, so a release inside that frame is recorded
    // with the number before it.
    for (int i = 0; i < n; ++i, ++frame_no) f.frames(1);
  }
  std::vector<BatRelease> of(const std::string& type) const {
    std::vector<BatRelease> out;
    for (const BatRelease& r : released)
      if (r.type == type) out.push_back(r);
    return out;
  }
  void clear_monsters() {
    // destroy() goes through the shared kill-or-escape rule, so clearing the field can also change
    // the score and the combo.
    f.world->each<enemy_cha_mother>([](enemy_cha_mother& m) { m.destroy(); });
  }
};

// ---- the bats ----

TEST_F(Bats, CreationValuesByLevel) {
  struct Case {
    const char* type;
    double level, hp, speed;
    const char* picture;
  };
  // Thirty levels add 3 health to pl_bat but 1.5 to pl_bat_2; the speeds stay the same.
  for (Case c : {Case{"pl_bat", 0, 1, 13, "s_bat"}, Case{"pl_bat", 30, 4, 13, "s_bat"},
                 Case{"pl_bat_2", 0, 1, 10, "s_bat2"}, Case{"pl_bat_2", 30, 2.5, 10, "s_bat2"}}) {
    SCOPED_TRACE(std::string(c.type) + " at L " + std::to_string(c.level));
    g.level = c.level;
    // Spawned without any variables, so the bat shows its own defaults and not those a swarm hands
    // over.
    auto* b = static_cast<swarm_bat*>(spawn(f.game, c.type, 426, 300));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->is_kind_of(enemy_cha_mother::desc));
    EXPECT_DOUBLE_EQ(b->hp, c.hp);
    EXPECT_DOUBLE_EQ(b->hp_max, c.hp);
    EXPECT_EQ(b->sc, 1);
    EXPECT_EQ(b->block, 0);
    EXPECT_EQ(b->back, 1);
    EXPECT_EQ(b->ttt, 30);  // unless the spawner says otherwise
    EXPECT_DOUBLE_EQ(b->speed(), c.speed);
    EXPECT_EQ(b->image_xscale, 0);  // grows out of nothing
    EXPECT_EQ(b->image_speed, 0);
    EXPECT_EQ(b->sprite, f.world->sprites().id_of(c.picture));
    const Sprite* pic = f.world->sprites().get(b->sprite);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frame_count(), 3);
    b->destroy();
  }
}

TEST_F(Bats, GrowToFullSizeInTwentyFrames) {
  for (const char* type : {"pl_bat", "pl_bat_2"}) {
    SCOPED_TRACE(type);
    swarm_bat* b = bat(type, 426, 300, 0, 0, 30);
    // Held still so that the bat stays in the field while it grows.
    b->set_speed(0);
    frames(1);
    // 5 over 20 frames is 0.25 a frame.
    EXPECT_DOUBLE_EQ(b->image_xscale, 0.25);
    frames(19);
    EXPECT_DOUBLE_EQ(b->image_xscale, 5);
    EXPECT_DOUBLE_EQ(b->image_yscale, 5);
    // Without the limit five more frames would bring the scale to 6.25.
    frames(5);
    EXPECT_DOUBLE_EQ(b->image_xscale, 5);
    b->destroy();
  }
}

TEST_F(Bats, CirclingBatLoopsTwiceThenFliesStraight) {
  struct Case {
    double mode, turn;
  };
  for (Case c : {Case{0, -4}, Case{1, 4}}) {
    SCOPED_TRACE(c.mode);
    swarm_bat* b = bat("pl_bat", 426, 600, 30, c.mode, 30);
    double heading = 30;
    double turned = 0;
    // ttt 30 gives 30 straight frames, then 180 frames at 4 degrees make 720, so turning ends at
    // 210. The last reset is on frame 209; the 16 frames left cover at most 256 units, short of
    // the side limit near 360, so the bat stays alive to be checked.
    for (int i = 1; i <= 225; ++i) {
      frames(1);
      ASSERT_TRUE(b->alive()) << i;
      // Brings the difference into -180 to 180 so that crossing 0 does not look like a near full
      // turn: from 2 to 358 gives 536, wrapped 176, less 180 is -4.
      const double d = wrap_angle(b->direction() - heading + 180) - 180;
      heading = b->direction();
      EXPECT_DOUBLE_EQ(wrap_angle(b->image_angle), wrap_angle(b->direction())) << i;
      if (i <= 30) {
        EXPECT_EQ(d, 0) << i;
        EXPECT_DOUBLE_EQ(b->speed(), 13);
      } else if (i <= 210) {
        EXPECT_NEAR(d, c.turn, 1e-9) << i;
        // Speed gains 1 a frame from the first turning frame: 14, 15, then 16, where it stays.
        EXPECT_DOUBLE_EQ(b->speed(), std::min(13.0 + (i - 30), 16.0)) << i;
        turned += d;
      } else {
        EXPECT_EQ(d, 0) << i;  // straight on
      }
      // Keep it inside the box while it circles and then flies out.
      if (i < 210) {
        b->x = 426;
        b->y = 600;
      }
    }
    // Mode 0 gives -720 and mode 1 gives 720, the same two circles in opposite directions.
    EXPECT_NEAR(turned, 720 * c.turn / 4, 1e-6);  // two full circles
    b->destroy();
  }
}

TEST_F(Bats, CirclingBatOutsideTheBoxEscapesOnlyAfterItsCircles) {
  struct Case {
    const char* where;
    double x, y, ttt;
    bool gone;
  };
  // ttt runs down by one a frame: above 0 the bat flies in, down to -180 it circles, and past that
  // it may escape. So -200 is done, -100 still circling and 40 still arriving. The positions lie
  // close to either side of the limits, about 360 from the centre and 100 beyond top or bottom.
  const Case cases[] = {
      {"inside, done circling", kRoomCentre + 350, 500, -200, false},
      {"just inside the side", kRoomCentre - 359, 500, -200, false},
      {"beyond the right", kRoomCentre + 365, 500, -200, true},
      {"beyond the left", kRoomCentre - 365, 500, -200, true},
      {"far above", 426, -110, -200, true},
      {"far below", 426, kRoomHeight + 110, -200, true},
      {"above, not that far", 426, -90, -200, false},
      {"beyond the side while still circling", kRoomCentre + 400, 500, -100, false},
      {"below while still flying in", 426, kRoomHeight + 150, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    g.combo = 7;
    swarm_bat* b = bat("pl_bat", c.x, c.y, 0, 0, c.ttt);
    // Without speed the bat is judged at the very position of the case.
    b->set_speed(0);
    const double score = g.score;
    frames(1);
    EXPECT_EQ(!f.world->holds_alive(b), c.gone);
    if (c.gone) {
      EXPECT_EQ(g.combo, 0);  // an escape
      EXPECT_EQ(g.score, score);
    } else {
      EXPECT_EQ(g.combo, 7);
      b->destroy();
    }
  }
}

TEST_F(Bats, ShotBatCountsAsAKill) {
  for (const char* type : {"pl_bat", "pl_bat_2"}) {
    SCOPED_TRACE(type);
    // ttt 1000 keeps the bat in its straight phase, so with speed 0 it waits in place for the
    // bullet.
    swarm_bat* b = bat(type, 426, 500, 0, 0, 1000);
    b->set_speed(0);
    // A new bat has scale 0, so it has to grow before the bullet can be expected to hit it.
    frames(20);  // full size
    g.combo = 2;
    g.skill[2] = 1;
    const double score = g.score;
    f.world->create<blt1>(426, 500);
    frames(1);
    EXPECT_FALSE(f.world->holds_alive(b));
    EXPECT_EQ(g.combo, 3);
    // Size 1 at the lowest combo tier with a skill factor of 1 scores exactly 1.
    EXPECT_DOUBLE_EQ(g.score - score, 1);
  }
}

TEST_F(Bats, DivingBatSpeedsUpKeepsItsLineAndLeavesBelow) {
  swarm_bat* b = bat("pl_bat_2", 300, -40, 300, 0, 30);
  std::vector<double> speeds;
  for (int i = 1; i <= 95; ++i) {
    frames(1);
    ASSERT_TRUE(b->alive());
    EXPECT_DOUBLE_EQ(b->direction(), 300);
    speeds.push_back(b->speed());
  }
  // Index 29 is frame 30, the last at the starting speed. The next three add 1 each, up to 13.
  EXPECT_DOUBLE_EQ(speeds[29], 10);  // 30 frames straight
  EXPECT_DOUBLE_EQ(speeds[30], 11);
  EXPECT_DOUBLE_EQ(speeds[32], 13);
  EXPECT_DOUBLE_EQ(speeds[94], 13);
  // Below the bottom: kept during its first 90 frames, then gone.
  swarm_bat* early = bat("pl_bat_2", 426, kRoomHeight + 20, 270, 0, 5);
  early->set_speed(0);
  frames(1);
  EXPECT_TRUE(early->alive());
  // This bat has flown its 95 frames, past the 90 of grace, so one unit beyond the limit of 10
  // below the room removes it. The bat made further down, at 9, stays although its time is long
  // over.
  b->y = kRoomHeight + 11;
  b->set_speed(0);
  g.combo = 4;
  frames(1);
  EXPECT_FALSE(f.world->holds_alive(b));
  EXPECT_EQ(g.combo, 0);
  b = bat("pl_bat_2", 426, kRoomHeight + 9, 270, 0, -100);
  b->set_speed(0);
  frames(1);
  EXPECT_TRUE(b->alive());
}

TEST_F(Bats, SawsCutTwoAndBlastsThrowNoChunks) {
  struct Case {
    const char* what;
    double y, hp;
    bool gone;
    double hp_after;
  };
  // Bats lose 2 a frame to a saw where other monsters lose 3, but the push upward is still 3. In
  // the row where the bat dies, hp_after is not read.
  const Case cases[] = {
      {"cut and pushed up", 500, 3, false, 1},
      {"two left: cut down", 500, 2, true, 0},
      {"not yet in view", 10, 2, false, 2},
  };
  for (const char* type : {"pl_bat", "pl_bat_2"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type) + ": " + c.what);
      swarm_bat* b = bat(type, 426, c.y, 0, 0, 1000);
      b->set_speed(0);
      // Set by hand because a new bat starts at scale 0 and the saw has to touch it in its first
      // frame.
      b->image_xscale = b->image_yscale = 5;
      b->hp = b->hp_max = c.hp;
      auto* saw = f.world->create<probe::blt2_probe>(426, c.y);
      frames(1);
      EXPECT_EQ(!f.world->holds_alive(b), c.gone);
      if (!c.gone) {
        EXPECT_EQ(b->hp, c.hp_after);
        // The push comes with the cut: a bat that lost nothing must not have moved either.
        EXPECT_EQ(b->y, c.hp_after < c.hp ? c.y - 3 : c.y);
        b->destroy();
      }
      // The saw has to go before the next case, or it would cut that bat as well.
      saw->destroy();
      frames(1);
    }
  }
  // A long blast: worn down frame by frame, never a large chunk.
  swarm_bat* b = bat("pl_bat", 426, 500, 0, 0, 1000);
  b->set_speed(0);
  b->image_xscale = b->image_yscale = 5;
  // 40 frames at 5 take 200, so with 1000 the bat survives the whole blast and every frame of
  // contact is counted.
  b->hp = b->hp_max = 1000;
  ptc_boom* boom = f.world->create<ptc_boom>(426, 500);
  boom->atp = 5;
  // The blast must not run out within the 40 frames, or the total would fall short.
  boom->tmax = 1000;
  boom->size = 0;
  boom->image_xscale = boom->image_yscale = 3;
  frames(40);
  EXPECT_DOUBLE_EQ(b->hp, 1000 - 5 * 40);
  EXPECT_EQ(f.count<ptc_debris_big>(), 0);
}

// ---- the swarm ----

TEST_F(Bats, SwarmSizeByLevelAndOneBatEveryTenFrames) {
  struct Case {
    double level;
    int bats;
  };
  // The size is 6 plus one bat for every three full levels: 2 still gives 6, 3 gives 7 and 30
  // gives 16.
  for (Case c : {Case{0, 6}, Case{2, 6}, Case{3, 7}, Case{30, 16}}) {
    SCOPED_TRACE(c.level);
    released.clear();
    // Restarted so that the release frames count from this swarm's own spawn.
    frame_no = 0;
    g.level = c.level;
    EXPECT_EQ(bat_swarm_size(c.level), c.bats);
    auto* s = static_cast<trg_bat*>(spawn(f.game, "trg_bat", 426, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->times, c.bats);
    // For 6 bats this is 90 frames: the last bat comes at 79, and the ten frames after it leave
    // the spawner time to remove itself.
    frames(30 + 10 * c.bats);
    std::vector<int> at;
    for (const BatRelease& r : released)
      if (r.type == "pl_bat" || r.type == "pl_bat_2") at.push_back(r.frame);
    ASSERT_EQ(static_cast<int>(at.size()), c.bats);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], 29 + 10 * static_cast<int>(i)) << i;
    EXPECT_EQ(f.count_named("trg_bat"), 0);
    clear_monsters();
  }
  // One alarm for each of the four swarms, however many bats it sends.
  EXPECT_EQ(f.plays(snd::bat_alarm), 4);
}

// The sign fields are where ptc_warn must appear and the glow fields where ptc_warn_point must. A
// mode of -1 means that the bat's mode is not checked.
struct Pattern {
  const char* bat;
  double x, y, heading, mode, ttt;
  double sign_x, sign_y, glow_x, glow_y;
};

// X is the column offset of pattern 8.
Pattern expected(int mode, double X) {
  // The edges and the height are written out as numbers, independent of the game's own state, so a
  // changed layout shows up as a mismatch.
  const double el = 106, er = 746, H = 1136;
  // Rows 0 to 7 come in pairs, left and then right, mirrored about the middle at 426. Bats start
  // outside the field, the glow sits on its border and the sign a little inside.
  const Pattern table[] = {
      {"pl_bat", el - 50, 200, 0, 0, 30, el + 30, 200, el, 200},
      {"pl_bat", er + 50, 200, 180, 1, 30, er - 30, 200, er, 200},
      {"pl_bat", el - 50, -50, -45, 0, 55, el + 30, 30, el, 0},
      {"pl_bat", er + 50, -50, 225, 1, 55, er - 30, 30, er, 0},
      {"pl_bat", el + 50, H + 50, 90, 0, 55, el + 50, H - 30, el + 50, H},
      {"pl_bat", er - 50, H + 50, 90, 1, 55, er - 50, H - 30, er - 50, H},
      {"pl_bat_2", el - 20, -40, -60, -1, 30, el + 30, 30, el, 0},
      {"pl_bat_2", er + 20, -40, 240, -1, 30, er - 30, 30, er, 0},
      {"pl_bat_2", el + 70 + X, -50, 270, -1, 30, el + 70 + X, 22, el + 70 + X, 0},
  };
  return table[mode];
}

TEST_F(Bats, EachPatternsWarningMarksWhereItsBatsComeFrom) {
  std::map<int, int> seen;
  // The spawner draws its pattern at random, so swarms are made until all nine have been seen,
  // with a limit so that a missing pattern fails the test instead of hanging it.
  for (int tries = 0; tries < 400 && seen.size() < 9; ++tries) {
    released.clear();
    auto* s = static_cast<trg_bat*>(spawn(f.game, "trg_bat", 426, 0));
    ASSERT_NE(s, nullptr);
    const int mode = static_cast<int>(s->mode);
    // Asserted before expected() uses the number as an index, as that does not check it.
    ASSERT_GE(mode, 0);
    ASSERT_LE(mode, 8);
    ++seen[mode];
    const Pattern p = expected(mode, s->xx);
    // No frame has been run, so the warnings must come from the creation itself.
    const auto sign = of("ptc_warn"), glow = of("ptc_warn_point");
    ASSERT_EQ(sign.size(), 1u);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_DOUBLE_EQ(sign[0].x, p.sign_x) << mode;
    EXPECT_DOUBLE_EQ(sign[0].y, p.sign_y) << mode;
    EXPECT_DOUBLE_EQ(glow[0].x, p.glow_x) << mode;
    EXPECT_DOUBLE_EQ(glow[0].y, p.glow_y) << mode;
    // At 70 past the left edge, an offset of 0 to 500 puts the column between 176 and 676, inside
    // the field.
    EXPECT_GE(s->xx, 0);
    EXPECT_LE(s->xx, 500);
    s->destroy();
  }
  EXPECT_EQ(seen.size(), 9u);  // every pattern can come up
}

TEST_F(Bats, EachPatternReleasesItsBatWithItsFlight) {
  for (int mode = 0; mode < 9; ++mode) {
    SCOPED_TRACE(mode);
    released.clear();
    auto* s = static_cast<trg_bat*>(spawn(f.game, "trg_bat", 426, 0));
    ASSERT_NE(s, nullptr);
    // Replaces the drawn pattern before the first release. The warning has already been placed for
    // the old one, so this test looks at the bat alone.
    s->set_field("mode", mode);
    const double X = s->xx;
    // Exactly long enough for the first bat; the second would come ten frames later.
    frames(30);
    const Pattern p = expected(mode, X);
    const auto out = of(p.bat);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].x, p.x);
    EXPECT_DOUBLE_EQ(out[0].y, p.y);
    std::vector<swarm_bat*> bats;
    f.world->each<swarm_bat>([&](swarm_bat& b) { bats.push_back(&b); });
    ASSERT_EQ(bats.size(), 1u);
    swarm_bat* b = bats[0];
    EXPECT_EQ(b->type().name, std::string(p.bat));
    // Both sides are wrapped because the table writes some headings as negative, such as -45 for
    // 315.
    EXPECT_NEAR(wrap_angle(b->direction()), wrap_angle(p.heading), 1e-9);
    EXPECT_NEAR(wrap_angle(b->image_angle), wrap_angle(p.heading), 1e-9);
    EXPECT_EQ(b->ttt, p.ttt);
    if (p.mode >= 0) { EXPECT_EQ(b->mode, p.mode); }
    s->destroy();
    clear_monsters();
  }
}

TEST_F(Bats, Pattern8DivesInOneColumn) {
  g.level = 30;
  auto* s = static_cast<trg_bat*>(spawn(f.game, "trg_bat", 426, 0));
  ASSERT_NE(s, nullptr);
  s->set_field("mode", 8);
  // Read before the frames run, since the spawner is gone once its last bat is out. The offset
  // belongs to the swarm, so all 16 bats share it.
  const double column = 106 + 70 + s->xx;
  frames(30 + 10 * 16);
  const auto out = of("pl_bat_2");
  ASSERT_EQ(out.size(), 16u);
  for (const BatRelease& r : out) EXPECT_DOUBLE_EQ(r.x, column);
}

TEST_F(Bats, AnUnknownPatternFliesAsTheFirst) {
  // 12 lies outside 0 to 8 and must give the same bat, start and heading as pattern 0.
  const BatPattern p = bat_pattern(12, 106, 746, 0), q = bat_pattern(0, 106, 746, 0);
  EXPECT_EQ(std::string(p.bat), q.bat);
  EXPECT_EQ(p.x, q.x);
  EXPECT_EQ(p.heading, q.heading);
  // Far outside any whole number a spawner could hold: still pattern 0, not a wild cast.
  auto* s = static_cast<trg_bat*>(spawn(f.game, "trg_bat", 426, 0));
  ASSERT_NE(s, nullptr);
  s->set_field("mode", 1e300);
  frames(30);
  const auto out = of(q.bat);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_DOUBLE_EQ(out[0].x, q.x);
}

// ---- the wave pattern, which sends two of the swarms ----

TEST_F(Bats, WavePatternScheduleRepeatsEvery700Frames) {
  struct Planned {
    int frame;
    const char* type;
    double x;  // for the flies: the middle of their 150-unit range
  };
  const double c = kRoomCentre;
  // Entries in the same frame are listed in release order, left before right, because the
  // comparison below goes by position. The fly pairs come 250 frames apart: 15, 265 and 515.
  const std::vector<Planned> plan = {
      {1, "trg_baby", c},         {15, "pl_fly", c - 175},     {15, "pl_fly", c + 175},
      {61, "trg_baby", c - 150},  {121, "trg_baby", c + 150},  {265, "pl_fly", c - 175},
      {265, "pl_fly", c + 175},   {301, "trg_bat", c},         {331, "trg_bat", c},
      {491, "pl_skull2", c - 150}, {491, "pl_skull2", c + 150}, {515, "pl_fly", c - 175},
      {515, "pl_fly", c + 175},
  };
  ASSERT_NE(spawn(f.game, "trg_mode", 0, 0), nullptr);
  // Drops the record of trg_mode's own spawn, so the list starts with what it releases.
  released.clear();
  std::map<int, double> swarm_mode;  // cycle frame -> pattern of the swarm made in it
  for (int i = 0; i < 1400; ++i) {
    // Marks where this frame's releases begin, so that a swarm's pattern is read in the frame it
    // was made.
    const size_t before = released.size();
    frames(1);
    for (size_t k = before; k < released.size(); ++k)
      if (released[k].type == "trg_bat") f.world->each<trg_bat>([&](trg_bat& b) { swarm_mode[i % 700] = b.mode; });
    // Keep the field clear so only the pattern's own releases are seen.
    f.world->each<enemy_cha_mother>([](enemy_cha_mother& m) { m.destroy(); });
    // Removed in the frame it appears, so at most the new swarm is alive when its mode is read and
    // none lives long enough to send bats.
    f.world->each<trg_bat>([](trg_bat& b) { b.destroy(); });
  }
  std::vector<Planned> got;
  // Keeps the four planned types in release order and drops everything else, such as the swarms'
  // warnings.
  for (const BatRelease& r : released)
    for (const char* t : {"trg_baby", "pl_fly", "trg_bat", "pl_skull2"})
      if (r.type == t) got.push_back({r.frame, t, r.x});
  // Asserted first, because the loop pairs entries by position: one release too many or too few
  // would shift all that follow.
  ASSERT_EQ(got.size(), 2 * plan.size());
  for (size_t i = 0; i < got.size(); ++i) {
    const Planned& want = plan[i % plan.size()];
    SCOPED_TRACE(std::to_string(got[i].frame) + " " + got[i].type);
    // The second half must repeat the first exactly 700 frames later, for example 301 and then
    // 1001.
    EXPECT_EQ(got[i].frame, want.frame + (i < plan.size() ? 0 : 700));
    EXPECT_EQ(std::string(got[i].type), want.type);
    // The flies' x is random within 150 units, so it may lie 75 either side of the middle; the
    // other types must match exactly.
    const double slack = std::string(want.type) == "pl_fly" ? 75 : 0;
    EXPECT_LE(std::abs(got[i].x - want.x), slack);
  }
  EXPECT_EQ(swarm_mode[301], 0);  // from the left
  EXPECT_EQ(swarm_mode[331], 1);  // from the right
}

}  // namespace
