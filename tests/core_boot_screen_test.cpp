// The boot screen as a player meets it: splash, tip, routing and the first save.
#include <gtest/gtest.h>

#include "core/boot.h"
#include "core/lang_file.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "game_fixture.h"
#include "platform/ini_file.h"

using namespace zv;

namespace {
// Drives the boot room in a GameFixture and checks what the player would see and what lands on
// disk. The helper starts room_begin and hands back its trg_begin; a test then steps frames and
// reads the room, the game state or the recorded draw calls. Touching the object's fields between
// the start and the first frame changes what that frame draws. Saves are real files, so one
// fixture can pick up what another wrote.
trg_begin* boot(GameFixture& f) {
  f.world->start_room(room_begin);
  return f.world->first<trg_begin>();
}
}  // namespace

TEST(BootScreen, FirstLaunchRoutesToTheTutorialOnThe81stFrameAndWritesConnect) {
  GameFixture f;
  ASSERT_NE(boot(f), nullptr);
  // Stopping at 80 pins the hand-off to one exact frame: the room and the disk are checked on the
  // last frame before it, then again after one more.
  f.frames(80);
  EXPECT_EQ(f.world->room(), room_begin);
  IniFile before;
  EXPECT_FALSE(before.load_file(f.save_path())) << "nothing is written before the routing";
  f.frames(1);
  EXPECT_EQ(f.world->room(), room_new);
  IniFile after;
  ASSERT_TRUE(after.load_file(f.save_path()));
  EXPECT_EQ(after.read_real("game", "connect", 0), 1);

  // The second launch opens the first one's save file, where connect is now 1, so the same 81
  // frames lead to room_home instead of room_new.
  GameFixture second;
  second.game.save = std::make_unique<SaveFile>(f.save_path());
  boot(second);
  second.frames(81);
  EXPECT_EQ(second.world->room(), room_home);
}

TEST(BootScreen, SplashReadsTheTipOfTheClockSecondInTheSystemLanguage) {
  struct Case {
    const char *lang, *region, *file;
    FontId font;
  } cases[] = {{"zh", "TW", "cn_t.ini", ft_cn_t}, {"zh", "CN", "cn.ini", ft_cn}, {"en", "", "en.ini", ft_en},
               {"sv", "SE", "en.ini", ft_en}};
  for (const Case& c : cases) {
    GameFixture f(c.lang, c.region, "2026-12-23 12:00:07");  // second 7: tip text07
    trg_begin* b = boot(f);
    ASSERT_NE(b, nullptr);
    LangFile lang;
    ASSERT_TRUE(lang.open(f.game.lang_path(c.file)));
    // Expected words come from the language file itself, so a reworded tip does not break the
    // test. The Swedish row has no file of its own here and falls back to English.
    EXPECT_EQ(b->word0, lang.text("trg_begin", "text07")) << c.lang << "_" << c.region;
    EXPECT_EQ(b->word2, lang.text("trg_begin", "text2"));
    EXPECT_EQ(b->font, c.font);
    EXPECT_FALSE(b->word0.empty());
  }
}

TEST(BootScreen, SplashDrawsPictureLogoAndTipAndSetsTheView) {
  // A 3:4 display shows the full room: 1136 * 3 / 4 = 852 units wide, so the view starts at x 0
  // and the tip is centred on 852 / 2 = 426.
  GameFixture f("en", "", "2026-12-23 12:00:00", 768, 1024);
  f.device.display_width = 768;
  boot(f);
  f.frames(1);
  EXPECT_EQ(f.world->view.w, 852);
  EXPECT_EQ(f.game.gs.xview, 0);
  bool tip = false;
  for (const auto& c : f.draw.calls) {
    if (c.what == "text" && c.color == Color{192, 192, 192}) {
      tip = true;
      EXPECT_EQ(c.x, 426);
      EXPECT_EQ(c.y, 900);
      // rfind with position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(c.name.rfind("TIP: ", 0), 0u) << c.name;
    }
  }
  EXPECT_TRUE(tip);
}

TEST(BootScreen, BootLoadsTheSaveAndComputesTheCoinRate) {
  GameFixture f;
  {
    // The file must be written and closed before boot(), because the save is read while the room
    // starts and buffered text may not be on disk until fclose.
    std::FILE* out = std::fopen(f.save_path().c_str(), "w");
    std::fputs("[game]\ngold=321\nlevel_3=4\nskill_7=2\nlevel_0=2\n", out);
    std::fclose(out);
  }
  boot(f);
  EXPECT_EQ(f.game.gs.gold, 321);
  // Worked out, the rate is 2 * (1 + 0.2 + 0.2) = 2.8. It needs a tolerance because 0.2 has no
  // exact binary form.
  EXPECT_NEAR(f.game.gs.coin_rate, 2 * (1 + 4.0 / 20 + 2.0 / 10), 1e-12);
  EXPECT_EQ(f.game.gs.star_lv, 2);
  EXPECT_EQ(f.game.gs.store_address, f.settings.store_url);
}

// The splash tip keeps its place at 900 while it fits between the picture (foot at 830)
// and the room's foot; a taller one moves down only as far as needed to clear the picture.
TEST(BootScreen, ATallTipMovesDownToClearTheSplashPicture) {
  struct Case {
    int words;
    bool moves;
  };
  for (const Case& k : {Case{3, false}, Case{60, true}}) {
    GameFixture f;
    trg_begin* b = boot(f);
    ASSERT_NE(b, nullptr);
    // The text is swapped after the room has started and before the first draw, so the frame below
    // lays out this tip and not the one from the language file.
    b->word0.clear();
    for (int i = 0; i < k.words; ++i) b->word0 += "word ";
    f.frames(1);
    const RecordingDraw::Call* tip = nullptr;
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.color == Color{192, 192, 192}) tip = &c;
    ASSERT_NE(tip, nullptr);
    // The tip's y is its middle, so half the height gives its top and foot. A tip 200 units tall
    // would sit at 834 + 100 = 934, four units below the picture's foot at 830.
    const double half = f.draw.text_height(tip->name, 0) / 2;
    if (k.moves) {
      EXPECT_GT(tip->y, 900);
      EXPECT_NEAR(tip->y - half, 834, 1e-9) << "its top just clear of the picture";
    } else {
      EXPECT_EQ(tip->y, 900);
    }
    EXPECT_LE(tip->y + half, kRoomHeight - 10) << k.words << " words";
  }
}
