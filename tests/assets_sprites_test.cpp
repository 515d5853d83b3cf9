// Sprite sources, the loader, the generators and the contact sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "assets/palette.h"
#include "assets/pixel_font.h"
#include "assets/sprite_loader.h"
#include "assets/sprite_sheet.h"
#include "assets/sprite_source.h"
#include "platform/png_file.h"
#include "source_assets.h"
#include "temp_dir.h"
#include "test_files.h"

namespace zv {
namespace {

// Only k, w and r are set here, yet the grids below also use '.', and the parser tests expect it
// to come out with alpha 0 and no message. Letters such as q and x are left out on purpose by the
// tests that need an unknown colour, so adding them here would break those cases.
Palette test_palette() {
  Palette p;
  p.set('k', {0, 0, 0, 255});
  p.set('w', {255, 255, 255, 255});
  p.set('r', {255, 0, 0, 255});
  return p;
}

// The name "test.txt" is what the message checks compare against. Tests that reuse one message
// vector clear it before the next call, so each count covers a single parse.
std::vector<Sprite> parse(const std::string& text, std::vector<AssetMessage>& messages) {
  return parse_sprite_source(text, "test.txt", test_palette(), messages);
}

// Alpha is compared too, so a transparent pixel does not match an opaque one of the same red,
// green and blue.
bool same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(AssetsSprites, ShippedSpritesLoadWithoutMessages) {
  SpriteBank bank;
  SpriteLoadReport report = load_sprites(kSourceAssets, bank);
  EXPECT_TRUE(report.clean()) << report.text();
  // The bank starts empty, so its size is exactly what this one load put into it.
  EXPECT_EQ(report.loaded, bank.size());
  for (const Sprite& s : bank.all()) {
    EXPECT_GE(s.frame_count(), 1) << s.name();
    EXPECT_FALSE(s.bbox().empty()) << s.name() << " has no opaque pixel";
  }
}

TEST(AssetsSprites, ShippedPaletteIsOneCoherentSet) {
  std::vector<AssetMessage> messages;
  Palette palette = load_palette(kSourceAssets, messages);
  EXPECT_TRUE(messages.empty());
  // Both bounds are inclusive: a palette that grows past 40 entries or drops below 28 fails here.
  EXPECT_GE(palette.entries().size(), 28u);
  EXPECT_LE(palette.entries().size(), 40u);
  // Stops the test on a null result, because the next line dereferences it.
  ASSERT_NE(palette.find('.'), nullptr);
  EXPECT_EQ(palette.find('.')->a, 0);
  std::set<std::string> names;
  for (const PaletteEntry& e : palette.entries()) {
    EXPECT_FALSE(e.name.empty()) << e.key;
    // insert() gives false in second when the name is already in the set, so two keys may not
    // share one name even if their colours differ.
    EXPECT_TRUE(names.insert(e.name).second) << "two colours named " << e.name;
  }
}

TEST(AssetsSprites, BootPicturesHavePlausibleSizesAndFitTheScreen) {
  SpriteBank bank;
  load_sprites(kSourceAssets, bank);
  struct Case {
    const char* name;
    int w, h;    // intended size in units
    double y;    // where the boot screen draws its centre
  };
  for (const Case& c : {Case{"s_logo_kestrowl", 360, 110, 250}, Case{"s_begin", 520, 420, 620}}) {
    SCOPED_TRACE(c.name);
    const Sprite* s = bank.find(c.name);
    ASSERT_NE(s, nullptr);
    // The tolerance is 15 percent of each intended side. For the logo that accepts widths from 306
    // to 414 and heights from 94 to 126.
    EXPECT_NEAR(s->width(), c.w, c.w * 0.15);
    EXPECT_NEAR(s->height(), c.h, c.h * 0.15);
    EXPECT_DOUBLE_EQ(s->origin_x(), s->width() / 2.0);
    EXPECT_DOUBLE_EQ(s->origin_y(), s->height() / 2.0);
    // Inside the 852-unit screen width.
    EXPECT_GE(426 - s->origin_x(), 0);
    // 426 is half of 852, the x of the picture's centre. A 520 wide picture with a centred origin
    // spans 166 to 686.
    EXPECT_LE(426 + s->width() - s->origin_x(), 852);
    int opaque = 0;
    for (uint8_t m : s->frame(0).mask) opaque += m;
    // Summing the mask counts opaque pixels as long as each value is 0 or 1. More than a fifth of
    // the area must be painted; for a 360 by 110 logo that is more than 7920 pixels.
    EXPECT_GT(opaque, s->width() * s->height() / 5);
  }
  const Sprite* logo = bank.find("s_logo_kestrowl");
  const Sprite* scene = bank.find("s_begin");
  // Both pointers are dereferenced below. At the intended sizes the logo ends at 250 + 55 = 305
  // and the scene runs from 410 to 830, which leaves room on both sides.
  ASSERT_TRUE(logo && scene);
  // The logo sits clear above the picture, and the picture clear above the tip at y 900.
  EXPECT_LT(250 + logo->height() - logo->origin_y(), 620 - scene->origin_y());
  EXPECT_LT(620 + scene->height() - scene->origin_y(), 880);
  // A finished picture: the whole panel is painted, with no hole in the middle.
  EXPECT_TRUE(scene->opaque_at(0, scene->width() / 2, scene->height() / 2));
  // The right edge of the box is inclusive, hence the + 1. A 520 wide scene needs its opaque
  // columns to span more than 494.
  EXPECT_GT(static_cast<double>(scene->bbox().right - scene->bbox().left + 1), scene->width() * 0.95);
}

TEST(AssetsSprites, GeneratedPicturesUseOnlyPaletteColours) {
  SpriteBank bank;
  load_sprites(kSourceAssets, bank);
  std::vector<AssetMessage> messages;
  Palette palette = load_palette(kSourceAssets, messages);
  // An exact match on all four channels is needed, so a blended or smoothed edge colour counts as
  // foreign even when it lies close to a palette entry.
  auto in_palette = [&](Rgba c) {
    for (const PaletteEntry& e : palette.entries())
      if (same(e.colour, c)) return true;
    return false;
  };
  const Sprite* scene = bank.find("s_begin");
  ASSERT_NE(scene, nullptr);
  int foreign = 0;
  // Each failed lookup adds 1. Counting first and checking once gives a single failure with a
  // total instead of one per pixel.
  for (const Rgba& c : scene->frame(0).pixels) foreign += !in_palette(c);
  EXPECT_EQ(foreign, 0);
}

TEST(AssetsSprites, ParsesFramesOriginAndOverrides) {
  std::vector<AssetMessage> messages;
  // Besides the directives, this text covers a comment line, a blank line between sprites, and
  // grid rows indented by spaces or by a tab.
  std::vector<Sprite> sprites = parse(
      "# two sprites\n"
      "sprite s_a\n"
      "origin 1 2\n"
      "colour x #00ff00\n"
      "frame\n"
      "  kw.\n"
      "  .xr\n"
      "frame\n"
      "  ...\n"
      "  www\n"
      "\n"
      "sprite s_b\n"
      "origin center\n"
      "frame\n"
      "\tkk\n",
      messages);
  // The streamed text is evaluated only when the check fails, and then messages has at least one
  // element, so indexing it is valid.
  ASSERT_TRUE(messages.empty()) << messages[0].text();
  ASSERT_EQ(sprites.size(), 2u);
  const Sprite& a = sprites[0];
  EXPECT_EQ(a.name(), "s_a");
  EXPECT_EQ(a.width(), 3);
  EXPECT_EQ(a.height(), 2);
  EXPECT_EQ(a.frame_count(), 2);
  EXPECT_DOUBLE_EQ(a.origin_x(), 1);
  EXPECT_DOUBLE_EQ(a.origin_y(), 2);
  // Pixels are stored row by row. With a width of 3, index 4 is row 1, column 1, the x; index 2 is
  // the end of row 0; index 3 is the start of row 1.
  EXPECT_TRUE(same(a.frame(0).pixels[4], Rgba{0, 255, 0, 255}));  // the override
  EXPECT_EQ(a.frame(0).pixels[2].a, 0);                            // '.'
  EXPECT_TRUE(same(a.frame(1).pixels[3], Rgba{255, 255, 255, 255}));
  // s_b is 2 by 1, so its centre is 1, 0.5. The half must survive; origins are not rounded to
  // whole pixels.
  EXPECT_DOUBLE_EQ(sprites[1].origin_x(), 1);
  EXPECT_DOUBLE_EQ(sprites[1].origin_y(), 0.5);

  // Overrides belong to their sprite: a later sprite does not see 'x'.
  messages.clear();
  parse("sprite s_c\nframe\n  x\n", messages);
  EXPECT_EQ(messages.size(), 1u);
}

TEST(AssetsSprites, ScaleMultipliesSizeAndOrigin) {
  std::vector<AssetMessage> messages;
  // Origins are written in source cells and scaled with the picture: 1 1 at scale 3 becomes 3, 3.
  // The centred 3 by 1 row at scale 2 becomes 6 by 2 with its origin at 3, 1.
  std::vector<Sprite> sprites = parse(
      "sprite s_big\norigin 1 1\nscale 3\nframe\n  kw\n  rk\nframe\n  ww\n  ww\n"
      "sprite s_mid\norigin center\nscale 2\nframe\n  kkk\n",
      messages);
  ASSERT_TRUE(messages.empty());
  ASSERT_EQ(sprites.size(), 2u);
  const Sprite& s = sprites[0];
  EXPECT_EQ(s.width(), 6);
  EXPECT_EQ(s.height(), 6);
  EXPECT_EQ(s.frame_count(), 2);
  EXPECT_DOUBLE_EQ(s.origin_x(), 3);
  EXPECT_DOUBLE_EQ(s.origin_y(), 3);
  // Each source cell is a 3x3 block.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      // The source grid is kw over rk. Its two off-diagonal cells differ, so a loader that swapped
      // rows and columns would put white where red is expected.
      Rgba expect = (y < 3) ? (x < 3 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255})
                            : (x < 3 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 255});
      EXPECT_TRUE(same(s.frame(0).pixels[static_cast<size_t>(y) * 6 + x], expect)) << x << "," << y;
    }
  }
  EXPECT_EQ(sprites[1].width(), 6);
  EXPECT_EQ(sprites[1].height(), 2);
  EXPECT_DOUBLE_EQ(sprites[1].origin_x(), 3);
  EXPECT_DOUBLE_EQ(sprites[1].origin_y(), 1);
}

