// The controls panel of desktop players: once on the home screen after the first
// launch's tutorial, and from the settings panel, which it gives back when closed.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "english_menu_rig.h"
#include "menus/controls_panel.h"
#include "menus/quit_panel.h"
#include "menus/settings_panel.h"
#include "core/floating_words.h"
#include "enemies/enemy_base.h"
#include "menus/tutorial.h"

using namespace zv;

namespace {

struct ControlsRig : EnglishMenuRig {
  using EnglishMenuRig::EnglishMenuRig;
  bool shown() const { return f.world->count<ui_controls>() == 1; }
  // The tutorial's last step, on a field left clear: it hands over to the home screen.
  void end_tutorial() {
    f.world->start_room(room_new);
    f.frames(2);
    trg_new* tutorial = f.world->first<trg_new>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->mode = kTutorialLastStep;
    for (int i = 0; i < 400 && f.world->room() == room_new; ++i) {
      f.world->each<trg_words_new>([](Instance& m) { m.destroy(); });
      f.world->each<enemy_mother>([](Instance& r) { r.destroy(); });
      f.frames(1);
    }
    f.frames(1);
  }
};

}  // namespace

TEST(ControlsPanel, TheFirstLaunchShowsItOnceOnTheHomeScreenAfterTheTutorial) {
  ControlsRig t;
  t.end_tutorial();
  ASSERT_EQ(t.f.world->room(), room_home);
  ASSERT_TRUE(t.shown());
  EXPECT_EQ(t.g.ui, 1);
  EXPECT_EQ(t.f.world->first<bt_quit>()->image_alpha, 0) << "the home screen waits behind it";

  // Escape closes it; it does not also ask to quit.
  t.key(Key::escape);
  EXPECT_FALSE(t.shown());
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.f.world->count<ui_quit_panel>(), 0);
  EXPECT_EQ(t.f.world->first<bt_quit>()->image_alpha, 1);

  t.f.world->start_room(room_home);
  t.f.frames(2);
  EXPECT_FALSE(t.shown()) << "once is enough";

  ControlsRig phone("android");
  phone.end_tutorial();
  ASSERT_EQ(phone.f.world->room(), room_home);
  EXPECT_FALSE(phone.shown()) << "a phone has no keys to explain";
}

TEST(ControlsPanel, TheSettingsPanelOpensItAndHasItBackWhenItCloses) {
  ControlsRig t;
  t.home();
  open_settings_panel(t.f.game);
  t.f.frames(1);
  bt_controls* opener = t.f.world->first<bt_controls>();
  ASSERT_NE(opener, nullptr);
  t.f.tap(t.in, opener->x, opener->y);
  ASSERT_TRUE(t.shown());
  EXPECT_EQ(t.f.world->count<bt_back2>(), 0) << "the settings panel makes way";
  EXPECT_EQ(t.g.ui, 1);

  bt_controls_ok* ok = t.f.world->first<bt_controls_ok>();
  ASSERT_NE(ok, nullptr);
  t.f.tap(t.in, ok->x, ok->y);
  EXPECT_FALSE(t.shown());
  EXPECT_EQ(t.f.world->count<bt_back2>(), 1) << "and comes back";
  EXPECT_EQ(t.g.ui, 1);
  t.key(Key::escape);
  EXPECT_EQ(t.f.world->count<bt_back2>(), 0);
  EXPECT_EQ(t.g.ui, 0);

  ControlsRig phone("ios");
  phone.home();
  open_settings_panel(phone.f.game);
  phone.f.frames(1);
  EXPECT_EQ(phone.f.world->count<bt_controls>(), 0);
}
