// Finding fonts: the files the art was made with first, then what fontconfig offers,
// and a script nobody covers finding nothing rather than a wrong font.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <SDL_ttf.h>

#include <string>

#include "platform/font_set.h"

using namespace zv;

namespace {
bool exists(const std::string& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0;
}
}  // namespace

TEST(FontFiles, PreferredFilesFirstThenFontconfigsForEachScript) {
  FontFiles f = FontFiles::installed();
  ASSERT_GE(f.latin.size(), 2u);
  ASSERT_GE(f.cjk.size(), 2u);
  EXPECT_EQ(f.latin[0].path, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(f.cjk[0].path, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  // This machine has the test fonts installed, so fontconfig offers them too.
  FontFile cyrillic = fontconfig_match("sans-serif:lang=ru");
  ASSERT_FALSE(cyrillic.path.empty());
  EXPECT_TRUE(exists(cyrillic.path));
  FontFile chinese = fontconfig_match("sans-serif:lang=zh-cn");
  ASSERT_FALSE(chinese.path.empty());
  EXPECT_TRUE(exists(chinese.path));
}

TEST(FontFiles, AScriptNoFontCoversFindsNothing) {
  EXPECT_TRUE(fontconfig_match("sans-serif:lang=tlh").path.empty());  // Klingon
}

TEST(FontFiles, AFontFoundOnlyThroughFontconfigStillDrawsText) {
  FontFile chinese = fontconfig_match("sans-serif:lang=zh-cn");
  ASSERT_FALSE(chinese.path.empty());
  FontFiles only;
  only.cjk = {chinese};
  FontSet set(only);
  set.add(0, FontSpec{"ft_jp", 30});
  EXPECT_NE(set.face(0, "\xE3\x81\x82", 30), nullptr);  // hiragana a
  EXPECT_NE(set.face(0, "A", 30), nullptr);             // no Latin file: the CJK face serves
}

namespace {
std::string family_of(TTF_Font* f) {
  const char* name = f ? TTF_FontFaceFamilyName(f) : nullptr;
  return name ? name : "";
}
}  // namespace

// "ESC / P / START" beside "矢印キー / WASD" on one panel: in a CJK language both rows
// take the CJK face, and leaving the language gives the Latin rows their own face back.
TEST(FontFiles, InACjkLanguageRowsOfLatinLettersTakeTheFaceOfTheirNeighbours) {
  FontSet set;
  set.add(0, FontSpec{"ft_en", 30});
  const std::string latin_row = "ESC / P / START", mixed_row = "\xE7\x9F\xA2\xE5\x8D\xB0 / WASD";
  const std::string latin_face = family_of(set.face(0, latin_row, 30));
  const std::string cjk_face = family_of(set.face(0, mixed_row, 30));
  if (latin_face.empty() || cjk_face.empty() || latin_face == cjk_face) GTEST_SKIP() << "needs a Latin and a CJK font";

  const int before = set.generation();
  set.draw_latin_as("ft_jp");
  EXPECT_NE(set.generation(), before) << "texts drawn in the old face are stale";
  EXPECT_EQ(family_of(set.face(0, latin_row, 30)), cjk_face);
  EXPECT_EQ(family_of(set.face(0, "0:04:53", 30)), cjk_face);
  EXPECT_EQ(family_of(set.face(0, mixed_row, 30)), cjk_face);
  const int after = set.generation();
  set.draw_latin_as("ft_jp");
  EXPECT_EQ(set.generation(), after) << "the same choice again keeps what is drawn";

  set.draw_latin_as("");
  EXPECT_EQ(family_of(set.face(0, latin_row, 30)), latin_face);
}
