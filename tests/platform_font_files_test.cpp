// Finding fonts: the files the art was made with first, then what fontconfig offers,
// and a script nobody covers finding nothing rather than a wrong font.
#include <gtest/gtest.h>

#include <sys/stat.h>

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
