// The screen-widget family: which types the gallery, the settings panel and the
// freeze panel hide, and that hiding and showing reach every one of them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/screen_widget.h"
#include "core/spawn.h"
#include "game_fixture.h"

using namespace zv;

namespace {

bool named_widget(const std::string& n) { return n.rfind("ui_", 0) == 0 || n.rfind("bt_", 0) == 0; }

}  // namespace

// A new button or display widget that forgets its parent would stay on screen under the
// settings panel and the photo gallery. The overlays named here hide the others and must
// not hide themselves.
TEST(ScreenWidgets, EveryButtonAndDisplayWidgetIsAScreenWidget) {
  install_object_types();
  const std::set<std::string> overlays = {"ui_mother", "ui_tip_tetris", "ui_photo0", "ui_photo1", "ui_photo2"};
  const TypeRegistry& reg = TypeRegistry::get();
  for (int i = 0; i < reg.count(); ++i) {
    const TypeDesc& t = *reg.at(i);
    if (!named_widget(t.name) || !t.make) continue;
    if (overlays.count(t.name)) {
      EXPECT_FALSE(ui_mother::desc.includes(t)) << t.name << " hides the widgets, so it must not be one";
    } else {
      EXPECT_TRUE(ui_mother::desc.includes(t)) << t.name << " is not a kind of ui_mother";
    }
  }
}

TEST(ScreenWidgets, HideAndShowReachButtonsBoardsAndTheCoinCounter) {
  GameFixture f;
  World& w = *f.world;
  Instance* kinds[] = {spawn(f.game, "bt_start_boss", 100, 100), spawn(f.game, "ui_coin", 100, 50),
                       spawn(f.game, "ui_board_blink", 300, 300)};
  for (Instance* k : kinds) ASSERT_NE(k, nullptr);
  hide_screen_widgets(w);
  for (Instance* k : kinds) EXPECT_DOUBLE_EQ(k->image_alpha, 0) << k->type().name;
  show_screen_widgets(w);
  for (Instance* k : kinds) EXPECT_DOUBLE_EQ(k->image_alpha, 1) << k->type().name;
}
