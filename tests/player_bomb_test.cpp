// The bomb button, its cooldown clock and the blast it sets off; one scene of a blast
// among the monsters of a run, drawn by the real renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rooms.h"
#include "core/spawn.h"
#include "effects/explosions.h"
#include "effects/shine.h"
#include "player/bomb_button.h"
#include "player/bomb_cooldown.h"
#include "player/plane.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// A monster with the shared step and nothing else, 40 units wide, too tough to die.
struct pl_bomb_probe : enemy_cha_mother {
  ZV_OBJECT(pl_bomb_probe, enemy_cha_mother)
  void create() override {
    sprite = world().sprites().id_of("s_probe_monster");
    image_xscale = image_yscale = 5;
    image_speed = 0;
    // The hardest case below costs a probe 4 x 40 = 160, so its hp never nears zero and the loss
    // can be read straight off hp.
    hp = hp_max = 10000;
  }
};

// A plane's game with the probe installed; tables make one per case.
struct BombRig {
  probe::PlaneFixture f;
  // Refers into f, so f has to stay declared above it. A copied rig would still point at the first
  // rig's state.
  GameState& g = f.game.gs;

  BombRig() { TypeRegistry::get().install_entries({type_entry<pl_bomb_probe>()}); }

  // Sets the stock before the plane exists, because the button is already lit or dim for it when
  // the tests first look. Gives null unless exactly one button is present, so a missing button and
  // a duplicate both stop the caller at its ASSERT_NE.
  bt_bomb* start(double bombs) {
    g.bomb = bombs;
    f.plane();
    std::vector<bt_bomb*> buttons = f.all<bt_bomb>();
    return buttons.size() == 1 ? buttons[0] : nullptr;
  }
  // One frame with a touch going down (and up) at (x, y).
  void tap(double x, double y, int finger = 0) {
    // Down and up go in before the single step, so the button has to catch a press that begins and
    // ends within one frame. The finger is free again afterwards, and the next tap counts as a new
    // touch.
    f.touch(TouchAction::down, finger, x, y);
    f.touch(TouchAction::up, finger, x, y);
    f.step();
  }
  std::string picture(const Instance& i) const {
    const Sprite* s = i.sprite_ptr();
    return s ? s->name() : "";
  }
};

// For tests with a single case: the rig's members can be used by name, and gtest builds a fresh
// rig for each test. The table tests make their own BombRig inside the loop instead, so no
// cooldown or stock leaks from one case into the next.
struct BombTest : ::testing::Test, BombRig {};

TEST(Bomb, TheButtonStartsBesideThePlaneLitOnlyWithBombs) {
  struct Case {
    double left, bombs, x;
    const char* picture;
    double alpha;
  } cases[] = {{-1, 0, 206, "s_bt_bomb0", 0.2}, {1, 2, 646, "s_bt_bomb", 1}};
  for (const Case& c : cases) {
    BombRig t;
    // Set before start, so this checks the side the button begins on and not a later change of
    // side. The two places lie 220 units either side of the room's centre at 426.
    t.g.left = c.left;
    bt_bomb* b = t.start(c.bombs);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, c.x);
    EXPECT_EQ(b->y, kBombButtonY);
    EXPECT_EQ(t.picture(*b), c.picture);
    EXPECT_DOUBLE_EQ(b->image_alpha, c.alpha);
    EXPECT_EQ(b->size, 55) << "half of 22 cells at 5x";
    EXPECT_EQ(b->cd, 0);
    EXPECT_EQ(b->ttt2, 30);
  }
}

