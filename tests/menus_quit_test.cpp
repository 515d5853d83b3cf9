// Quitting from the home screen: the key and Escape open one confirmation, its answers
// by touch and by key, and the key only where the system is a desktop's (a browser's
// page is closed with its tab).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "english_menu_rig.h"
#include "menus/quit_panel.h"
#include "menus/settings_panel.h"

using namespace zv;

namespace {

// Each test drives the menus through taps and keys and reads the outcome from the world's widget
// counts, `g.ui` and `quit_requested`. QuitRig starts the home screen in its constructor, so a
// test can act at once. `g.ui` is 1 while a panel holds the screen and 0 once it is closed. The
// last test builds its own GameFixture, because it varies the display size, the language and the
// running card, and compares drawn boxes instead of sending input.
struct QuitRig : EnglishMenuRig {
  explicit QuitRig(const std::string& os = "linux") : EnglishMenuRig(os) { home(); }
  // Gives the answer button by its `yes` value, 0 to stay and 1 to leave, or null when no panel is
  // up. Look it up again after each reopening, because closing the panel removes the buttons.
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
  EXPECT_EQ(opener->x, kQuitKeyX);

  t.f.tap(t.in, opener->x, opener->y);
  ASSERT_TRUE(t.panel_open());
  EXPECT_EQ(t.g.ui, 1);
  EXPECT_EQ(opener->image_alpha, 0) << "the screen's widgets hide behind the panel";
  // The screen's own buttons sleep in layer 1: Enter does not start a run under it.
  t.key(Key::enter);
  EXPECT_TRUE(t.f.game.quit_requested) << "Enter confirms the open question";

  // A fresh rig is needed: the first one already has `quit_requested` set, and the checks below
  // expect it to be false until the last tap.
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

// The settings panel and the question both use layer 1, so one Escape must close the first without
// opening the second in the same press.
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

namespace {

// Edges that only touch do not meet: boxes spanning x 0 to 10 and 10 to 20 fail `10 < 10`.
struct Box {
  double x1, y1, x2, y2;
  bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// The opaque part of an instance's picture where it is drawn now.
Box drawn_box(const Instance& i) {
  const Sprite& s = *i.sprite_ptr();
  const PixelBox& b = s.bbox();
  const double xs = std::abs(i.image_xscale), ys = std::abs(i.image_yscale);
  // `right` and `bottom` name the last opaque pixel, hence the + 1. With x 100, origin 4, scale 2,
  // left 2 and right 5, the box runs from 96 to 104: four pixels drawn eight wide.
  return {i.x + (b.left - s.origin_x()) * xs, i.y + (b.top - s.origin_y()) * ys,
          i.x + (b.right + 1 - s.origin_x()) * xs, i.y + (b.bottom + 1 - s.origin_y()) * ys};
}

}  // namespace

TEST(QuitPanel, TheKeyMeetsNoOtherWidgetOnAnyHomeScreen) {
  struct Display {
    int w, h;
  };
  for (const Display d : {Display{720, 1280}, Display{960, 1280}, Display{591, 1280}}) {
    for (const char* lang : {"en", "ja"}) {
      for (const bool card : {false, true}) {
        SCOPED_TRACE(std::to_string(d.w) + "x" + std::to_string(d.h) + " " + lang + (card ? " card" : ""));
        GameFixture f(lang, "", "2026-12-23 12:00:00", d.w, d.h);
        f.device.os_type = "linux";
        f.world->set_sprites(game_sprites());
        choose_game_language(f.game);
        if (card) {
          f.game.gs.card = 2;
          f.game.gs.card_bonus = 1;
          f.game.gs.card_t = f.device.now();
        }
        f.world->start_room(room_home);
        // Boxes are measured where things are drawn at that moment, so the entrance movements get
        // time to finish first.
        f.frames(60);

        const bt_quit* key = f.world->first<bt_quit>();
        ASSERT_NE(key, nullptr);
        const Box mine = drawn_box(*key);
        std::vector<std::pair<std::string, Box>> others;
        if (card) {
          ASSERT_GT(f.game.gs.card, 0) << "the card still runs";
          // The loop below gathers only ui_mother widgets, so the strip is entered by hand, from
          // the top edge down to kCardStripBottom.
          others.push_back({"the card strip", {f.game.gs.edge_l, 0, f.game.gs.edge_r, kCardStripBottom}});
        }
        f.world->each_instance([&](const Instance& i) {
          // Leaves out the key itself, which would always meet its own box, and whatever is not
          // drawn. The sprite test also protects drawn_box, which dereferences the sprite.
          if (&i == key || !i.is_kind_of(ui_mother::desc) || !i.visible || !(i.image_alpha > 0) || !i.sprite_ptr()) return;
          others.push_back({i.type().name, drawn_box(i)});
        });
        // Without this, an empty list would let the overlap loop pass having compared nothing.
        EXPECT_GT(others.size(), 5u) << "the home screen's widgets are up";
        for (const auto& [name, box] : others) EXPECT_FALSE(mine.meets(box)) << name;
      }
    }
  }
}
