// Screen geometry, the splash's language and tip, and the boot values.
#include <gtest/gtest.h>

#include "core/boot.h"
#include "core/screen_layout.h"
#include "core/text_draw.h"
#include "engine/recording_draw.h"
#include "engine/world.h"

using namespace zv;

// Checks the helpers behind the boot screen by calling them directly, with tables of inputs and
// expected results. The geometry cases share a room of 852 by 1136 units centred on (426, 568),
// and the view must stay on that centre whatever the display. The rest covers the choice of
// language and tip, the state fields set at boot, and line wrapping measured with a draw stub of
// fixed character width.
TEST(ScreenLayout, ViewWidthFollowsTheDisplayAndCentresThePlayfield) {
  struct Case {
    int w, h;
    double view_w, view_x, view_h;
  } cases[] = {
      {768, 1024, 852, 0, 1136},         // 3:4 shows the whole screen
      {720, 1280, 639, 106.5, 1136},     // 9:16 crops half a unit at each side
      {1080, 1920, 639, 106.5, 1136},
      {1200, 1200, 1136, -142, 1136},    // wider than 3:4: margins beyond the room
      {0, 0, 639, 106.5, 1136},          // no size reported: the phone shape
      // Narrower than 9:16: the 9:16 width, and bands above and below the room.
      {720, 1560, 639, 106.5, 639 * 1560 / 720.0},  // a 9:19.5 phone
      {300, 1200, 639, 106.5, 639 * 4.0},           // a tall thin window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // At 9:16 the width is 1136 * 9 / 16 = 639 and the left edge (852 - 639) / 2 = 106.5. A square
    // display needs 1136 units across, so its left edge is (852 - 1136) / 2 = -142. At 720x1560
    // the width stays 639 and the height grows to 1384.5, leaving bands of 124.25 units above and
    // below.
    ViewGeometry g = view_geometry(c.w, c.h);
    EXPECT_NEAR(g.view_w, c.view_w, 1e-9);
    EXPECT_NEAR(g.view_x, c.view_x, 1e-9);
    EXPECT_NEAR(g.view_x + g.view_w / 2, 426, 1e-9);
    EXPECT_NEAR(g.view_h, c.view_h, 1e-9);
    EXPECT_NEAR(g.view_y + g.view_h / 2, 568, 1e-9) << "the room stays centred between the bands";
    // The 0x0 case would divide by zero, so it is held to the 9:16 shape it falls back to. The .0
    // keeps 9 / 16 from becoming integer 0.
    EXPECT_NEAR(g.view_w / g.view_h, c.w > 0 ? double(c.w) / c.h : 9 / 16.0, 1e-12) << "pixels stay square";
  }
}

TEST(ScreenLayout, PhotosOfANarrowDisplayLeaveTheBandsOut) {
  struct Case {
    int w, h, first, count;
  } cases[] = {{720, 1560, 140, 1280}, {720, 1280, 0, 1280}, {960, 1280, 0, 1280}, {0, 0, 0, 1280}};
  for (const Case& c : cases) {
    World w(1);
    w.port_w = c.w;
    w.port_h = c.h;
    // At 720 pixels for 639 units the room's 1136 units take 1280 rows. A 1560-row display has 280
    // left over, so the room starts at row 140. With no port size set, the picture's own 1280 rows
    // are all kept.
    const RowSpan rows = room_rows(w, c.h > 0 ? c.h : 1280);
    EXPECT_EQ(rows.first, c.first) << c.w << "x" << c.h;
    EXPECT_EQ(rows.count, c.count) << c.w << "x" << c.h;
  }
}

