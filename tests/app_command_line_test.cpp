// The command line and the scripted touches of headless runs.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/options.h"

using namespace zv;

// One command line sets many options together, then each faulty one must be refused with a
// non-empty message.
TEST(Options, EveryOptionParsesAndMistakesAreExplained) {
  Options o;
  std::string err;
  ASSERT_TRUE(parse_options({"--headless", "--frames", "82", "--seed", "5", "--data-dir", "/tmp/d", "--lang",
                             "zh_TW", "--now", "2026-12-23 12:00:00", "--display", "768x1024", "--input", "in.txt",
                             "--screenshot", "10:a.png", "--screenshot", "20:b.png", "--start", "home",
                             "--dump-state", "s.ini", "--bench", "--autoplay", "--dev"},
                            o, err))
      << err;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 82);
  EXPECT_EQ(o.seed, 5u);
  EXPECT_EQ(o.lang, "zh_TW");
  EXPECT_EQ(o.display_w, 768);
  EXPECT_EQ(o.display_h, 1024);
  // Stops the test here if the count is wrong, since the next checks index the second entry.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].frame, 20);
  EXPECT_EQ(o.screenshots[1].file, "b.png");
  EXPECT_TRUE(o.bench && o.autoplay && o.dev);

  // The last two ask for a screenshot at a frame the run does not reach: with 10 frames, counted
  // from 0, the last is 9.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--display", "768"}, {"--display", "0x5"},
      {"--screenshot", "a.png"}, {"--screenshot", "5:"}, {"--bogus"}, {"--seed", "1.5"},
      {"--now", ""}, {"--data-dir", ""}, {"--input", ""}, {"--display", "4097x100"},
      {"--screenshot", "10:a.png", "--frames", "10"}, {"--frames", "0", "--screenshot", "0:a.png"}};
  for (const auto& args : bad) {
    // Fresh objects for each case, so an earlier message cannot satisfy the check for this one.
    Options x;
    std::string e;
    EXPECT_FALSE(parse_options(args, x, e)) << args[0];
    EXPECT_FALSE(e.empty());
  }
}

TEST(InputScript, ParsesTouchesByFrameAndReportsBadLines) {
  InputScript s;
  s.parse("# a comment\n"
          "5 down 0 100 200\n"
          "3 down 1 10 20\n"
          "\n"
          "5 move 0 110 210\n"
          "6 up 0 110 210\n"
          "7 jump 0 1 1\n"
          "8 down 9 1 1\n"
          "9 down 0 1\n");
  // Four lines are valid and come out sorted by frame, so frame 3 is first though written second.
  // The unknown action, finger 9 and the missing coordinate make the three problems; the comment
  // and the blank line count as neither.
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].frame, 3);
  EXPECT_EQ(s.problems.size(), 3u);

  InputTracker t;
  // Both events of frame 5 land in one input frame: the touch counts as pressed and reports the
  // moved position, 110.
  s.apply(5, t);
  InputFrame f = t.next_frame();
  EXPECT_TRUE(f.touch(0).pressed);
  EXPECT_TRUE(f.touch(0).held);
  EXPECT_EQ(f.touch(0).x, 110);
  EXPECT_FALSE(f.touch(1).held) << "frame 3's touch was never applied";
  s.apply(6, t);
  f = t.next_frame();
  EXPECT_TRUE(f.touch(0).released);
  EXPECT_FALSE(f.touch(0).held);
}