TEST(AssetsSprites, BrokenSpriteIsReportedWithItsLineAndOthersStillLoad) {
  struct Case {
    const char* what;
    const char* broken;  // lines of one faulty sprite, placed between two good ones
    int line;            // where the fault is reported, counted in the whole text
  };
  // The good sprite before takes lines 1-3; the broken one starts on line 4.
  const Case cases[] = {
      {"row of the wrong length", "sprite s_bad\nframe\n  kk\n  kkk\n", 7},
      {"unknown colour", "sprite s_bad\nframe\n  kk\n  kq\n", 7},
      {"frames of different heights", "sprite s_bad\nframe\n  kk\nframe\n  kk\n  kk\n", 9},
      {"scale out of range", "sprite s_bad\nscale 99\nframe\n  k\n", 5},
      {"scale not a number", "sprite s_bad\nscale two\nframe\n  k\n", 5},
      {"bad origin", "sprite s_bad\norigin left\nframe\n  k\n", 5},
      {"grid row before any frame", "sprite s_bad\n  kk\nframe\n  kk\n", 5},
      {"unknown line", "sprite s_bad\nflip x\nframe\n  k\n", 5},
      {"no frame at all", "sprite s_bad\norigin center\n", 4},
      {"empty frame", "sprite s_bad\nframe\nframe\n  k\n", 4},
      {"bad name", "sprite s bad\nframe\n  k\n", 4},
      {"bad override", "sprite s_bad\ncolour . #ffffff\nframe\n  k\n", 5},
      {"unindented row taken for a directive", "sprite s_bad\nframe\nkk\n", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<AssetMessage> messages;
    // Each broken text must end with a newline, or the s_after header would be joined to its last
    // row.
    std::string text = std::string("sprite s_before\nframe\n  kw\n") + c.broken + "sprite s_after\nframe\n  wk\n";
    std::vector<Sprite> sprites = parse(text, messages);
    // One fault gives one message. After a bad name, for example, the frame and row that follow
    // must not be reported again as lines without a sprite.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].file, "test.txt");
    EXPECT_EQ(messages[0].line, c.line) << messages[0].text();
    // The faulty sprite is dropped whole rather than returned with the frames read so far.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name(), "s_before");
    EXPECT_EQ(sprites[1].name(), "s_after");
  }
}

TEST(AssetsSprites, DamagedTextNeverCrashes) {
  // Odd bytes, huge numbers, missing everything: reported, never thrown.
  const char* texts[] = {
      "", "\n\n\n", "frame\n  kk\n", "  kk\n", "sprite\n", "sprite s_x\nscale 100000000000\nframe\n  k\n",
      "sprite s_x\norigin 1e999 0\nframe\n  k\n", "sprite s_x\nframe\n  \xff\xfe\n",
      "sprite s_x\r\nframe\r\n  kk\r\n  kk\r\n",
  };
  for (const char* t : texts) {
    std::vector<AssetMessage> messages;
    std::vector<Sprite> sprites = parse(t, messages);
    // No particular result is required of these texts, only that any sprite returned has at least
    // one frame.
    for (const Sprite& s : sprites) EXPECT_GT(s.frame_count(), 0);
  }
  std::vector<AssetMessage> messages;
  // The carriage return must not be read as a grid cell, since it is no palette key and would get
  // the sprite refused.
  EXPECT_EQ(parse("sprite s_x\r\nframe\r\n  kk\r\n  kk\r\n", messages).size(), 1u) << "CRLF lines";

  // Within every per-side limit, but far too many pixels in all: refused, not allocated.
  std::string rows;
  // 64 cells at scale 16 make 1024 pixels a side, about a million per frame. The 17 frames
  // together come to 17,825,792 pixels, so the total has to be checked as well as each side.
  for (int y = 0; y < 64; ++y) rows += "  " + std::string(64, 'k') + "\n";
  std::string huge = "sprite s_huge\nscale 16\n";
  for (int f = 0; f < 17; ++f) huge += "frame\n" + rows;
  messages.clear();
  EXPECT_TRUE(parse(huge, messages).empty());
  EXPECT_EQ(messages.size(), 1u);
}

TEST(AssetsSprites, PaletteReportsBadLinesAndKeepsTheRest) {
  std::vector<AssetMessage> messages;
  Palette p = parse_palette(
      "# comment\n"
      "a #102030 first\n"
      "b #1020 short\n"
      "c #10203040 with_alpha\n"
      ". #ffffff transparent_again\n"
      "a #ffffff twice\n"
      "dd #ffffff long_key\n",
      "palette.txt", messages);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].line, 3);
  EXPECT_EQ(messages[1].line, 5);
  EXPECT_EQ(messages[2].line, 6);
  EXPECT_EQ(messages[3].line, 7);
  ASSERT_NE(p.find('a'), nullptr);
  // The first definition of a key wins, so the later white is ignored. Six digits give full alpha,
  // while eight digits take alpha from the last pair, 0x40 for c.
  EXPECT_TRUE(same(*p.find('a'), Rgba{0x10, 0x20, 0x30, 255}));
  ASSERT_NE(p.find('c'), nullptr);
  EXPECT_EQ(p.find('c')->a, 0x40);
  EXPECT_EQ(p.find('b'), nullptr);
  EXPECT_EQ(p.find('.')->a, 0);
}

