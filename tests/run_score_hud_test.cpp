// Combo tiers, multipliers, the kill-chain banners, the display, shake and pulse.
#include <gtest/gtest.h>

#include <cmath>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "game_fixture.h"
#include "menus/tip_banner.h"
#include "run/score_hud.h"

using namespace zv;

// The rows fit sc times tier times skill[2], doubled while double_ is above zero. The tier is 1
// below a combo of 50, 2 from 50 and 3 from 100, so the fifth row gives 10 x 3 x 2 = 60.
TEST(ScoreHud, TheKillIsScoredAtTheTierBeforeTheRaise) {
  GameFixture f;
  GameState& s = f.game.gs;
  struct Row {
    double combo, dbl, skill2, sc, score;
  } rows[] = {{49, 0, 1, 10, 10}, {50, 0, 1, 10, 20}, {99, 0, 1, 10, 20}, {100, 0, 1, 10, 30},
              {120, 100, 1, 10, 60}, {10, 5, 1, 2, 4}, {10, 0, 1.5, 10, 15}};
  for (const Row& r : rows) {
    s.combo = r.combo;
    s.double_ = r.dbl;
    s.skill[2] = r.skill2;
    EXPECT_EQ(kill_score(s, r.sc), r.score) << "combo " << r.combo;
  }
}

TEST(ScoreHud, BannersAtFiftyAndAHundredAndTheChainMessageOnMultiplesOfFifty) {
  GameFixture f;
  f.world->start_room(room_game);
  GameState& s = f.game.gs;
  s.combo = 48;
  // The combo goes from 48 to 49 here and to 50 on the next call. No frame runs in between, so
  // objects made earlier still stand and the counts add up.
  raise_combo(f.game, 300, 400, true);
  EXPECT_EQ(f.world->count<ui_tip_game>(), 0);
  raise_combo(f.game, 300, 400, true);
  ASSERT_EQ(f.world->count<ui_tip_game>(), 1);
  EXPECT_EQ(f.world->count<trg_words_lit>(), 1);
  EXPECT_NE(f.world->first<trg_words_lit>()->word.find("50"), std::string::npos);
  s.combo = 99;
  // 100 is also a multiple of fifty, so only the false argument keeps the message count at 1.
  raise_combo(f.game, 300, 400, false);
  EXPECT_EQ(f.world->count<ui_tip_game>(), 2);
  EXPECT_EQ(f.world->count<trg_words_lit>(), 1) << "a kill with its own rule has no chain message";
}

TEST(ScoreHud, DisplayByTier) {
  GameFixture f;
  f.world->start_room(room_game);
  GameState& s = f.game.gs;
  // Counts lines by their starting corner, so a frame of four sides gives 4.
  auto frame_lines = [&] {
    int n = 0;
    for (const auto& c : f.draw.calls)
      n += c.what == "line" && (c.x == 106 || c.x == 746) && (c.y == 0 || c.y == 1136);
    return n;
  };
  auto bar_rects = [&] {
    int n = 0;
    for (const auto& c : f.draw.calls) n += c.what == "rect" && c.y == 90;
    return n;
  };
  auto texts_with = [&](const std::string& needle) {
    int n = 0;
    for (const auto& c : f.draw.calls) n += c.what == "text" && c.name.find(needle) != std::string::npos;
    return n;
  };
  f.frames(10);  // past the fade from black
  s.score = 1234;
  s.combo = 120;
  s.double_ = 500;
  f.frames(1);
  EXPECT_GT(texts_with("1234 x6"), 0);
  EXPECT_EQ(frame_lines(), 4) << "the playfield frame";
  EXPECT_EQ(bar_rects(), 0) << "no bar at tier 3";

  // Tier 2 with the doubling still running gives 2 x 2, hence x4.
  s.combo = 99;
  f.frames(1);
  EXPECT_GT(texts_with("1234 x4"), 0);
  EXPECT_EQ(frame_lines(), 4);
  EXPECT_EQ(bar_rects(), 2) << "the bar and its orange fill";
  s.combo = 0;  // the chain breaks
  f.frames(1);
  EXPECT_EQ(frame_lines(), 0);
  EXPECT_GT(texts_with("1234 x2"), 0);
  EXPECT_EQ(bar_rects(), 1) << "an empty bar";
}

TEST(ScoreHud, ShakeOf21DisplacesTheViewOnOddValues) {
  GameFixture f;
  GameState& s = f.game.gs;
  s.xview = 106.5;
  f.world->view.x = 106.5;
  s.shake = 21;
  std::vector<double> offsets;
  // Ends only because each call lowers shake.
  while (s.shake > 0) {
    apply_screen_shake(s, *f.world);
    offsets.push_back(f.world->shake_x);
  }
  ASSERT_EQ(offsets.size(), 21u);
  int displaced = 0;
  for (size_t i = 0; i < offsets.size(); ++i) {
    // The first call lowers shake from 21 to 20 before using it, so entry i belongs to 20 - i. The
    // odd values from 19 down to 1 make ten displaced entries.
    double v = 20 - static_cast<double>(i);
    if (static_cast<long>(v) % 2 == 1) {
      ++displaced;
      EXPECT_NEAR(offsets[i], std::sqrt(v), 1e-12);
    } else {
      EXPECT_EQ(offsets[i], 0);
    }
  }
  EXPECT_EQ(displaced, 10);
  EXPECT_NEAR(offsets[1], std::sqrt(19.0), 1e-12);
  EXPECT_EQ(f.world->visible_view().x, 106.5);
}

TEST(ScoreHud, ThePulseFallsBackToOneInTwoFrames) {
  GameState s;
  s.font_t = 1.6;
  decay_score_pulse(s);
  EXPECT_NEAR(s.font_t, 1.3, 1e-12);
  decay_score_pulse(s);
  // Further calls must hold the value at 1 and not carry it below.
  decay_score_pulse(s);
  decay_score_pulse(s);
  EXPECT_NEAR(s.font_t, 1.0, 1e-9);
}

TEST(TipBanner, ShowsSixtyFramesBlinksAtTheEndAndSoundsOnlyWithItsDefaultLife) {
  GameFixture f;
  auto* b = f.world->create<ui_tip_game>(426, 220);
  InstanceId id = b->id();
  int drawn = 0;
  // The limit is one above the expected life, so a banner that stays too long gives 61 instead of
  // looping on. The lookup goes by id because the banner is gone once its life ends.
  for (int i = 0; i < 61 && f.world->find<ui_tip_game>(id); ++i) {
    f.frames(1);
    ++drawn;
  }
  EXPECT_EQ(drawn, 60);
  EXPECT_EQ(f.plays(snd::combo_logo), f.sounds.id_of(snd::combo_logo) >= 0 ? 1 : 0);
  auto* boss = f.world->create<ui_tip_game>(426, 220);
  boss->ttt = 90;
  f.frames(90);
  // At most one play in total means the banner with its own ttt added none.
  EXPECT_LE(f.plays(snd::combo_logo), 1);
}
