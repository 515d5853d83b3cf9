// The settings panel of the menu screens, the rate button with its flicker and its
// thanks, and the in-game store-rating panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/screen_widget.h"
#include "core/spawn.h"
#include "engine/named_type.h"
#include "english_menu_rig.h"
#include "menus/rate_button.h"
#include "menus/rating_panel.h"
#include "menus/sensitivity_slider.h"
#include "menus/service_results.h"
#include "menus/settings_panel.h"
#include "platform/desktop_app_store.h"
#include "run/pause_menu.h"

using namespace zv;

namespace {

// These tests work the settings panel, the rate button and the rating panel by touch, then check
// widgets, game state and the save file. MenuRig adds lookups by type or name, single touch phases
// and a fresh read of the save. `g.ui` is the state they share: an open panel holds it at 1, and
// closing returns it to 0. The screen's widgets are hidden by setting `image_alpha` to 0, not
// destroyed, so pointers to them stay usable while a panel is open. Store tests install their own
// AppStore before pressing anything.
constexpr double kSettingsTrackLeft = kRoomCentre - 78, kSettingsSliderY = 660;

// Keeps the addresses passed to `open_store` and reports success for both calls, so a test can
// check exactly which page was asked for.
struct RecordingStore : AppStore {
  std::vector<std::string> opened;
  bool open_store(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  bool show_rating_dialog(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return true;
  }
};

struct MenuRig : EnglishMenuRig {
  using EnglishMenuRig::EnglishMenuRig;
  template <class T>
  T* one() const { return f.world->first<T>(); }
  // A name that is not registered counts as 0, the same as a type with no instances. A zero
  // therefore tells something only for names that are also seen at 1, as the kPanel names and
  // bt_down are.
  int count_named(const char* name) const {
    const TypeDesc* d = TypeRegistry::get().find(name);
    return d ? f.world->count_of(*d) : 0;
  }
  // Runs one frame per phase, so the game sees down, move and up as separate events.
  void touch(TouchAction a, double x, double y) {
    in.touch(a, 0, x, y);
    f.frame(in);
  }
  // Loads into a new GameState, so a value found here was really written to disk and not merely
  // held in memory.
  GameState saved() const {
    GameState s;
    SaveFile(f.save_path()).load(s);
    return s;
  }
};

const char* const kPanel[] = {"bt_back2", "bt_language", "bt_sound", "bt_left", "ui_ctrl_pannel", "ui_ctrl_bt",
                              "ui_staff"};

}  // namespace

TEST(SettingsPanel, OpensInLayerOneOverHiddenWidgetsSetsTheSensitivityAndClosesBack) {
  MenuRig t;
  t.home();
  bt_setting* opener = t.one<bt_setting>();
  ASSERT_NE(opener, nullptr);
  std::vector<const Instance*> screen;
  // Gathered before the panel opens, so the list holds the screen's widgets and none of the
  // panel's.
  t.f.world->each<ui_mother>([&](ui_mother& u) { screen.push_back(&u); });
  t.tap(opener->x, opener->y);

  ASSERT_EQ(t.g.ui, 1) << opener->x << "," << opener->y;
  for (const char* name : kPanel) EXPECT_EQ(t.count_named(name), 1) << name;
  EXPECT_EQ(t.count_named("bt_down"), 0) << "the restore button is an iOS one";
  for (const Instance* w : screen) EXPECT_EQ(w->image_alpha, 0) << w->type().name;
  t.f.frames(20);  // and stay hidden while the title finishes its entrance
  for (const Instance* w : screen) EXPECT_EQ(w->image_alpha, 0) << w->type().name;
  EXPECT_EQ(t.one<ui_staff>()->image_alpha, 1) << "the panel's own widgets stay visible";
  EXPECT_EQ(t.one<ui_staff>()->sprite, t.f.world->sprites().id_of("s_ui_staff_setting"));

  // A screen button beside the panel does not answer in layer 1: it does not even sink.
  const NamedType level_button("bt_lv_skip");
  const Instance* skip = nullptr;
  t.f.world->each_instance([&](const Instance& i) {
    // The type is looked up by name, and `get()` is tested before it is dereferenced because the
    // lookup can come back null.
    if (level_button.get() && i.is_kind_of(*level_button.get())) skip = &i;
  });
  ASSERT_NE(skip, nullptr);
  // A button that takes a press sinks, changing its y, so an unchanged y shows the touch was
  // ignored.
  const double skip_y = skip->y;
  t.touch(TouchAction::down, skip->x, skip->y);
  EXPECT_EQ(skip->y, skip_y);
  t.touch(TouchAction::up, skip->x, skip->y);
  EXPECT_EQ(t.f.world->room(), room_home);

  ui_ctrl_bt* knob = t.one<ui_ctrl_bt>();
  ASSERT_NE(knob, nullptr);
  // The knob starts 133 along the track; dragging it to 266, twice as far, gives a sensitivity of
  // 3.
  EXPECT_DOUBLE_EQ(knob->x, kSettingsTrackLeft + 133);
  t.touch(TouchAction::down, knob->x, kSettingsSliderY);
  t.touch(TouchAction::move, kSettingsTrackLeft + 266, kSettingsSliderY);
  t.touch(TouchAction::up, kSettingsTrackLeft + 266, kSettingsSliderY);
  EXPECT_DOUBLE_EQ(t.g.ctrl, 3);
  EXPECT_DOUBLE_EQ(t.saved().ctrl, 3);

  t.tap(kRoomCentre, 950);  // back
  EXPECT_EQ(t.g.ui, 0);
  for (const char* name : kPanel) EXPECT_EQ(t.count_named(name), 0) << name;
  for (const Instance* w : screen) EXPECT_EQ(w->image_alpha, 1) << w->type().name;
}

TEST(SettingsPanel, SwitchingTheLanguageClosesItAndBringsBackTheWidgetsThatOutliveTheScreen) {
  MenuRig t;
  t.home();
  Instance* counter = spawn(t.f.game, "ui_coin", kRoomCentre - 280, 50);
  ASSERT_NE(counter, nullptr);
  // A persistent widget is not rebuilt with the screen, so its alpha has to be restored on the
  // same instance.
  counter->persistent = true;
  open_settings_panel(t.f.game);
  EXPECT_EQ(counter->image_alpha, 0);
  t.tap(kRoomCentre - 150, 800);  // the language button
  t.f.frames(2);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.count_named("bt_back2"), 0);
  // Checked before the pointer is read again, since the counter might have gone with the old
  // screen.
  ASSERT_TRUE(t.f.world->holds_alive(counter));
  EXPECT_EQ(counter->image_alpha, 1);
}

