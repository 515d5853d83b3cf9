// The skull family: creation by level, the reload periods, what each body fires and
// how it spins, and the head overlay that rides on the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/spawn.h"
#include "enemies/skulls.h"
#include "engine/numbers.h"
#include "player/bullets.h"
#include "player/plane.h"
#include "player_fixture.h"

using namespace zv;

namespace {

// Checks the skull bodies and the separate head that each one refers to by id in ins_s.
// make_entered brings a skull past its entry and stops its fall; a test then sets ttt and steps
// on, while frame() refills fired with the directions of the shots that appeared in that step. New
// shots are told apart by id, so a test that wants them steps through frame() and reads fired
// before the next call empties it. Spin and fire are linked, which is why the firing tests check
// the turn of the picture or the value of dir along with the directions.
struct Skulls : ::testing::Test {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;
  InstanceId seen = 0;
  std::vector<double> fired;  // directions of the enemy shots of the last frame

  skull_body* make(const char* type, double x, double y, double level = 0) {
    g.level = level;
    Instance* m = spawn(f.game, type, x, y);
    EXPECT_NE(m, nullptr) << type;
    return static_cast<skull_body*>(m);
  }
  // Already entered and holding still, so only the countdown matters.
  skull_body* make_entered(const char* type, double level = 0) {
    skull_body* m = make(type, 426, 300, level);
    // Leaves one frame of the entry, which the next call uses up.
    m->start = 1;
    frame();
    // Cleared after the frame, since a falling speed given when the entry ends would undo an
    // earlier clearing.
    m->set_vspeed(0);
    return m;
  }
  // Looked up by id on each call, so a head that is gone gives null instead of a stale pointer.
  pl_skull_head* head_of(const skull_body& m) { return f.world->find<pl_skull_head>(m.ins_s); }

  void frame() {
    // Holds the limit steady while seen rises in the loop, so the order in which shots are visited
    // does not matter.
    const InstanceId mark = seen;
    fired.clear();
    f.frames(1);
    f.world->each<enemy_blt_mother>([&](enemy_blt_mother& b) {
      if (b.id() <= mark) return;
      fired.push_back(b.direction());
      seen = std::max(seen, b.id());
    });
  }
  void clear_shots() {
    // Removes the shots but leaves seen alone; later shots have higher ids and are still
    // recognised as new.
    f.world->each<enemy_blt_mother>([](enemy_blt_mother& b) { b.destroy(); });
  }
};

TEST_F(Skulls, CreationValuesByLevel) {
  struct Case {
    const char* type;
    double level, hp, shot_speed, spin, ttt_lo;
    const char* picture;
  };
  // From level 0 to 30 the hit points go from 40 to 160 and the shot speed gains 6, while spin and
  // first countdown stay the same.
  const Case cases[] = {
      {"pl_skull", 0, 40, 9, 2.5, 60, "s_skull"},    {"pl_skull", 30, 160, 15, 2.5, 60, "s_skull"},
      {"pl_skull2", 0, 40, 8, 5, 90, "s_skull2"},    {"pl_skull2", 30, 160, 14, 5, 90, "s_skull2"},
      {"pl_skull3", 0, 40, 8, 5, 60, "s_skull3"},    {"pl_skull3", 30, 160, 14, 5, 60, "s_skull3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at L " + std::to_string(c.level));
    skull_body* m = make(c.type, 426, -50, c.level);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->is_kind_of(enemy_cha_mother::desc));
    EXPECT_DOUBLE_EQ(m->hp, c.hp);
    EXPECT_DOUBLE_EQ(m->hp_max, c.hp);
    EXPECT_EQ(m->sc, 10);
    EXPECT_EQ(m->ccc, kWhite);
    EXPECT_EQ(m->block, 0);
    EXPECT_EQ(m->back, 1);
    EXPECT_EQ(m->start, 25);
    EXPECT_EQ(m->image_xscale, 5);  // never mirrored
    EXPECT_EQ(m->image_yscale, 5);
    EXPECT_EQ(m->image_speed, 0);
    EXPECT_DOUBLE_EQ(m->spd_blt, c.shot_speed);
    EXPECT_EQ(m->dir, c.spin);
    EXPECT_GE(m->ttt, c.ttt_lo);
    EXPECT_LE(m->ttt, c.ttt_lo + 10);
    EXPECT_EQ(m->sprite, f.world->sprites().id_of(c.picture));
    const Sprite* pic = f.world->sprites().get(m->sprite);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frame_count(), 3);