TEST(Bomb, FiringCostsOneBombAndBlastsTheRoomCentre) {
  struct Case {
    double bombs;
    const char* picture_after;
    double alpha_after;
  } cases[] = {{3, "s_bt_bomb", 1}, {1, "s_bt_bomb0", 0.2}};
  for (const Case& c : cases) {
    BombRig t;
    bt_bomb* b = t.start(c.bombs);
    ASSERT_NE(b, nullptr);
    t.tap(b->x, b->y);
    EXPECT_EQ(t.g.bomb, c.bombs - 1);
    EXPECT_EQ(t.picture(*b), c.picture_after);
    EXPECT_DOUBLE_EQ(b->image_alpha, c.alpha_after);
    std::vector<ptc_boom*> booms = t.f.all<ptc_boom>();
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->x, 426);
    EXPECT_EQ(booms[0]->y, 568);
    EXPECT_EQ(booms[0]->bonus, 1);
    EXPECT_EQ(t.f.plays(snd::big_explosion), 1);
    EXPECT_EQ(t.f.plays(snd::refuse), 0);
    EXPECT_EQ(t.g.shake, 25);
    // A blast may come with several shines, so one white one among them is enough.
    bool white_flash = false;
    for (ptc_shine* s : t.f.all<ptc_shine>()) white_flash |= s->ccc == kWhite;
    EXPECT_TRUE(white_flash);
    std::vector<bt_bomb_alpha*> clocks = t.f.all<bt_bomb_alpha>();
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(clocks[0]->x, b->x);
    EXPECT_EQ(b->cd, 1199) << "the countdown starts in the firing frame";
    EXPECT_EQ(b->ttt2, 3) << "the firing ring starts growing at once";
  }
}