TEST(AssetsSprites, LoaderReadsFilesInOrderAndReportsEachFault) {
  TempDir dir;
  std::string sprites = dir.path() + "/sprites";
  // The folder has to exist before the files are written into it.
  ASSERT_EQ(system(("mkdir -p '" + sprites + "'").c_str()), 0);
  write_all(sprites + "/palette.txt", "k #000000 black\nw #ffffff white\n");
  write_all(sprites + "/a.txt", "sprite s_one\nframe\n  kw\nsprite s_broken\nframe\n  kz\nsprite s_two\nframe\n  ww\n");
  write_all(sprites + "/b.txt", "sprite s_one\norigin center\nframe\n  kk\n");
  // The content is a valid sprite, so s_ignored can be absent from the bank only because the
  // loader passes over this file.
  write_all(sprites + "/notes.md", "sprite s_ignored\nframe\n  k\n");

  SpriteBank bank;
  SpriteLoadReport report = load_sprites(dir.path(), bank);
  // The broken grid and the second s_one; the generators' parts are missing here too.
  ASSERT_GE(report.messages.size(), 2u);
  EXPECT_EQ(report.messages[0].file, sprites + "/a.txt");
  // Line numbers restart in each file: the z, which this palette does not define, is on the sixth
  // line of a.txt.
  EXPECT_EQ(report.messages[0].line, 6);
  EXPECT_EQ(report.messages[1].file, sprites + "/b.txt");
  EXPECT_NE(report.messages[1].reason.find("s_one"), std::string::npos);
  // b.txt comes after a.txt, so its s_one is the one kept, under the first one's id.
  const Sprite* one = bank.find("s_one");
  ASSERT_NE(one, nullptr);
  // The kept row kk is 2 wide with a centred origin, which gives 1. Unlike a repeated palette key,
  // a repeated sprite name keeps the later definition.
  EXPECT_DOUBLE_EQ(one->origin_x(), 1);
  EXPECT_EQ(one->id, 0);
  EXPECT_NE(bank.find("s_two"), nullptr);
  EXPECT_EQ(bank.find("s_broken"), nullptr);
  EXPECT_EQ(bank.find("s_ignored"), nullptr);
  // The boot picture is still made, without its missing parts, and says so.
  EXPECT_NE(bank.find("s_begin"), nullptr);
  // All messages are searched, because the place of the generators' messages in the list is not
  // fixed here.
  bool told = false;
  for (const AssetMessage& m : report.messages) told |= m.reason.find("s_begin_title") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST(AssetsSprites, MissingFolderOrPaletteIsReportedNotFatal) {
  TempDir dir;
  SpriteBank bank;
  SpriteLoadReport report = load_sprites(dir.path() + "/nowhere", bank);
  // The palette is reported before the folder, and the count is checked first so that both indexes
  // below are valid.
  ASSERT_GE(report.messages.size(), 2u);
  EXPECT_NE(report.messages[0].reason.find("palette"), std::string::npos);
  EXPECT_NE(report.messages[1].reason.find("folder"), std::string::npos);
}

TEST(AssetsSprites, SheetShowsEverySpriteWithItsLabel) {
  SpriteBank bank;
  load_sprites(kSourceAssets, bank);
  std::vector<AssetMessage> messages;
  // A 1 by 1 sprite guarantees one picture small enough to be enlarged. It is added before the
  // layout and the sheet are made, as both must describe the same bank.
  bank.add(parse_sprite_source("sprite s_tiny\nframe\n  w\n", "t", test_palette(), messages)[0]);
  SheetLayout layout = layout_sprite_sheet(bank);
  Image sheet = make_sprite_sheet(bank);
  // For review by eye: ZV_SHEET_PNG=/tmp/sheet.png zorvane_tests --gtest_filter='*Sheet*'
  if (const char* keep = std::getenv("ZV_SHEET_PNG")) {
    // Saved ahead of the checks below, so the picture is available even when one of them fails.
    EXPECT_TRUE(save_png(keep, sheet));
  }
  ASSERT_EQ(sheet.width, layout.width);
  ASSERT_EQ(sheet.height, layout.height);
  ASSERT_EQ(static_cast<int>(layout.entries.size()), bank.size());
  auto inside = [&](const SheetRect& r) {
    // Right and bottom edges are exclusive, so a rectangle may end exactly at the sheet's width or
    // height.
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet.width && r.y + r.h <= sheet.height;
  };
  auto overlap = [](const SheetRect& a, const SheetRect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: one covering x 0
    // to 10 and one starting at x 10 pass.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<SheetRect> taken;
  for (const SheetEntry& e : layout.entries) {
    const Sprite& s = *bank.get(e.sprite_id);
    SCOPED_TRACE(s.name());
    // rfind with position 0 returns 0 only if the label begins with the sprite's name; more text
    // may follow it.
    EXPECT_EQ(e.label.rfind(s.name(), 0), 0u);
    EXPECT_TRUE(inside(e.label_box));
    EXPECT_EQ(e.label_box.w, text_width(e.label, 2));
    // The label is drawn: its box holds light text pixels.
    int lit = 0;
    for (int y = e.label_box.y; y < e.label_box.y + e.label_box.h; ++y)
      for (int x = e.label_box.x; x < e.label_box.x + e.label_box.w; ++x) lit += sheet.at(x, y).r > 200;
    // At least four lit pixels per character of the name, on average, are needed: s_tiny has 6
    // characters and must show more than 24.
    EXPECT_GT(lit, static_cast<int>(s.name().size()) * 4);
    ASSERT_EQ(static_cast<int>(e.frames.size()), s.frame_count());
    for (const SheetRect& f : e.frames) {
      EXPECT_TRUE(inside(f));
      EXPECT_EQ(f.w, s.width() * e.zoom);
    }
    // Each rectangle is compared with all earlier ones before it joins taken. Adding it first
    // would make it overlap itself.
    for (const SheetRect& r : taken) EXPECT_FALSE(overlap(r, e.label_box));
    taken.push_back(e.label_box);
    for (const SheetRect& f : e.frames) {
      for (const SheetRect& r : taken) EXPECT_FALSE(overlap(r, f));
      taken.push_back(f);
    }
  }
  // Small pictures are enlarged, big ones are not.
  const SheetEntry& tiny = layout.entries[static_cast<size_t>(bank.id_of("s_tiny"))];
  EXPECT_EQ(tiny.zoom, 4);
  // At zoom 4 the single pixel covers a 4 by 4 block, and offset 3, 3 is its far corner, which
  // shows that the block is filled to the end.
  EXPECT_TRUE(same(sheet.at(tiny.frames[0].x + 3, tiny.frames[0].y + 3), Rgba{255, 255, 255, 255}));
  EXPECT_EQ(layout.entries[static_cast<size_t>(bank.id_of("s_begin"))].zoom, 1);
}

TEST(AssetsSprites, FontCoversPrintableAscii) {
  std::set<std::vector<uint8_t>> shapes;
  // The loop ends when c reaches 127, which still fits a signed char, so the counter does not
  // overflow.
  for (char c = ' '; c <= '~'; ++c) {
    const uint8_t* rows = glyph_rows(c);
    // Copying the rows lets the set compare glyphs by content instead of by address.
    std::vector<uint8_t> shape(rows, rows + kGlyphHeight);
    // Only the low five bits may be set, as a glyph is five columns wide.
    for (uint8_t r : shape) EXPECT_EQ(r & ~0x1f, 0) << c;
    // A glyph left blank by mistake would also be caught, since it would equal the space.
    EXPECT_TRUE(shapes.insert(shape).second) << "'" << c << "' looks like another glyph";
  }
  // Two glyphs of 5 columns and one column between them make 11; no gap is added after the last
  // glyph.
  EXPECT_EQ(text_width("AB"), 11);
  Image img(20, 10);
  draw_text(img, "\x01", 0, 0, {255, 255, 255, 255});  // shown as '?', clipped, no crash
  // The text starts left of the image and, at 47 columns, runs past its right edge at 20, so both
  // sides must be clipped. Nothing is compared afterwards; the test passes by finishing.
  draw_text(img, "WWWWWWWW", -3, 5, {255, 255, 255, 255});
}

}  // namespace
}  // namespace zv
