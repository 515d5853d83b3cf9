// The press rules every button shares, and the modal layers.
#include <gtest/gtest.h>

#include "core/button.h"
#include "core/floating_words.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// Puts a minimal button in a world of its own and feeds it touches, to check the press rules that
// bt_mother gives its subclasses. The probe adds just a sprite and a count of its actions. Touches
// gather in the tracker and take effect when frame() passes it to the fixture, so a tap needs one
// frame for the press and another for the release. Results show in the button's position, the
// action count and the sounds played.
struct bt_probe : bt_mother {
  ZV_OBJECT(bt_probe, bt_mother)
  int acted = 0;
  void create() override {
    bt_mother::create();
    sprite = world().sprites().id_of("s_probe");
  }
  void action() override { ++acted; }
};

struct ButtonTest : ::testing::Test {
  GameFixture f;
  bt_probe* b = nullptr;
  zv::InputTracker in;
  void SetUp() override {
    // The probe is known only to this test, so its type is registered before the world creates
    // one.
    TypeRegistry::get().install_entries({type_entry<bt_probe>()});
    // This replaces the fixture's world, so both links must be made again: the world's context and
    // the game's pointer, which would otherwise still point at the destroyed world.
    f.world = std::make_unique<World>(3);
    f.world->set_context(&f.game);
    f.game.world = f.world.get();
    SpriteBank bank;
    Sprite s("s_probe", 20, 20, 10, 10);
    s.add_frame(std::vector<Rgba>(400, Rgba{255, 255, 255, 255}));
    bank.add(s);
    // The sprites go in before the button is created, because its create() looks up "s_probe" by
    // name.
    f.world->set_sprites(bank);
    b = f.world->create<bt_probe>(400, 600);
  }
  void touch(TouchAction a, double x, double y, int t = 0) { in.touch(a, t, x, y); }
  void frame() { f.frame(in); }
};

}  // namespace

TEST_F(ButtonTest, PressSinksReleaseOnItActsReleaseElsewhereOnlyPopsUp) {
  struct Step {
    const char* what;
    TouchAction action;
    double x, y;
    double want_y;
    int want_acted, want_press, want_release;
  } steps[] = {
      {"press on it", TouchAction::down, 400, 600, 610, 0, 1, 0},
      {"drag off", TouchAction::move, 100, 100, 610, 0, 1, 0},
      {"release off it", TouchAction::up, 100, 100, 600, 0, 1, 1},
      {"press again", TouchAction::down, 405, 605, 610, 0, 2, 1},
      {"release on it", TouchAction::up, 405, 605, 600, 1, 2, 2},
  };
  // The steps run on one button and build on each other, so the counts are running totals.
  // Dragging off leaves it sunk at 610; letting go there brings it back to 600 with the release
  // sound but no action.
  for (const Step& s : steps) {
    touch(s.action, s.x, s.y);
    frame();
    EXPECT_EQ(b->y, s.want_y) << s.what;
    EXPECT_EQ(b->acted, s.want_acted) << s.what;
    EXPECT_EQ(f.plays(snd::press), s.want_press) << s.what;
    EXPECT_EQ(f.plays(snd::release), s.want_release) << s.what;
  }
}

TEST_F(ButtonTest, AnotherLayerOrAShakeKeepsTheButtonUp) {
  f.game.gs.ui = 1;  // the pause menu is open; this button is of layer 0
  touch(TouchAction::down, 400, 600);
  frame();
  EXPECT_EQ(b->y, 600);
  EXPECT_EQ(b->press, 0);
  touch(TouchAction::up, 400, 600);
  frame();
  EXPECT_EQ(b->acted, 0);

  f.game.gs.ui = 0;
  b->refuse("not enough coins");
  EXPECT_EQ(f.plays(snd::refuse), 1);
  EXPECT_EQ(f.world->count<trg_words>(), 1);
  double x0 = b->x;
  // Each pass is a full tap of two frames. The touch follows b->x so that the shake, and not a
  // miss, is what refuses it, and the loop stops once the shake is over so that no tap lands on a
  // steady button.
  for (int i = 0; i < 11; ++i) {
    touch(TouchAction::down, b->x, 600);
    frame();
    touch(TouchAction::up, b->x, 600);
    frame();
    if (b->shake == 0) break;
  }
  EXPECT_EQ(b->acted, 0) << "a shaking button cannot be pressed";
  while (b->shake > 0) frame();
  EXPECT_EQ(b->x, x0) << "it jitters and ends where it started";
  // The same tap now works, which shows that the refusals above came from the shake alone.
  touch(TouchAction::down, 400, 600);
  frame();
  touch(TouchAction::up, 400, 600);
  frame();
  EXPECT_EQ(b->acted, 1);
}

TEST_F(ButtonTest, ShakeJittersFourUnitsEachWay) {
  b->shake = 12;
  std::vector<double> xs;
  for (int i = 0; i < 12; ++i) {
    frame();
    xs.push_back(b->x - 400);
  }
  // From 400 the button goes to 396 and back on alternate frames, so 12 frames end on the starting
  // x.
  EXPECT_EQ(xs, (std::vector<double>{-4, 0, -4, 0, -4, 0, -4, 0, -4, 0, -4, 0}));
}
