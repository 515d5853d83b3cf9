// Quitting from the home screen: the key and Escape open one confirmation, its answers
// by touch and by key, and the key only where the system is a desktop's (a browser's
// page is closed with its tab).
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "core/screen_layout.h"
#include "game_fixture.h"
#include "menus/quit_panel.h"
#include "menus/settings_panel.h"

using namespace zv;

namespace {

struct QuitRig {
  GameFixture f;
  InputTracker in;
  GameState& g = f.game.gs;

  explicit QuitRig(const std::string& os = "linux") {
    f.device.os_type = os;
    f.world->set_sprites(game_sprites());
    f.game.lang.open(f.game.lang_path("en.ini"));
    f.world->start_room(room_home);
    f.frames(50);
  }
  void key(Key k) {
    in.key(k, true);
    f.frame(in);
    in.key(k, false);
    f.frame(in);
  }
  bt_quit_answer* answer(double yes) {
    bt_quit_answer* found = nullptr;
    f.world->each<bt_quit_answer>([&](bt_quit_answer& b) {
      if (b.yes == yes) found = &b;
    });
    return found;
  }
  bool panel_open() const { return f.world->count<ui_quit_panel>() == 1 && f.world->count<bt_quit_answer>() == 2; }
};

}  // namespace

TEST(QuitPanel, TheKeyAndEscapeOpenOneConfirmationAndTheOtherAnswerClosesIt) {
  QuitRig t;
  bt_quit* opener = t.f.world->first<bt_quit>();
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->x, kRoomCentre + 280);

  t.f.tap(t.in, opener->x, opener->y);
  ASSERT_TRUE(t.panel_open());
  EXPECT_EQ(t.g.ui, 1);
  EXPECT_EQ(opener->image_alpha, 0) << "the screen's widgets hide behind the panel";
  // The screen's own buttons sleep in layer 1: Enter does not start a run under it.
  t.key(Key::enter);
  EXPECT_TRUE(t.f.game.quit_requested) << "Enter confirms the open question";

  QuitRig keys;
  keys.key(Key::escape);
  ASSERT_TRUE(keys.panel_open()) << "Escape on home asks the same";
  keys.key(Key::escape);
  EXPECT_FALSE(keys.panel_open()) << "and a second Escape takes it back";
  EXPECT_EQ(keys.g.ui, 0);
  EXPECT_EQ(keys.f.world->first<bt_quit>()->image_alpha, 1);
  EXPECT_FALSE(keys.f.game.quit_requested);
  EXPECT_EQ(keys.f.world->room(), room_home);

  keys.key(Key::escape);
  bt_quit_answer* stay = keys.answer(0);
  ASSERT_NE(stay, nullptr);
  keys.f.tap(keys.in, stay->x, stay->y);
  EXPECT_FALSE(keys.panel_open());
  EXPECT_FALSE(keys.f.game.quit_requested);
  keys.key(Key::escape);
  bt_quit_answer* leave = keys.answer(1);
  ASSERT_NE(leave, nullptr);
  keys.f.tap(keys.in, leave->x, leave->y);
  EXPECT_TRUE(keys.f.game.quit_requested);
}

TEST(QuitPanel, EscapeClosesTheSettingsPanelWithoutAskingToQuit) {
  QuitRig t;
  open_settings_panel(t.f.game);
  t.key(Key::escape);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.f.world->count<bt_back2>(), 0);
  EXPECT_FALSE(t.panel_open());
}

TEST(QuitPanel, APhoneOrABrowserPageHasNoQuitKey) {
  for (const char* os : {"android", "ios", "web"}) {
    QuitRig t(os);
    EXPECT_EQ(t.f.world->count<bt_quit>(), 0) << os;
    t.key(Key::escape);
    EXPECT_FALSE(t.panel_open()) << os;
  }
}