    pl_skull_head* head = head_of(*m);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->is_kind_of(enemy_mother::desc));
    // The head is an enemy but not of the monsters' kind, so a loop over enemy_cha_mother passes
    // it by.
    EXPECT_FALSE(head->is_kind_of(enemy_cha_mother::desc));
    EXPECT_EQ(head->block, 1);
    EXPECT_EQ(head->x, m->x);
    EXPECT_EQ(head->y, m->y);
    EXPECT_EQ(head->image_speed, 0);
    EXPECT_LT(head->depth, m->depth);  // drawn over the body
    const Sprite* face = f.world->sprites().get(head->sprite);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name(), "s_skull_head");
    EXPECT_EQ(face->frame_count(), 3);
    m->destroy();
  }
}

TEST_F(Skulls, ReloadPeriodsAtLevel30) {
  struct Period {
    const char* type;
    int frames;
  };
  // The periods fit a base less twice the level: 120 - 60 for the first skull, 150 - 60 for the
  // other two.
  for (Period c : {Period{"pl_skull", 60}, Period{"pl_skull2", 90}, Period{"pl_skull3", 90}}) {
    SCOPED_TRACE(c.type);
    skull_body* m = make_entered(c.type, 30);
    std::vector<int> reloads;
    double before = m->ttt;
    // Enough for three reloads: the slowest case needs at most 100 + 2 * 90 = 280 frames.
    for (int i = 0; i < 400; ++i) {
      frame();
      // The countdown falls between reloads, so a higher value than in the last frame marks a
      // reload.
      if (m->ttt > before) reloads.push_back(i);
      before = m->ttt;
      clear_shots();
    }
    ASSERT_GE(reloads.size(), 3u);
    EXPECT_EQ(reloads[1] - reloads[0], c.frames);
    EXPECT_EQ(reloads[2] - reloads[1], c.frames);
    m->destroy();
  }
}

