// The worm: how a fresh chain grows, how turns run down it, the wrap at the side edges,
// the head's bursts, the cut and the head's cascade, escape far below, and a run scene.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/worm.h"
#include "engine/numbers.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

struct WormShot {
  double x, y, direction, speed;
  int frame;
};

// Time passes through frame(), and run() repeats it, so shots are noted in the frame they are
// made. frame_no is the index of the frame being run, counting from 0. seen is the highest bullet
// id noted so far, so a bullet is not recorded twice.
struct Worm : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  std::map<std::string, int> spawned;
  std::vector<WormShot> shots;
  int frame_no = 0;
  InstanceId seen = 0;

  Worm() {
    f.game.on_spawn = [this](const std::string& type, double, double) { spawned[type] += 1; };
    f.game.lang.open(f.game.lang_path("en.ini"));
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    f.sounds.add(snd::worm_explosion, smp);
    f.sounds.load_into(f.audio);
  }

  // A fresh worm, grown to its full length.
  std::vector<pl_worm*> worm(double x, double y, double level = 0) {
    g.level = level;
    Instance* head = spawn(f.game, "pl_worm", x, y);
    EXPECT_NE(head, nullptr);
    // The spawn gives the head and each frame adds one segment, so ten frames complete the eleven.
    run(kWormLength - 1);
    return chain(static_cast<pl_worm*>(head));
  }
  // The segments from `from` back along the chain.
  std::vector<pl_worm*> chain(pl_worm* from) {
    std::vector<pl_worm*> out;
    // ins_w is the id of the segment behind. The walk ends when that id finds no worm, as with the
    // tail's kNoInstance.
    for (pl_worm* s = from; s; s = f.world->find<pl_worm>(s->ins_w)) out.push_back(s);
    return out;
  }
  // A single head that grows nothing, turns only when told and never fires on its own.
  pl_worm* lone_head(double x, double y, double heading) {
    auto* w = static_cast<pl_worm*>(spawn(f.game, "pl_worm", x, y));
    // cre at 1 stops growth; ttt is the countdown to the next turn and tttb the one to the next
    // shots, both set too high to run out in these tests.
    w->cre = 1;
    w->ttt = 10000;
    w->tttb = 10000;
    w->set_direction(heading);
    w->image_angle = heading;
    return w;
  }
  int picture(const char* name) const { return f.world->sprites().id_of(name); }

  // One frame; records every enemy shot made in it.
  void frame() {
    // The mark stays fixed during the walk while seen climbs, so several shots made in the same
    // frame all count, in whatever order they are visited.
    const InstanceId mark = seen;
    f.frames(1);
    f.world->each<enemy_blt_mother>([&](enemy_blt_mother& b) {
      if (b.id() <= mark) return;
      // The bullet has already moved once, so its previous position is where it was fired from.
      shots.push_back({b.xprevious, b.yprevious, b.direction(), b.speed(), frame_no});
      if (b.id() > seen) seen = b.id();
    });
    ++frame_no;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  std::vector<trg_words_lit*> messages() { return f.all<trg_words_lit>(); }
};

// ---- growth ----

TEST_F(Worm, AFreshWormGrowsElevenSegmentsOneAFrame) {
  // Both kinds of hit points grow by 1 + L / 10: at level 30 the head has 13 * 4 = 52 and a
  // segment 5 * 4 = 20.
  struct Case {
    double level, head_hp, segment_hp;
  } cases[] = {{0, 13, 5}, {10, 26, 10}, {30, 52, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "L " << c.level);
    g.level = c.level;
    auto* head = static_cast<pl_worm*>(spawn(f.game, "pl_worm", 426, 200));
    for (int n = 2; n <= kWormLength; ++n) {
      frame();
      EXPECT_EQ(f.count<pl_worm>(), n);
    }
    run(3);
    std::vector<pl_worm*> w = chain(head);
    ASSERT_EQ(static_cast<int>(w.size()), kWormLength);
    EXPECT_EQ(f.count<pl_worm>(), kWormLength);
    for (int i = 0; i < kWormLength; ++i) {
      SCOPED_TRACE(i);
      pl_worm* s = w[static_cast<size_t>(i)];
      const char* want = i == 0 ? "s_worm_h" : (i == kWormLength - 1 ? "s_worm_t" : "s_worm_b");
      EXPECT_EQ(s->sprite, picture(want));
      EXPECT_EQ(s->head, i);
      EXPECT_DOUBLE_EQ(s->hp, i == 0 ? c.head_hp : c.segment_hp);
      EXPECT_DOUBLE_EQ(s->hp_max, s->hp);
      EXPECT_EQ(s->sc, 2);
      EXPECT_EQ(s->block, 0);
      EXPECT_EQ(s->back, 0);
      EXPECT_EQ(s->ccc, (Color{0, 255, 0}));
      EXPECT_DOUBLE_EQ(s->spd_blt, 10 * (1 + c.level / 30));
      EXPECT_EQ(s->ins_w0, i == 0 ? kNoInstance : w[static_cast<size_t>(i) - 1]->id());
      EXPECT_DOUBLE_EQ(s->x, 426);
      EXPECT_DOUBLE_EQ(s->speed(), 5);
      EXPECT_DOUBLE_EQ(s->image_angle, 270);
      // Each one segment length less the 5-unit overlap behind the one ahead.
      if (i > 0) {
        EXPECT_DOUBLE_EQ(w[static_cast<size_t>(i) - 1]->y - s->y, std::abs(s->sprite_height()) - 5);
      }
    }
    EXPECT_EQ(w.back()->ins_w, kNoInstance);
    for (pl_worm* s : w) s->cre = 2;  // away without a cut
    // The next case counts up from a single head, so the whole chain has to go with this one.
    w.front()->destroy();
    frame();
  }
}

