// Floating messages: their life, fade and rise, and where creators put them.
#include <gtest/gtest.h>

#include "core/floating_words.h"
#include "game_fixture.h"

using namespace zv;

// Follows floating messages through the recorded draw calls, from creation until the world removes
// them. A message is set up through its public fields after create() and before the next frame,
// which is when they take effect. The placement and font helpers are called directly, since they
// need no running world.
TEST(FloatingWords, DefaultMessageLives45FramesOpaqueFor31AndRises88) {
  GameFixture f;
  auto* m = f.world->create<trg_words>(426, 500);
  m->word = "HELLO";
  // The message removes itself during the loop, so it is looked up by id afterwards; the pointer
  // must not be used by then.
  InstanceId id = m->id();
  std::vector<double> alphas, ys;
  for (int i = 0; i < 46; ++i) {
    // One frame more than the life is run, to show that nothing is drawn on the 46th. A message is
    // drawn twice per frame, as shadow and text, and the white filter keeps one sample per frame.
    f.frames(1);
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name == "HELLO" && c.color == kWhite) {
        alphas.push_back(c.alpha);
        ys.push_back(c.y);
      }
  }
  ASSERT_EQ(alphas.size(), 45u);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(alphas[static_cast<size_t>(i)], 1) << i;
  EXPECT_LT(alphas[31], 1);
  // The fade covers the 14 draws from index 31 to 44. In even steps of 1/15 that is 14/15 down to
  // 1/15, so the last visible frame is faint but not yet zero.
  EXPECT_NEAR(alphas[44], 1.0 / 15, 1e-12);
  // Smaller y is higher up: 88 units over 44 steps is 2 per frame on average.
  EXPECT_NEAR(ys[0] - ys[44], 88, 1e-9);
  EXPECT_EQ(f.world->find<trg_words>(id), nullptr);
}

TEST(FloatingWords, ZeroLifeIsNeverSeenAndLitMessagesUseTheirColours) {
  GameFixture f;
  auto* m = f.world->create<trg_words_lit>(426, 500);
  m->word = "gone";
  m->ttt = 0;
  InstanceId gone = m->id();
  auto* lit = f.world->create<trg_words_lit>(426, 300);
  lit->word = "lit";
  lit->ccc1 = Color{255, 0, 0};
  lit->ccc2 = Color{111, 4, 2};
  f.frames(1);
  EXPECT_EQ(f.world->find<trg_words_lit>(gone), nullptr);
  int seen = 0;
  for (const auto& c : f.draw.calls) {
    EXPECT_NE(c.name, "gone");
    if (c.name == "lit") {
      ++seen;
      // Either colour is accepted, so the test does not depend on which one this frame shows.
      EXPECT_TRUE(c.color == (Color{255, 0, 0}) || c.color == (Color{111, 4, 2}));
    }
  }
  EXPECT_EQ(seen, 2) << "shadow and text";
}

TEST(FloatingWords, MessagesStayInsideThePlayfield) {
  GameState gs;
  struct Case {
    double x, y;
    const char* text;
    double want_x, want_y;
  } cases[] = {
      {110, 400, "ABCD", 106 + 50, 400},  // 4 characters: 50 either side
      {740, 400, "ABCD", 746 - 50, 400},
      {426, 0, "ABCD", 426, 35},
      {426, -40, "ABCD", 426, 35},
      {300, 10, "ABCD", 300, 10},
      {110, 400, "你好", 106 + 25, 400},  // characters, not bytes
  };
  for (const Case& c : cases) {
    // The helper changes x and y in place, so it gets copies and the case keeps its values for the
    // failure text. "ABCD" reaches 50 units to each side: at x 110 it would start at 60, left of
    // the edge at 106, so it moves to 156. Heights of 0 and -40 become 35, while 10 is left as it
    // is.
    double x = c.x, y = c.y;
    place_inside_playfield(gs, c.text, x, y);
    EXPECT_EQ(x, c.want_x) << c.text << " at " << c.x;
    EXPECT_EQ(y, c.want_y) << c.text << " at " << c.y;
  }
}

TEST(FloatingWords, TutorialMessagesUseTheLanguagesOwnFont) {
  struct Case {
    const char* file;
    FontId font;
  } cases[] = {{"cn.ini", ft_cn}, {"jp.ini", ft_jp}, {"kr.ini", ft_kr}, {"de.ini", ft_euro},
               {"ru.ini", ft_euro}, {"en.ini", ft_en}, {"cn_t.ini", ft_cn_t}};
  // The second argument is the font to fall back on. English and traditional Chinese get back the
  // font passed in; the other files must override it.
  for (const Case& c : cases)
    EXPECT_EQ(tutorial_font(c.file, c.file == std::string("cn_t.ini") ? ft_cn_t : ft_en), c.font) << c.file;
}