TEST_F(Skulls, SkullStreamsAlongItsSpinAndReverses) {
  skull_body* m = make("pl_skull", 426, 200, 0);
  // A countdown of 0 would be inside the firing phase, so the lack of shots here is due to the
  // entry alone.
  m->ttt = 0;
  frame();  // still entering: no stream yet, only the slow spin
  EXPECT_TRUE(fired.empty());
  EXPECT_DOUBLE_EQ(m->image_angle, 2.5);
  m->destroy();

  m = make_entered("pl_skull", 0);
  // Round i ends with the countdown at 32 - i, so i = 2 is the first with 30 and i = 32 the one
  // that reaches 0.
  m->ttt = 33;
  std::vector<int> shots_per_frame;
  double angle = m->image_angle;
  for (int i = 0; i < 34; ++i) {
    frame();
    shots_per_frame.push_back(static_cast<int>(fired.size()));
    const double turn = m->image_angle - angle;
    angle = m->image_angle;
    if (i < 2) {
      EXPECT_DOUBLE_EQ(turn, 2.5) << i;  // ttt 32, 31: not yet
      EXPECT_TRUE(fired.empty());
    } else if (i <= 32) {
      EXPECT_DOUBLE_EQ(turn, 20) << i;  // ttt 30 .. 0: 8 times faster
      ASSERT_EQ(fired.size(), 1u) << i;
      // The picture angle keeps growing as the skull spins, so both sides are brought into one
      // turn before they are compared.
      EXPECT_NEAR(wrap_angle(fired[0]), wrap_angle(m->image_angle), 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(turn, -2.5);  // reloaded, spinning the other way
      EXPECT_TRUE(fired.empty());
    }
  }
  // One shot for each countdown value from 30 down to 0, both included, makes 31.
  EXPECT_EQ(std::count(shots_per_frame.begin(), shots_per_frame.end(), 1), 31);
  EXPECT_EQ(m->dir, -2.5);
  // The reload to 120 follows the shot at 0, and the last round has already counted one down.
  EXPECT_EQ(m->ttt, 120 - 1);
}

TEST_F(Skulls, Skull2FiresFourFansAndTurnsThemOn) {
  skull_body* m = make_entered("pl_skull2", 10);  // 8 shots per fan
  m->ttt = 61;
  std::vector<std::vector<double>> volleys;
  for (int i = 0; i < 61; ++i) {
    frame();
    if (!fired.empty()) volleys.push_back(fired);
    clear_shots();
  }
  ASSERT_EQ(volleys.size(), 3u);  // at 60, 30 and 0
  // The first volley uses the starting dir of 5 and each later one lies 45 further, so the offsets
  // are 5, 50 and 95.
  double offset = 5;
  for (const auto& volley : volleys) {
    std::vector<double> want, got;
    for (int k = 0; k < 8; ++k)
      for (double fan : {0.0, 90.0, 180.0, 270.0}) want.push_back(wrap_angle(fan + offset + 6 * k));
    for (double d : volley) got.push_back(wrap_angle(d));
    // Both lists are sorted because the test fixes which 32 directions are fired, not the order in
    // which the fans are made.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << offset;
    offset += 45;
  }
  EXPECT_EQ(m->dir, 5 + 3 * 45);  // never turned back
  // The reload falls in the last round, so nothing has been counted down yet: 150 less twice the
  // level of 10.
  EXPECT_EQ(m->ttt, 150 - 20);
}

TEST_F(Skulls, Skull3FiresRingsOfSixEveryFourthFrame) {
  skull_body* m = make_entered("pl_skull3", 0);
  m->ttt = 31;
  int rings = 0;
  for (int i = 0; i < 31; ++i) {
    const double angle = m->image_angle;
    frame();
    const long t = i == 30 ? 0 : 30 - i;  // the countdown this frame
    if (t <= 30) { EXPECT_DOUBLE_EQ(m->image_angle - angle, 3.5 * 5) << i; }
    // The phase opens at 30, but 30 is no multiple of 4, so the first ring waits until 28.
    if (t % 4 != 0) {
      EXPECT_TRUE(fired.empty()) << t;
      continue;
    }
    ++rings;
    ASSERT_EQ(fired.size(), 6u) << t;
    // Measured from the angle after this frame's turn, so the body turns before it fires; shot k
    // lies 60 * k further round.
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(wrap_angle(fired[k] - m->image_angle), 60.0 * k, 1e-9);
    clear_shots();
  }
  EXPECT_EQ(rings, 8);  // 28, 24, ... 0
  EXPECT_EQ(m->ttt, 150);
}

TEST_F(Skulls, HeadRidesOnTheBodyAndTakesItsDamageLook) {
  skull_body* m = make("pl_skull", 300, -40, 0);
  m->ttt = 1000;
  pl_skull_head* head = head_of(*m);
  ASSERT_NE(head, nullptr);
  // Thirty frames cover the 25 of the entry and a few of the time after it, so the head is
  // followed through both.
  for (int i = 0; i < 30; ++i) {
    frame();
    EXPECT_EQ(head->x, m->x);
    EXPECT_EQ(head->y, m->y);
    EXPECT_EQ(head->image_angle, 0);  // the head never turns
  }
  // The body has turned, so the head's steady 0 above is a real difference and not just a skull at
  // rest.
  EXPECT_NE(m->image_angle, 0);
  // A knock-back between the body's step and the drawing is followed too.
  m->hp = 12;
  // Picks the body's picture by hand for 12 of 40 hit points; the head has to take over index 2 in
  // the next frame.
  damage_picture(*m, m->hp, m->hp_max);
  m->y -= 20;
  frame();
  EXPECT_EQ(head->y, m->y);
  EXPECT_EQ(head->image_index, 2);
}

TEST_F(Skulls, HeadHurtsThePlaneButStaysAndLetsBulletsThrough) {
  // Made directly, without a body, so what follows shows the head's own behaviour.
  auto* head = f.world->create<pl_skull_head>(426, 600);
  cha_pl* plane = f.plane(426, 600);
  const double hp_before = plane->hp;
  f.frames(1);
  EXPECT_LT(plane->hp, hp_before);
  EXPECT_TRUE(head->alive());

  auto* lone = f.world->create<pl_skull_head>(300, 500);
  auto* shot = f.world->create<blt1>(300, 530);
  f.frames(1);
  EXPECT_TRUE(shot->alive());  // passed through
  EXPECT_TRUE(lone->alive());
}

TEST_F(Skulls, HeadGoesWithItsSkullHoweverItEnds) {
  // Shot down, and leaving through the bottom.
  skull_body* shot = make("pl_skull2", 426, 400, 0);
  skull_body* gone = make("pl_skull3", 426, 1130, 0);
  // The ids are copied while both bodies still exist, because ins_s cannot be read once they are
  // removed.
  const InstanceId shot_head = shot->ins_s, gone_head = gone->ins_s;
  shot->destroy();
  // Ends the entry at once, so that this skull counts as inside the room when it is put below the
  // bottom.
  gone->start = 0;
  gone->y = 1140;
  f.frames(1);
  EXPECT_EQ(f.world->find<pl_skull_head>(shot_head), nullptr);
  EXPECT_EQ(f.world->find<pl_skull_head>(gone_head), nullptr);
  // Also rules out a head that neither of the two ids names.
  EXPECT_EQ(f.count<pl_skull_head>(), 0);
}

}  // namespace