// ---- motion ----

TEST_F(Worm, EveryTurnOfTheHeadIsTakenAtTheSamePointByEverySegment) {
  std::vector<pl_worm*> w = worm(426, 100);
  ASSERT_EQ(static_cast<int>(w.size()), kWormLength);
  w[0]->ttt = 1;
  w[0]->tttb = 100000;
  std::vector<std::vector<std::pair<double, double>>> turns(w.size());
  std::vector<double> heading(w.size(), 270);
  int tail_first_turn = -1, head_first_turn = -1;
  // Long enough for the tail's second turn: the sideways leg lasts at most 180 frames and the tail
  // follows 80 frames behind, about 260 in all.
  for (int t = 0; t < 300; ++t) {
    frame();
    for (size_t i = 0; i < w.size(); ++i) {
      pl_worm* s = w[i];
      ASSERT_TRUE(s->alive());
      if (approx_eq(s->direction(), heading[i])) continue;
      heading[i] = s->direction();
      EXPECT_DOUBLE_EQ(s->image_angle, s->direction());
      // Where it stood when it turned: this frame's motion undone.
      turns[i].push_back({s->x - s->hspeed(), s->y - s->vspeed()});
      if (turns[i].size() == 1 && i == 0) head_first_turn = t;
      if (turns[i].size() == 1 && i + 1 == w.size()) tail_first_turn = t;
    }
  }
  ASSERT_GE(turns.back().size(), 2u);
  // Neighbours are 45 - 5 = 40 units apart and move 5 a frame, so a turn reaches the next segment
  // after 8 frames and the tail after 80.
  EXPECT_EQ(tail_first_turn - head_first_turn, 8 * (kWormLength - 1));
  for (size_t i = 1; i < w.size(); ++i) {
    SCOPED_TRACE(i);
    // A follower may not have reached the head's latest turns yet, so it can have fewer but not
    // more.
    ASSERT_LE(turns[i].size(), turns[0].size());
    for (size_t k = 0; k < turns[i].size(); ++k) {
      EXPECT_NEAR(turns[i][k].first, turns[0][k].first, 1e-6);
      EXPECT_NEAR(turns[i][k].second, turns[0][k].second, 1e-6);
    }
  }
}

TEST_F(Worm, TheHeadZigzagsDownWardAndSideways) {
  auto* head = lone_head(426, 300, 270);
  // A countdown of 1 makes the next frame the turning one. From downward the head picks left or
  // right and keeps to it for 90 to 180 frames; from sideways it goes back to down for 10 to 30.
  head->ttt = 1;
  frame();
  EXPECT_TRUE(approx_eq(head->direction(), 0) || approx_eq(head->direction(), 180)) << head->direction();
  EXPECT_GE(head->ttt, 90);
  EXPECT_LE(head->ttt, 180);
  head->ttt = 1;
  frame();
  EXPECT_DOUBLE_EQ(head->direction(), 270);
  EXPECT_GE(head->ttt, 10);
  EXPECT_LE(head->ttt, 30);
}

