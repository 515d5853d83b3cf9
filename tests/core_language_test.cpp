// The language choice at the first routing, the switch, and later launches.
#include <gtest/gtest.h>

#include "core/language.h"
#include "core/language_button.h"
#include "core/rooms.h"
#include "game_fixture.h"
#include "platform/ini_file.h"

using namespace zv;

// Drives choose_game_language and the bt_language button in a fixture set to a given system
// language and region, then checks the places that must agree: the game state, the font and the
// save read back from disk. The first choice is written to the save. A later launch loads that
// save before choosing, and the loaded file name wins over the system. A press of the button
// replaces the choice and must reach the same save.
TEST(Language, ChoiceFromTheSystemLanguage) {
  struct Case {
    const char *lang, *region, *file;
    FontId font;
    int layout;
  } cases[] = {
      {"en", "GB", "en.ini", ft_en, 0},   {"fr", "", "fr.ini", ft_en, 0},     {"ru", "RU", "ru.ini", ft_en, 0},
      {"ja", "JP", "jp.ini", ft_en, 1},   {"ko", "KR", "kr.ini", ft_en, 1},   {"zh", "HK", "cn_t.ini", ft_cn_t, 1},
      {"zh", "TW", "cn_t.ini", ft_cn_t, 1}, {"zh", "MO", "cn_t.ini", ft_cn_t, 1}, {"zh", "CN", "cn.ini", ft_cn_t, 1},
      {"zh", "SG", "cn.ini", ft_cn_t, 1}, {"tr", "TR", "en.ini", ft_en, 0},
  };
  for (const Case& c : cases) {
    // Each row needs a fresh fixture: a choice already held in the state is kept, so a shared one
    // would stay at en.ini.
    GameFixture f(c.lang, c.region);
    choose_game_language(f.game);
    EXPECT_EQ(f.game.gs.txt, c.file) << c.lang << "_" << c.region;
    EXPECT_EQ(f.game.font, c.font) << c.lang << "_" << c.region;
    EXPECT_EQ(f.game.gs.language, c.layout) << c.lang << "_" << c.region;
    IniFile saved;
    ASSERT_TRUE(saved.load_file(f.save_path()));
    EXPECT_EQ(saved.read_string("game", "txt", ""), c.file);
    // The fallback -1 equals neither layout, so a missing key cannot pass as layout 0.
    EXPECT_EQ(saved.read_real("game", "language", -1), c.layout);
    EXPECT_FALSE(f.game.text("trg_begin", "text2").empty()) << "the game's texts come from the chosen file";
  }
}

TEST(Language, ALaterLaunchKeepsTheSavedChoiceWhateverTheSystemSays) {
  GameFixture first("ja", "JP");
  choose_game_language(first.game);
  GameFixture later("ru", "RU");
  later.game.save = std::make_unique<SaveFile>(first.save_path());
  // Loading must come before choosing: it puts jp.ini in the state, which then outweighs the
  // Russian system.
  later.game.save->load(later.game.gs);
  choose_game_language(later.game);
  EXPECT_EQ(later.game.gs.txt, "jp.ini");
  EXPECT_EQ(later.game.font, ft_en);
}

TEST(Language, TheSwitchGoesFromAnyOtherFileToTraditionalChineseAndBackToEnglish) {
  GameFixture f("ja", "JP");
  f.world->start_room(room_home);
  choose_game_language(f.game);
  auto* b = f.world->create<bt_language>(426, 600);
  EXPECT_EQ(b->image_index, 0) << "frame 0 stands for any file but the Chinese ones";
  f.game.gs.ui = 1;
  b->pressed();
  EXPECT_EQ(f.game.gs.txt, "cn_t.ini");
  EXPECT_EQ(f.game.gs.language, 1);
  EXPECT_EQ(f.game.font, ft_cn_t);
  EXPECT_EQ(f.game.gs.ui, 0);
  EXPECT_EQ(f.plays(snd::press), 1);
  f.frames(1);  // the screen restarts: every widget anew
  EXPECT_EQ(f.world->count<bt_language>(), 0);
  // The restart removed the first button, so b must not be used again. The new one takes its frame
  // from cn_t.ini.
  auto* again = f.world->create<bt_language>(426, 600);
  EXPECT_EQ(again->image_index, 1);
  again->pressed();
  EXPECT_EQ(f.game.gs.txt, "en.ini");
  EXPECT_EQ(f.game.gs.language, 0);
  EXPECT_EQ(f.game.font, ft_en);
  IniFile saved;
  ASSERT_TRUE(saved.load_file(f.save_path()));
  EXPECT_EQ(saved.read_string("game", "txt", ""), "en.ini");
}

TEST(Language, EveryTextOfACjkFileIsDrawnInItsCjkFamily) {
  const struct {
    const char* file;
    const char* family;
  } cases[] = {{"jp.ini", "ft_jp"}, {"kr.ini", "ft_kr"}, {"cn.ini", "ft_cn_t"}, {"cn_t.ini", "ft_cn_t"},
               {"en.ini", ""},      {"ru.ini", ""},      {"de.ini", ""},       {"../jp.ini", ""}};
  // The whole name has to match: "../jp.ini" ends in a known name and still gets no family.
  for (const auto& c : cases) EXPECT_EQ(cjk_family_for_file(c.file), c.family) << c.file;
}
