// Logos that carry words follow the language: lettered again in the same size and origin,
// the drawn picture kept where the word is the one it was drawn with or no word is known.
#include <gtest/gtest.h>

#include <map>

#include "assets/sprite_loader.h"
#include "shipped_sprites.h"
#include "assets/word_logos.h"
#include "platform/font_set.h"
#include "platform/text_ink.h"

using namespace zv;

namespace {

// Ink of `px` rows and px / 2 columns a character: enough to letter with, no font needed.
Image block_ink(const std::string& text, int px) {
  Image ink(static_cast<int>(text.size()) * (px / 2 + 1), px);
  for (int y = 1; y < px - 1; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (x % (px / 2 + 1) != 0) ink.at(x, y) = Rgba{255, 255, 255, 255};
  return ink;
}

bool same_pixels(const Sprite& a, const Sprite& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const auto& pa = a.frame(0).pixels;
  const auto& pb = b.frame(0).pixels;
  for (size_t i = 0; i < pa.size(); ++i)
    if (pa[i].r != pb[i].r || pa[i].g != pb[i].g || pa[i].b != pb[i].b || pa[i].a != pb[i].a) return false;
  return true;
}

}  // namespace

TEST(WordLogos, EveryWordLogoIsLetteredInTheLanguageKeepingItsSizeAndOrigin) {
  SpriteBank bank = game_sprites();
  const WordLogos logos(bank);
  std::map<std::string, std::string> german = {{"s_ui_logo_gameover_title", "SPIEL VORBEI"},
                                                {"s_ui_logo_boss_saw", "SÄGEKÖNIG"},
                                                {"s_ui_logo_fever", "FIEBER"}};
  auto word = [&](const std::string& p) { return german.count(p) ? german[p] : std::string(); };
  std::vector<int> changed = logos.localize(bank, word, block_ink);
  EXPECT_EQ(changed.size(), german.size());
  for (const auto& [picture, text] : german) {
    SCOPED_TRACE(picture);
    const Sprite* before = game_sprites().find(picture);
    const Sprite* after = bank.find(picture);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->id, before->id);  // the same picture, so everything that names it follows
    EXPECT_EQ(after->width(), before->width());
    EXPECT_EQ(after->height(), before->height());
    EXPECT_EQ(after->origin_x(), before->origin_x());
    EXPECT_EQ(after->origin_y(), before->origin_y());
    EXPECT_FALSE(same_pixels(*after, *before));
    EXPECT_FALSE(after->bbox().empty());
  }
  // Pictures without a word keep their drawing.
  EXPECT_TRUE(same_pixels(*bank.find("s_ui_logo_continue"), *game_sprites().find("s_ui_logo_continue")));

  // Back to English: the drawn pictures return; a second call changes nothing more.
  auto english = [](const std::string& p) { return p == "s_ui_logo_fever" ? std::string("FEVER") : std::string(); };
  EXPECT_EQ(logos.localize(bank, english, block_ink).size(), german.size());
  for (const auto& entry : german) EXPECT_TRUE(same_pixels(*bank.find(entry.first), *game_sprites().find(entry.first)));
  EXPECT_TRUE(logos.localize(bank, english, block_ink).empty());
}

TEST(WordLogos, WithoutAFontTheDrawnPicturesStay) {
  SpriteBank bank = game_sprites();
  const WordLogos logos(bank);
  auto word = [](const std::string&) { return std::string("ゲームオーバー"); };
  auto no_font = [](const std::string&, int) { return Image(); };
  EXPECT_TRUE(logos.localize(bank, word, no_font).empty());
}

TEST(WordLogos, AWordTooLongToFitWidensThePictureAboutItsAnchor) {
  SpriteBank bank = game_sprites();
  const WordLogos logos(bank);
  auto word = [](const std::string& p) {
    return p == "s_ui_logo_fever" ? std::string(60, 'W') : std::string();
  };
  ASSERT_EQ(logos.localize(bank, word, block_ink).size(), 1u);
  const Sprite* before = game_sprites().find("s_ui_logo_fever");
  const Sprite* after = bank.find("s_ui_logo_fever");
  EXPECT_GT(after->width(), before->width());
  EXPECT_EQ(after->height(), before->height());
  EXPECT_DOUBLE_EQ(after->origin_x(), after->width() / 2.0);  // still hung from its centre
}

TEST(TextInk, JapaneseAndCyrillicInkHasHardPixels) {
  FontSet fonts;
  fonts.add(0, FontSpec{"ft_en", 30});
  for (const char* text : {"ゲームオーバー", "ИГРА ОКОНЧЕНА"}) {
    SCOPED_TRACE(text);
    Image ink = text_ink(fonts, 0, text, 16);
    ASSERT_GT(ink.width, 0);
    int lit = 0;
    for (const Rgba& p : ink.pixels) {
      EXPECT_TRUE(p.a == 0 || p.a == 255);
      lit += p.a == 255;
    }
    EXPECT_GT(lit, 20);
  }
  EXPECT_EQ(text_ink(fonts, 0, "", 16).width, 0);
  EXPECT_EQ(text_ink(fonts, 7, "A", 16).width, 0);  // an unknown font
}