TEST_F(Worm, ASegmentPastASideEdgeComesBackAtTheOtherAtTheSameHeight) {
  const double size = 22.5;  // half of a 45-unit segment
  // The wrap comes before the frame's motion and needs more than half a segment outside. With the
  // left edge at 106, 83 becomes 83 + 640 + 45 = 768 and then moves 5 left to 763. That 768 is
  // just short of the right-hand limit of 768.5, so the segment does not jump straight back.
  struct Case {
    double x, heading, after;
  } cases[] = {
      {g.edge_l - size - 0.5, 180, g.edge_l - size - 0.5 + 640 + 2 * size - 5},
      {g.edge_l - size, 180, g.edge_l - size - 5},  // not yet more than half beyond
      {g.edge_r + size + 0.5, 0, g.edge_r + size + 0.5 - 640 - 2 * size + 5},
      {g.edge_r + size, 0, g.edge_r + size + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto* s = lone_head(c.x, 500, c.heading);
    EXPECT_DOUBLE_EQ(s->size, size);
    frame();
    ASSERT_TRUE(s->alive());
    EXPECT_NEAR(s->x, c.after, 1e-9);
    EXPECT_NEAR(s->y, 500, 1e-9);
    s->destroy();
  }
}

// ---- firing ----

TEST_F(Worm, TheHeadFiresBurstsOfThreeAimedShots) {
  struct Case {
    double level;
    bool plane;
  } cases[] = {{0, false}, {0, true}, {20, true}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "L " << c.level << (c.plane ? " plane" : " no plane"));
    shots.clear();
    frame_no = 0;
    cha_pl* plane = c.plane ? f.plane(200, 1000) : nullptr;
    if (plane) plane->shield = 100000;  // the shots must not end it
    g.level = c.level;
    auto* head = static_cast<pl_worm*>(spawn(f.game, "pl_worm", 426, 300));
    head->cre = 1;  // no body, so nothing else can fire
    head->ttt = 100000;
    head->set_speed(0);
    // Frames are counted from 0, so 121 cover the first burst up to index 120, and two more
    // periods cover the other two bursts.
    run(121 + 2 * static_cast<int>(120 - c.level));
    // A fresh countdown of 120: shots at 10, 5 and 0, then every 120 - L frames.
    const int period = static_cast<int>(120 - c.level);
    std::vector<int> want;
    // At level 20 the period is 100, which gives 110, 115, 120, then 210, 215, 220 and 310, 315,
    // 320.
    for (int b = 0; b < 3; ++b)
      for (int at : {110, 115, 120}) want.push_back(at + b * period);
    std::vector<int> got;
    for (const WormShot& s : shots) got.push_back(s.frame);
    EXPECT_EQ(got, want);
    for (const WormShot& s : shots) {
      EXPECT_DOUBLE_EQ(s.x, head->x);
      EXPECT_DOUBLE_EQ(s.y, head->y);
      EXPECT_DOUBLE_EQ(s.speed, 10 * (1 + c.level / 30));
      EXPECT_NEAR(s.direction, plane ? point_direction(head->x, head->y, plane->x, plane->y) : 0, 1e-9);
    }
    head->cre = 2;
    head->destroy();
    if (plane) plane->destroy();
    f.world->each<enemy_blt_mother>([](enemy_blt_mother& b) { b.destroy(); });
    frame();
  }
}

TEST_F(Worm, BodyAndTailNeverFire) {
  std::vector<pl_worm*> w = worm(426, 100);
  w[0]->tttb = 100000;
  run(300);
  EXPECT_TRUE(shots.empty());
  // Still at the starting 120: the countdown does not run in a segment that is not the head.
  for (size_t i = 1; i < w.size(); ++i) EXPECT_EQ(w[i]->tttb, 120);
}

// ---- the cut ----