TEST(SettingsPanel, TheRestoreButtonStaysOnlyOnIos) {
  for (const char* os : {"linux", "ios", "android"}) {
    MenuRig t(os);
    t.home();
    open_settings_panel(t.f.game);
    t.f.frames(1);
    EXPECT_EQ(t.count_named("bt_down"), std::string(os) == "ios" ? 1 : 0) << os;
    close_settings_panel(t.f.game);
    t.f.frames(1);
    EXPECT_EQ(t.count_named("bt_down"), 0) << os;
  }
}

TEST(RateButton, FlickersFourteenFramesInSixtyForItsBudgetOnlyAfterARunAbove300) {
  struct Case {
    double score, rate;
    int want_flicker_frames;
  } cases[] = {
      {300, 0, 0},
      {300.5, 0, 140},  // 615 frames: ten whole cycles of 14, the last 15 frames none
      {5000, 1, 0},     // thanked already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    MenuRig t;
    t.g.score = c.score;
    t.g.rate = c.rate;
    bt_rate* b = t.f.world->create<bt_rate>(300, 790);
    int flicker = 0;
    // 700 frames outlast the 615 of the flicker, so the check after the loop sees the button at
    // rest.
    for (int i = 0; i < 700; ++i) {
      t.f.frames(1);
      if (b->image_index != 0) ++flicker;
    }
    EXPECT_EQ(flicker, c.want_flicker_frames);
    EXPECT_EQ(b->image_index, 0) << "it settles on its plain picture";
  }
  // Hidden under a panel it neither draws nor counts down.
  MenuRig t;
  t.g.score = 1000;
  bt_rate* b = t.f.world->create<bt_rate>(300, 790);
  hide_screen_widgets(*t.f.world);
  t.f.frames(100);
  // The button's own `rate` is the number of flicker frames left, unlike `g.rate`, which marks
  // that the player was thanked. After 100 hidden frames it is still full.
  EXPECT_EQ(b->rate, kRateFlickerFrames);
}