TEST(Bomb, ATouchThatCannotFireIsRefusedAndKeepsTheBomb) {
  struct Case {
    const char* what;
    double bombs;
    int frames_between;  // after a first firing; -1: no first firing
    double bombs_after;
  } cases[] = {
      {"no bomb held", 0, -1, 0},
      {"second of two within the cooldown", 2, 30, 1},
      {"second of two one frame before the end", 2, 1198, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BombRig t;
    bt_bomb* b = t.start(c.bombs);
    ASSERT_NE(b, nullptr);
    int blasts = 0;
    if (c.frames_between >= 0) {
      t.tap(b->x, b->y);
      // The tap below takes a frame of its own. With 1198 steps, cd falls from 1199 to 1, and the
      // tap's frame still finds that 1 and refuses, although the same frame then brings it to 0.
      t.f.steps(c.frames_between);
      blasts = 1;
    }
    t.tap(b->x, b->y);
    EXPECT_EQ(t.g.bomb, c.bombs_after);
    EXPECT_EQ(t.f.plays(snd::refuse), 1);
    EXPECT_EQ(t.f.plays(snd::big_explosion), blasts);
  }
}

// The cases at 55 pin the edge as outside. The corner case at 54.9, 54.9 is about 78 units from
// the centre and still fires, so the area is a square and not a circle of radius 55.
TEST(Bomb, OnlyATouchStrictlyInsideTheSquareFires) {
  struct Case {
    double dx, dy;
    bool fires;
  } cases[] = {
      {55, 0, false},    {-55, 0, false}, {0, 55, false}, {0, -55, false}, {55, 55, false},
      {54.9, 54.9, true}, {-54.9, 0, true}, {0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    BombRig t;
    bt_bomb* b = t.start(1);
    ASSERT_NE(b, nullptr);
    t.tap(b->x + c.dx, b->y + c.dy);
    EXPECT_EQ(t.g.bomb, c.fires ? 0 : 1);
    EXPECT_EQ(t.f.plays(snd::refuse), 0) << "a touch outside is no touch of the button";
  }
}

TEST_F(BombTest, ADragOntoTheButtonIsNoTouchButASecondFingerIs) {
  bt_bomb* b = start(2);
  ASSERT_NE(b, nullptr);
  // Starts 400 units above the button, far outside its half size of 55, and stays down for the
  // rest of the test. The later tap needs another finger number for this reason.
  f.touch(TouchAction::down, 0, b->x, b->y - 400);
  f.step();
  f.touch(TouchAction::move, 0, b->x, b->y);  // dragged onto the button: not a new touch
  f.step();
  EXPECT_EQ(g.bomb, 2);
  tap(b->x + 10, b->y, 3);  // a second finger lands on it
  EXPECT_EQ(g.bomb, 1);
}

TEST_F(BombTest, TheCooldownLastsTwelveHundredFramesUnderAClockOfEightStages) {
  bt_bomb* b = start(2);
  ASSERT_NE(b, nullptr);
  tap(b->x, b->y);
  bt_bomb_alpha* clock = f.all<bt_bomb_alpha>().at(0);
  // Kept because the clock is gone by the end of the test, when its pointer must not be used. The
  // second firing starts a clock of its own, so a lookup by type would find that one instead.
  const InstanceId clock_id = clock->id();
  struct Stage {
    int frame;  // frames after the firing
    const char* picture;
  } stages[] = {{1, "s_bt_bomb_alpha"},     {149, "s_bt_bomb_alpha"},   {150, "s_bt_bomb_alpha1"},
                {299, "s_bt_bomb_alpha1"},  {300, "s_bt_bomb_alpha2"},  {750, "s_bt_bomb_alpha5"},
                {1050, "s_bt_bomb_alpha7"}, {1199, "s_bt_bomb_alpha7"}};
  int done = 0;
  for (const Stage& s : stages) {
    // Steps only the difference from the stage before, so the table must stay in rising order of
    // frames. Each picture lasts 1200 / 8 = 150 frames: number 5 begins at 750 and number 7 at
    // 1050.
    f.steps(s.frame - done);
    done = s.frame;
    ASSERT_NE(f.world->find<bt_bomb_alpha>(clock_id), nullptr) << s.frame;
    EXPECT_EQ(picture(*clock), s.picture) << s.frame;
    EXPECT_EQ(clock->ttt, s.frame);
  }
  EXPECT_EQ(b->cd, 0);
  EXPECT_EQ(b->ttt, 15) << "the ready ring, set as the cooldown ran out";
  tap(b->x, b->y);  // frame 1200 after the firing: ready again
  EXPECT_EQ(f.world->find<bt_bomb_alpha>(clock_id), nullptr);
  EXPECT_EQ(g.bomb, 0);
  EXPECT_EQ(f.plays(snd::big_explosion), 2);
  EXPECT_EQ(f.plays(snd::refuse), 0);
}

TEST_F(BombTest, TheButtonAndItsClockChangeSidesDuringAPause) {
  bt_bomb* b = start(2);
  ASSERT_NE(b, nullptr);
  tap(b->x, b->y);
  bt_bomb_alpha* clock = f.all<bt_bomb_alpha>().at(0);
  const InstanceId clock_id = clock->id();
  f.world->deactivate<cha_pl>();  // the pause freezes the plane, not the button
  f.steps(10);
  g.left = 1;
  f.step();
  ASSERT_NE(f.world->find<bt_bomb_alpha>(clock_id), nullptr) << "a frozen plane still holds its clock";
  EXPECT_EQ(b->x, 646);
  EXPECT_EQ(clock->x, 646);
  EXPECT_EQ(b->cd, 1199 - 11) << "the cooldown runs on while paused";
  EXPECT_EQ(clock->ttt, 11);
  g.left = -1;
  f.step();
  EXPECT_EQ(b->x, 206);
  EXPECT_EQ(clock->x, 206);
}

TEST_F(BombTest, TheButtonAndClockGoWithThePlaneAndARevivedPlaneHasNoCooldown) {
  bt_bomb* b = start(2);
  ASSERT_NE(b, nullptr);
  tap(b->x, b->y);
  f.world->first<cha_pl>()->destroy();
  // The button and clock are checked after one frame, which gives them the chance to go after
  // their plane.
  f.step();
  EXPECT_EQ(f.count<bt_bomb>(), 0);
  EXPECT_EQ(f.count<bt_bomb_alpha>(), 0);
  // Start accepts exactly one button, so this also fails if the old one were still around. One
  // bomb is left here, and a surviving cooldown would refuse the tap and leave it at 1.
  bt_bomb* fresh = start(g.bomb);
  ASSERT_NE(fresh, nullptr);
  tap(fresh->x, fresh->y);
  EXPECT_EQ(g.bomb, 0) << "the stock survives, the cooldown does not";
}

TEST(Bomb, TheBlastGrowsWithTheBombLevelAndHurtsWhatItReaches) {
  // Monsters 300 and 548 units above the centre meet the blast at its first five scales
  // (they step before it grows); it reaches 7 x scale units, they are 20 units in radius.
  struct Case {
    double level5, size, atp, near_damage, far_damage;
  } cases[] = {{0, 12, 20, 2 * 20, 0}, {10, 22, 40, 4 * 40, 2 * 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level5);
    BombRig t;
    t.g.upgrade_level[5] = c.level5;
    // Off the plane's column, where its bullets do not reach.
    auto* near_one = t.f.make<pl_bomb_probe>(226, 568 - 300);
    auto* far_one = t.f.make<pl_bomb_probe>(226, 568 - 548);
    bt_bomb* b = t.start(1);
    ASSERT_NE(b, nullptr);
    t.tap(b->x, b->y);
    ptc_boom* boom = t.f.all<ptc_boom>().at(0);
    EXPECT_EQ(boom->size, c.size);
    EXPECT_EQ(boom->atp, c.atp);
    for (int i = 1; i <= 5; ++i) t.f.step();
    EXPECT_EQ(boom->image_xscale, 5 * c.size);
    t.f.steps(3);
    EXPECT_EQ(t.f.count<ptc_boom>(), 0);
    // The counts follow the vertical gap, less the monster's radius of 20: 280 for the near one
    // and 528 for the far one. At size 12 the blast reaches 84, 168, 252, 336 and 420, so two
    // frames hurt the near one and none the far one. At size 22 it reaches 154, 308, 462, 616 and
    // 770, which makes four and two.
    EXPECT_EQ(near_one->hp, 10000 - c.near_damage);
    EXPECT_EQ(far_one->hp, 10000 - c.far_damage);
  }
}

struct BombScene : SceneFixture {};

TEST_F(BombScene, ABombAtItsLargestAmongTheMonstersOfARun) {
  add_background();
  f.world->start_room(room_game);
  run(2);
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  // Keeps the plane alive among the monsters, since the button and its clock go when the plane
  // does.
  plane->hp = 1e9;
  const double left = f.game.gs.edge_l;
  const char* kinds[] = {"pl_baby", "pl_fly", "pl_devil", "pl_crossbow", "pl_demon", "pl_dragon"};
  for (int i = 0; i < 6; ++i) spawn(f.game, kinds[i], left + 80 + 100 * i, 150 + 120 * (i % 3));
  run(20);
  f.game.gs.bomb = 2;
  bt_bomb* b = f.world->first<bt_bomb>();
  ASSERT_NE(b, nullptr);
  b->sprite = f.world->sprites().id_of("s_bt_bomb");  // as a collected bomb lights it
  b->image_alpha = 1;
  InputTracker in;
  in.touch(TouchAction::down, 1, b->x, b->y);
  in.touch(TouchAction::up, 1, b->x, b->y);
  // This frame is run by hand because it has to carry the touch. The drawing must be opened before
  // run_frame and closed after it.
  video.draw().begin_frame(f.world->visible_view(), kBlack);
  f.world->run_frame(in.next_frame(), video.draw());
  video.draw().end_frame();
  ASSERT_EQ(f.game.gs.bomb, 1);
  run(5);  // its fifth frame is the last one drawn
  ptc_boom* boom = f.world->first<ptc_boom>();
  ASSERT_NE(boom, nullptr);
  // Five frames of growth at the size of an unupgraded bomb, 5 x 12. A few frames later the blast
  // would be gone and there would be nothing to picture.
  EXPECT_EQ(boom->image_xscale, 60);
  EXPECT_GT(keep("bomb_blast"), 60000);
}

}  // namespace