TEST_F(Worm, ShootingTheFifthSegmentLeavesTwoWorms) {
  struct Case {
    double level, heading;
  } cases[] = {{0, 270}, {0, 0}, {10, 180}, {10, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "L " << c.level << " heading " << c.heading);
    shots.clear();
    frame_no = 0;
    std::vector<pl_worm*> w = worm(426, 400, c.level);
    ASSERT_EQ(static_cast<int>(w.size()), kWormLength);
    for (pl_worm* s : w) {
      s->set_direction(c.heading);
      s->image_angle = c.heading;
      s->ttt = 10000;
    }
    w[0]->tttb = 100000;
    // Score and combo run on from case to case, so the cut is checked as a gain over these.
    const double score = g.score, combo = g.combo;
    // The fifth segment goes and the chain parts there: w[0] to w[3] stay one worm with w[3] as
    // its new tail, and w[5] to w[10] become another with w[5] as its head.
    w[4]->destroy();
    const int cut_at = frame_no;
    EXPECT_EQ(g.score, score + 2);
    EXPECT_EQ(g.combo, combo + 1);
    EXPECT_EQ(f.count<pl_worm>(), kWormLength - 1);

    const std::vector<pl_worm*> front = chain(w[0]), rear = chain(w[5]);
    ASSERT_EQ(front.size(), 4u);
    ASSERT_EQ(rear.size(), 6u);
    EXPECT_EQ(front.back()->sprite, picture("s_worm_t"));
    EXPECT_EQ(front.front()->sprite, picture("s_worm_h"));
    pl_worm* rear_head = rear.front();
    EXPECT_EQ(rear_head->sprite, picture("s_worm_h"));
    EXPECT_EQ(rear_head->ins_w0, kNoInstance);
    // The new head has a segment's hit points plus a flat 10 that does not grow with the level: 15
    // at level 0, 20 at level 10.
    EXPECT_DOUBLE_EQ(rear_head->hp, 5 * (1 + c.level / 10) + 10);
    EXPECT_EQ(rear.back()->sprite, picture("s_worm_t"));

    // Already going down, the new head gets a turn countdown of 20 to 40 frames. Going sideways,
    // it holds its heading for four frames and turns down in the fifth.
    if (c.heading == 270) {
      EXPECT_GE(rear_head->ttt, 20);
      EXPECT_LE(rear_head->ttt, 40);
    } else {
      run(4);
      EXPECT_DOUBLE_EQ(rear_head->direction(), c.heading);
      frame();
      EXPECT_DOUBLE_EQ(rear_head->direction(), 270);
    }
    // Its fire countdown stood still while it was a body segment.
    run(110 - (frame_no - cut_at));
    EXPECT_TRUE(shots.empty());
    frame();
    ASSERT_EQ(shots.size(), 1u);

    for (pl_worm* s : front) s->cre = 2;
    front.front()->destroy();
    rear.front()->destroy();
    EXPECT_EQ(f.count<pl_worm>(), 0);
    f.world->each<enemy_blt_mother>([](enemy_blt_mother& b) { b.destroy(); });
    frame();
  }
}

TEST_F(Worm, CuttingNextToTheHeadOrAtTheTailLeavesOneWorm) {
  std::vector<pl_worm*> w = worm(426, 400);
  w[1]->destroy();  // the head stays a head, now alone
  EXPECT_EQ(w[0]->sprite, picture("s_worm_h"));
  EXPECT_EQ(w[0]->ins_w, kNoInstance);
  EXPECT_EQ(w[2]->sprite, picture("s_worm_h"));
  w[10]->destroy();  // the tail: the segment ahead becomes the tail
  EXPECT_EQ(w[9]->sprite, picture("s_worm_t"));
  EXPECT_EQ(f.count<pl_worm>(), kWormLength - 2);
}

// ---- the cascade and the escape ----

TEST_F(Worm, DestroyingTheHeadKillsTheWholeChainSegmentBySegment) {
  std::vector<pl_worm*> w = worm(426, 300);
  ASSERT_LT(w.back()->y, 0);  // the tail is still above the top: a kill all the same
  // Counted before the kill, while the segments can still be read: those above the top count as
  // kills but leave no flash.
  int in_view = 0;
  for (pl_worm* s : w) in_view += s->y > 0;
  // The combos before the kills run from 45 to 55: 45 to 49 pay 2, 50 to 55 pay 4, together 34. A
  // segment killed at combo 50 is already in the second tier, where a thief is still in its first.
  g.combo = 45;
  g.score = 0;
  w[0]->destroy();
  EXPECT_EQ(f.count<pl_worm>(), 0);
  EXPECT_EQ(g.combo, 45 + kWormLength);
  // Five kills at tier 1, then six at tier 2, each by the combo before it.
  EXPECT_DOUBLE_EQ(g.score, 5 * 2 + 6 * 4);
  EXPECT_EQ(spawned["ui_tip_game"], 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0]->word, "COMBO 50");
  EXPECT_EQ(f.plays(snd::worm_explosion), 1);  // one pop for the whole chain
  EXPECT_EQ(f.count<ptc_exp_self>(), in_view);
}