TEST(Boot, SplashLanguageByOsLanguageAndRegion) {
  struct Case {
    const char *lang, *region, *file;
    FontId font;
  } cases[] = {
      {"en", "US", "en.ini", ft_en},   {"fr", "FR", "fr.ini", ft_euro}, {"de", "", "de.ini", ft_euro},
      {"it", "", "it.ini", ft_euro},   {"ru", "", "ru.ini", ft_euro},   {"pt", "BR", "pt.ini", ft_euro},
      {"es", "MX", "es.ini", ft_euro}, {"ja", "JP", "jp.ini", ft_jp},   {"ko", "KR", "kr.ini", ft_kr},
      {"zh", "TW", "cn_t.ini", ft_cn_t}, {"zh", "HK", "cn_t.ini", ft_cn_t}, {"zh", "MO", "cn_t.ini", ft_cn_t},
      {"zh", "CN", "cn.ini", ft_cn},   {"zh", "", "cn.ini", ft_cn},     {"nl", "NL", "en.ini", ft_en},
      {"", "", "en.ini", ft_en},
  };
  for (const Case& c : cases) {
    // Region matters in the Chinese rows: TW, HK and MO give the traditional file, CN or no region
    // the simplified one. A language without a file, or an empty one, gives English.
    SplashLanguage s = splash_language(c.lang, c.region);
    EXPECT_EQ(s.file, c.file) << c.lang << "_" << c.region;
    EXPECT_EQ(s.font, c.font) << c.lang << "_" << c.region;
  }
}

TEST(Boot, TipKeyIsTheClockSecondModuloEleven) {
  EXPECT_EQ(tip_key(0), "text00");
  EXPECT_EQ(tip_key(3), "text03");
  // The remainder is appended to "text0" without padding, so 10 becomes "text010" and not
  // "text10". The language files have to use the same spelling. Second 59 gives 59 % 11 = 4.
  EXPECT_EQ(tip_key(10), "text010");
  EXPECT_EQ(tip_key(11), "text00");
  EXPECT_EQ(tip_key(59), "text04");
}

TEST(Boot, BootValuesResetTheTransientFields) {
  GameState gs;
  // Each field starts at a value other than its boot value, so a field left alone would fail the
  // test. upgrade_level[0] is an input instead: its 6 must turn up in star_lv.
  gs.ui = 4;
  gs.combo = 77;
  gs.comp[5] = 100;
  gs.font_t = 1.6;
  gs.upgrade_level[0] = 6;
  gs.goto_ = 1;
  set_boot_values(gs);
  EXPECT_EQ(gs.ui, 0);
  EXPECT_EQ(gs.combo, 0);
  EXPECT_EQ(gs.comp[5], 0);
  EXPECT_EQ(gs.font_t, 1);
  EXPECT_EQ(gs.star_lv, 6);
  EXPECT_EQ(gs.goto_, 0);
  // The playfield is 640 units wide, from 106 to 746, and centred on 426 like the view.
  EXPECT_EQ(gs.edge_l, 106);
  EXPECT_EQ(gs.edge_r, 746);
}

TEST(TextDraw, WrapsAtSpacesAndBetweenCjkCharacters) {
  NullDraw d;  // 16 units per byte
  TextStyle st;
  // The limit is 152 units. "aaaa bbbb" is 9 bytes or 144 units and fits; with " cccc" it would be
  // 224. The space at the break is dropped.
  auto lines = wrap_text(d, "aaaa bbbb cccc", st, 16 * 9.5);
  EXPECT_EQ(lines, (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  // A # breaks the line even though the whole text would fit in 1000 units.
  EXPECT_EQ(wrap_text(d, "one#two", st, 1000), (std::vector<std::string>{"one", "two"}));
  // Six Chinese characters of 3 bytes = 48 units each; room for two per line.
  auto cjk = wrap_text(d, "你好你好你好", st, 100);
  ASSERT_EQ(cjk.size(), 3u);
  EXPECT_EQ(cjk[0], "你好");
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(wrap_text(d, "", st, 100), (std::vector<std::string>{""}));
  // Korean breaks at spaces only: 안녕 is 6 bytes, 96 units.
  EXPECT_EQ(wrap_text(d, "안녕 안녕", st, 150), (std::vector<std::string>{"안녕", "안녕"}));
}
