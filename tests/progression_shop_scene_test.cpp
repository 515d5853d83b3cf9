// The upgrade shop drawn whole by the real renderer, and every shop text of every language
// measured with the real fonts: a line is shrunk to end inside the playfield, but never
// below 0.85 of its size.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/language.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "progression/upgrade_shop.h"
#include "progression/upgrade_tracks.h"
#include "scene_fixture.h"
#include "language_files.h"

using namespace zv;

namespace {


constexpr double kLineScale = 0.9, kPriceScale = 1.2, kSmallest = 0.85;
constexpr double kRightEnd = 746 - 12;  // the playfield's right edge, less the margin
constexpr double kLineX = kRoomCentre - 100, kBuffX = kRoomCentre - 130;

// Where a gain line starts, from the line's place.
double gain_start(GainKind kind, double level, bool cjk) {
  const bool top = level >= 10;
  if (kind == gain_life) return -95;
  if (kind == gain_main_gun) return top ? -60 : -45 + (cjk ? 20 : 0);
  if (kind == gain_bomb) return (top ? -35 : -45) + (cjk ? 20 : 0);
  return 35;
}

}  // namespace

TEST_F(SceneFixture, ShopTextsFitInEveryLanguage) {
  Draw& d = video.draw();
  for (const char* file : kLanguageFiles) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(f.game.lang.open(f.game.lang_path(file)));
    const FontId font = font_for_file(file);
    const bool cjk = file[0] == 'j' || file[0] == 'k' || file[0] == 'c';
    auto width = [&](const std::string& t, double scale) { return d.text_width(t, font) * scale * kSmallest; };
    auto icon = [&](const char* key) { return f.game.text("ui_lit_icon", key); };
    for (int t = 0; t < kUpgradeTracks; ++t) {
      const std::string desc = f.game.text("ui_lit_buff", "text" + std::to_string(t));
      EXPECT_FALSE(desc.empty()) << t;
      EXPECT_LE(width(desc, kLineScale), kRightEnd - (kBuffX + 35)) << desc;
      const GainKind kind = upgrade_track(t).gain;
      for (int level = 0; level <= 10; ++level) {
        const std::string line = upgrade_gain_line(kind, level, icon);
        EXPECT_LE(width(line, kLineScale), kRightEnd - (kLineX + gain_start(kind, level, cjk))) << line;
      }
    }
    EXPECT_LE(width(f.game.text("ui_cost_up", "text0"), kPriceScale), 640 - 24);
    EXPECT_LE(width(f.game.text("bt_shop_up", "text0"), 0.5), 130) << "entry label";
    for (const char* key : {"text0", "text1"}) EXPECT_LE(width(f.game.text("bt_upgrade", key), 1.5), 620) << key;
  }
}

TEST_F(SceneFixture, ShopOnThreeTracksInThreeLanguages) {
  struct Case {
    const char* lang;
    int swipes;  // > 0 toward the next tracks
    const char* name;
  } cases[] = {
      {"en", 0, "shop_en_track0"}, {"ru", 3, "shop_ru_track3_complete"}, {"ja", -1, "shop_ja_track7"},
      {"ja", 0, "shop_ja_track0"}, {"en", 3, "shop_en_track3_complete"}, {"ru", -1, "shop_ru_track7"},
  };
  add_background();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.game.gs.language = -1;
    f.device.language = c.lang;
    choose_game_language(f.game);
    f.game.gs.gold = 5000;
    f.game.gs.upgrade_level = {3, 0, 0, 10, 0, 0, 0, 6};
    f.world->start_room(room_shop_up);
    run(15);
    for (int i = 0; i < std::abs(c.swipes); ++i) {
      // The ring moves by a whole item, 100 + 100 + 51 units; the controller takes 5 off
      // the scroll each frame before the items move.
      for (double step : {105.0, 105.0, 56.0}) {
        f.game.gs.msx = c.swipes > 0 ? -step : step;
        run(1);
      }
      f.game.gs.msx = 0;
    }
    run(5);
    EXPECT_GT(keep(c.name), 20000);
  }
}
