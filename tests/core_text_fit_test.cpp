// Every text of every language file, measured with the real fonts against the box it is
// drawn in; and line breaking of scripts without spaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fonts.h"
#include "core/lang_file.h"
#include "core/language.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "platform/ini_file.h"
#include "platform/sdl_video.h"
#include "language_files.h"

using namespace zv;

namespace {


// Measures and wraps the texts of the language files with real fonts on a headless SdlVideo.
// TextFit opens the video and registers the fonts before each test. For each file IniFile lists
// sections and keys while LangFile supplies the texts, and the font and CJK family must be set
// from the file name before measuring, since widths depend on both.
std::string lang_dir() { return std::string(ZV_SOURCE_DIR) + "/assets/lang/"; }

struct TextFit : ::testing::Test {
  SdlVideo video;
  void SetUp() override {
    VideoOptions o;
    o.headless = true;
    ASSERT_TRUE(video.open(o, nullptr));
    // Fonts are registered under their FontId values, so the ids passed to the measuring calls
    // find them.
    for (int i = 0; i < font_count; ++i)
      video.fonts().add(i, FontSpec{font_name(static_cast<FontId>(i)), kFontPixelSize});
    // Without a font widths come out as zero and every text would seem to fit, so the test is
    // skipped instead of passing.
    if (video.draw().text_width("M", ft_en) <= 0) GTEST_SKIP() << "no font installed";
  }
};

bool line_starts_with(const std::string& s, const char* m) { return s.rfind(m, 0) == 0; }
// The size test must come first: for a shorter s the unsigned subtraction would wrap around.
bool ends_with(const std::string& s, const std::string& m) {
  return s.size() >= m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0;
}

}  // namespace

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsBox) {
  for (const char* file : kLanguageFiles) {
    IniFile ini;
    LangFile lang;
    ASSERT_TRUE(ini.load_file(lang_dir() + file)) << file;
    ASSERT_TRUE(lang.open(lang_dir() + file)) << file;
    const int font = font_for_file(file);
    // The setting lasts until the next call, so files without a CJK family must pass their empty
    // name too, or they would be measured in the previous file's family.
    video.fonts().draw_latin_as(cjk_family_for_file(file));
    for (const std::string& section : ini.sections()) {
      for (const std::string& key : ini.keys(section)) {
        const TextBox& box = text_box(section, key);
        // The prefix is measured with the text because both take up the same box.
        const std::string text = lang.text(section, box.prefix_key) + lang.text(section, key);
        const std::string over = text_overflow(video.draw(), text, font, box);
        EXPECT_EQ(over, "") << file << " [" << section << "] " << key << " \"" << text << "\"";
      }
    }
  }
}

TEST_F(TextFit, LabelsShrinkWithinLimitsAndShortOnesKeepTheirSize) {
  Draw& d = video.draw();
  // A box 150 wide and 40 high, with its own scale 1 and a lower limit of 0.5.
  const TextBox box{150, 40, 1, 0.5};
  EXPECT_DOUBLE_EQ(fit_scale(d, "OK", ft_en, box), 1);  // never grown past its own scale
  const double w = d.text_width("GRATUITEMENT", ft_en);
  // The width must lie between 150 and 300 so that the box, not a limit, sets the scale: a width
  // of 200 would give 0.75.
  ASSERT_GT(w, 150);
  ASSERT_LT(w, 300);
  EXPECT_NEAR(fit_scale(d, "GRATUITEMENT", ft_en, box) * w, 150, 0.01);
  // Even at half size this label is too wide, so the scale stops at the limit and the overflow is
  // reported.
  EXPECT_DOUBLE_EQ(fit_scale(d, "A FAR TOO LONG LABEL FOR ANY BUTTON", ft_en, box), 0.5);
  EXPECT_NE(text_overflow(d, "A FAR TOO LONG LABEL FOR ANY BUTTON", ft_en, box), "");
}

TEST_F(TextFit, NoLineStartsWithClosingOrEndsWithOpeningPunctuation) {
  const char* const closing[] = {"。", "、", "，", "」", "）", "！", "？", "ょ", "ッ", "ー"};
  const char* const opening[] = {"「", "（", "『"};
  Draw& d = video.draw();
  TextStyle st;
  st.font = ft_en;
  // Every text of the three files written without spaces, at many widths.
  for (const char* file : {"jp.ini", "cn.ini", "cn_t.ini"}) {
    IniFile ini;
    LangFile lang;
    ASSERT_TRUE(ini.load_file(lang_dir() + file));
    ASSERT_TRUE(lang.open(lang_dir() + file));
    st.font = font_for_file(file);
    video.fonts().draw_latin_as(cjk_family_for_file(file));
    for (const std::string& section : ini.sections()) {
      for (const std::string& key : ini.keys(section)) {
        const std::string text = lang.text(section, key);
        // Gives 31 widths, with 600 itself the last.
        for (double width = 90; width <= 600; width += 17) {
          std::vector<std::string> lines = wrap_text(d, text, st, width);
          for (size_t i = 0; i < lines.size(); ++i) {
            // The first line may start with such a mark and the last may end with one, because the
            // text itself can; only breaks made by wrapping are judged.
            for (const char* m : closing)
              EXPECT_FALSE(i > 0 && line_starts_with(lines[i], m)) << file << " " << key << " @" << width << ": " << lines[i];
            for (const char* m : opening)
              EXPECT_FALSE(i + 1 < lines.size() && ends_with(lines[i], m)) << file << " " << key << " @" << width;
          }
          std::string joined;
          for (const std::string& l : lines) joined += l;
          // Texts with a space, # or line break are compared with themselves, so only the others
          // are checked for lost characters.
          EXPECT_EQ(joined, text.find_first_of(" #\n") == std::string::npos ? text : joined) << "characters lost";
        }
      }
    }
  }
  // The splash tip that left a lone full stop on its last line.
  const std::string tip = "ヒント：大きな岩は何発も当てないと壊れません。動き回って、ぶつかる前に壊しましょう。";
  const double w = d.text_width("ヒント：大きな岩は何発も当てないと壊れません。動き回って、ぶつかる前に壊しましょう", ft_en);
  // Half the width without the final stop, plus 1, leaves about two full lines, so a break by
  // width alone could push the stop onto a third.
  std::vector<std::string> lines = wrap_text(d, tip, st, w / 2 + 1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines.back(), "。");
}