TEST(RateButton, OpensTheStoreAndThanksOnlyForAReturnTwentySecondsAfterThePress) {
  MenuRig t;
  auto store = std::make_unique<RecordingStore>();
  RecordingStore* rec = store.get();
  t.f.services.store = std::move(store);
  t.g.store_address = "https://store.example/zorvane";
  t.home();
  bt_rate* b = t.one<bt_rate>();
  ASSERT_NE(b, nullptr);
  auto thanks = [&] {
    int n = 0;
    // The comparison adds 1 for each floating text equal to the button's thanks, so other words on
    // screen are not counted.
    t.f.world->each<trg_words>([&](trg_words& w) { n += w.word == b->txt3; });
    return n;
  };
  // An empty thanks text could match unrelated empty words and spoil the count.
  ASSERT_FALSE(b->txt3.empty());

  t.f.device.note_returned_from_background();  // before the press: never counts
  t.tap(b->x, b->y);
  ASSERT_EQ(rec->opened, std::vector<std::string>{"https://store.example/zorvane"});
  EXPECT_EQ(b->earn, 1);
  t.f.frames(30 * 10);
  EXPECT_EQ(t.g.rate, 0);
  t.f.device.note_returned_from_background();  // back after about 10 s: too soon
  t.f.frames(1);
  EXPECT_EQ(t.g.rate, 0);
  EXPECT_EQ(thanks(), 0);
  // At 30 frames a second this brings the time since the press to about 25 s. `g.rate` staying 0
  // shows that the early return was used up and not kept until the twenty seconds had passed.
  t.f.frames(30 * 15);
  EXPECT_EQ(t.g.rate, 0) << "no return, no thanks";
  t.f.device.note_returned_from_background();  // back again, 25 s after the press
  t.f.frames(1);
  EXPECT_EQ(t.g.rate, 1);
  EXPECT_EQ(t.saved().rate, 1);
  EXPECT_EQ(thanks(), 1);
  t.f.device.note_returned_from_background();
  t.f.frames(1);
  EXPECT_EQ(thanks(), 1) << "thanked once";
}

TEST(RatingPanel, TheStoresDialogWaitsForTheOpenLayerAndOpensThePageOnYes) {
  MenuRig t;
  std::vector<std::string> opened;
  // The callback receives the address in place of a browser, so nothing outside the test is
  // opened.
  auto store = std::make_unique<DesktopAppStore>([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  DesktopAppStore* desk = store.get();
  t.f.services.store = std::move(store);
  t.home();
  EXPECT_TRUE(desk->show_rating_dialog("Rate us", "A new record!", "Rate now", "https://store.example/z"));
  t.g.ui = 1;  // say, the gift box is open
  // The dialog request waits in the store until this call hands it to the game, which then creates
  // the panel.
  deliver_service_results(t.f.game);
  t.f.frames(5);
  ui_rate_panel* panel = t.one<ui_rate_panel>();
  ASSERT_NE(panel, nullptr);
  // The panel exists but stays invisible, without answer buttons, while another layer is open.
  // Once `g.ui` drops to 0 it shows itself, creates both answers and takes the layer by setting
  // `g.ui` to 1.
  EXPECT_FALSE(panel->visible);
  EXPECT_EQ(t.count_named("bt_rate_answer"), 0);
  t.g.ui = 0;
  t.f.frames(2);
  EXPECT_TRUE(panel->visible);
  EXPECT_EQ(t.g.ui, 1);
  ASSERT_EQ(t.count_named("bt_rate_answer"), 2);

  bt_rate_answer* yes = nullptr;
  t.f.world->each<bt_rate_answer>([&](bt_rate_answer& b) {
    if (b.yes == 1) yes = &b;
  });
  ASSERT_NE(yes, nullptr);
  // The label is the third argument given to `show_rating_dialog`; the fourth is the page opened
  // by the tap.
  EXPECT_EQ(yes->word, "Rate now");
  t.tap(yes->x, yes->y);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/z"});
  EXPECT_EQ(t.count_named("ui_rate_panel"), 0);
  EXPECT_EQ(t.count_named("bt_rate_answer"), 0);
  EXPECT_EQ(t.g.ui, 0);
}