TEST_F(Worm, AHeadFarBelowTheBottomEscapesAndTakesTheChainWithIt) {
  std::vector<pl_worm*> w = worm(426, 300);
  for (pl_worm* s : w) {
    s->ttt = 10000;
    s->set_speed(0);
  }
  w[0]->tttb = 100000;
  // One unit past the limit; a head at exactly 400 below goes on, as the next test shows.
  w[0]->y = kRoomHeight + 401;
  for (size_t i = 1; i <= 4; ++i) w[i]->y = kRoomHeight + 50;  // below the bottom: escapes
  for (size_t i = 5; i < w.size(); ++i) w[i]->y = 900;          // still in view: kills
  f.frames(1);
  // The kills come first, from the tail forward; the head's own escape is the last word.
  EXPECT_EQ(f.count<pl_worm>(), 0);
  EXPECT_EQ(g.combo, 0);
  // Segments 5 to 10 pay 2 each, 12 in all. The four below the bottom and the head each lose the
  // combo, hence five messages and a combo of 0.
  EXPECT_DOUBLE_EQ(g.score, 6 * 2);
  std::vector<trg_words_lit*> lost = messages();
  ASSERT_EQ(lost.size(), 5u);
  for (trg_words_lit* m : lost) EXPECT_EQ(m->word, "COMBO LOST");
  // Where the segment was, not moved into view.
  EXPECT_DOUBLE_EQ(lost.back()->ystart, kRoomHeight + 401);
}

TEST_F(Worm, AHeadJustWithinReachOfTheBottomGoesOn) {
  auto* head = lone_head(426, kRoomHeight + 400, 270);
  head->set_speed(0);
  frame();
  EXPECT_TRUE(head->alive());
}

// ---- damage ----

TEST_F(Worm, BlastsAndSawsHurtASegmentOnlyOnceInViewAndNeverPushIt) {
  // Damage needs a y greater than 10, so 10 takes none and 11 takes it all. Over the 30 frames the
  // blast costs its atp of 1 a frame, 30 in all, and the saw 3 a frame, 90.
  struct Case {
    bool saw;
    double y, loss;
  } cases[] = {{false, 10, 0}, {false, 11, 30}, {true, 10, 0}, {true, 11, 3 * 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.saw ? "saw" : "blast") << " at y " << c.y);
    auto* s = lone_head(426, c.y, 270);
    s->set_speed(0);
    s->hp = s->hp_max = 1000;
    Instance* hurt;
    if (c.saw) {
      hurt = f.make<probe::blt2_probe>(426, c.y);
    } else {
      auto* b = f.make<ptc_boom>(426, c.y);
      b->atp = 1;
      b->tmax = 1000;
      b->image_xscale = b->image_yscale = 3;
      f.world->moved(b);
      hurt = b;
    }
    run(30);
    EXPECT_DOUBLE_EQ(s->hp, 1000 - c.loss);
    EXPECT_DOUBLE_EQ(s->y, c.y);
    EXPECT_EQ(f.count<ptc_debris_big>(), 0);  // a segment throws no chunks when hurt
    hurt->destroy();
    s->destroy();
    frame();
  }
}

TEST_F(Worm, ABlastThatOutlastsASegmentDestroysIt) {
  std::vector<pl_worm*> w = worm(426, 500);
  for (pl_worm* s : w) s->set_speed(0);
  auto* b = f.make<ptc_boom>(w[3]->x, w[3]->y);
  b->atp = 100;
  b->tmax = 1000;
  // w[4] has to outlive the blast to show its new picture, so the blast is kept small.
  b->image_xscale = b->image_yscale = 0.5;
  f.world->moved(b);
  frame();
  EXPECT_FALSE(f.world->holds_alive(w[3]));
  EXPECT_EQ(w[4]->sprite, picture("s_worm_h"));
}

// ---- in a run ----

using WormScene = SceneFixture;

TEST_F(WormScene, TheWormZigzagsDownThroughARun) {
  f.world->start_room(room_game);
  run(2);
  Instance* head = spawn(f.game, "pl_worm", kRoomCentre, -200);
  ASSERT_NE(head, nullptr);
  std::vector<double> headings;
  for (int i = 0; i < 150; ++i) {
    run(1);
    if (!head->alive()) break;
    // Repeats are dropped, so headings holds the order of the legs: down first, then left or
    // right.
    if (headings.empty() || !approx_eq(headings.back(), head->direction())) headings.push_back(head->direction());
  }
  ASSERT_GE(headings.size(), 2u);
  EXPECT_DOUBLE_EQ(headings[0], 270);
  EXPECT_TRUE(approx_eq(headings[1], 0) || approx_eq(headings[1], 180));
  EXPECT_GT(f.world->count<pl_worm>(), 1);
  EXPECT_GT(keep("worm_zigzag"), 3000);
}

}  // namespace
