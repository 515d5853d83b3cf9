// The boss encounter: the boss cycle, the intro's logos and music, the fight's timing
// and power-ups, and the rating, rewards, record and posts once the boss is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "bosses/boss_base.h"
#include "bosses/boss_clear_panel.h"
#include "bosses/boss_encounter.h"
#include "core/music_controller.h"
#include "core/rooms.h"
#include "core/save_file.h"
#include "effects/space_background.h"
#include "engine/named_type.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// A boss that only stands there, so the fight lasts exactly as long as a test wants.
struct boss_stand_in : boss_mother {
  ZV_OBJECT(boss_stand_in, boss_mother)
  void step() override {}
  // Nothing drawn by the boss itself, which matters where a test counts the rectangles of a frame.
  void draw() override {}
  void destroyed() override {}
};

// Keeps what would be posted, in order, so a test can check both the id and the value.
struct RecordingGameServices : UnavailableGameServices {
  std::vector<std::pair<std::string, double>> scores, achievements;
  void post_score(const std::string& id, double v) override { scores.emplace_back(id, v); }
  void post_achievement(const std::string& id, double p) override { achievements.emplace_back(id, p); }
};

struct EncounterTest : ::testing::Test {
  GameFixture f;
  RecordingGameServices* games = nullptr;
  std::vector<std::pair<std::string, double>> spawned;  // type and x of releases by name

  void SetUp() override {
    TypeRegistry::get().install_entries({type_entry<boss_stand_in>()});
    auto rec = std::make_unique<RecordingGameServices>();
    // The raw pointer is taken before ownership moves to the services. It stays valid as long as
    // they keep this object, so nothing may replace it during a test.
    games = rec.get();
    f.services.games = std::move(rec);
    f.game.on_spawn = [this](const std::string& type, double x, double) { spawned.emplace_back(type, x); };
    // Ids are set for boss 1 alone, the boss whose defeat these tests play through.
    f.game.gs.leaderboard_boss[1] = "board.boss1";
    f.game.gs.achievement_boss[1] = "ach.boss1";
    SoundSamples smp;
    smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
    for (const char* n : {snd::boss_intro, snd::confirm}) f.sounds.add(n, smp);
    f.sounds.load_into(f.audio);
    // Small stand-ins for the grade pictures, so a wrong grade shows as a wrong picture.
    for (const char* n : {"s_ui_rating", "s_ui_rating1", "s_ui_rating2", "s_ui_rating3"}) {
      Sprite pic(n, 2, 2, 1, 1);
      // Four pixels fill the 2 by 2 picture; the origin at (1, 1) is its centre.
      pic.add_frame(std::vector<Rgba>(4, Rgba{255, 255, 255, 255}));
      f.world->sprites().add(pic);
    }
  }

  // An encounter with boss 1 whose intro is over and whose boss stands in place.
  trg_boss* fight_boss_one() {
    // Must be set before the encounter is made, because its creation moves the cycle on: 0 becomes
    // boss 1.
    f.game.gs.boss = 0;
    auto* e = f.world->create<trg_boss>(0, 0);
    destroy_all(*f.world, NamedType("boss_mother"));
    e->start = 0;
    // In frames, at 30 a second: 20 seconds to earn the best grade.
    e->t_bonus = 600;
    // The bar's loss per frame, 0.25. Over the 600 bonus frames it gives up 150 of its 300 units.
    e->t_max = 150.0 / 600;
    // A boss has to be present while the encounter runs, since its absence is what ends the fight.
    f.world->create<boss_stand_in>(426, 200);
    return e;
  }
  // Ends the fight after `frames` frames of it and runs the 30 frames to the rating.
  ui_rating* finish(trg_boss* e, double frames) {
    // Sets the clock directly instead of playing the fight, so 599 or 1300 frames cost nothing to
    // test.
    e->boss_t = frames;
    destroy_all(*f.world, NamedType("boss_stand_in"));
    f.frames(30);
    // Null when no panel has appeared, so callers check it before reading the result.
    return f.world->first<ui_rating>();
  }
  // The list is not emptied during a test, so this is the total since the start and not the number
  // from the latest frames.
  int count(const char* type) const {
    int n = 0;
    for (const auto& s : spawned) n += s.first == type;
    return n;
  }
};

// Keeps the right end of every rectangle too: the time bar's length is read from it.
struct SpanDraw : RecordingDraw {
  // Holds one entry per rectangle, not per draw call: entry 0 belongs to the first rectangle even
  // when sprites or text were drawn before it.
  std::vector<double> right;
  void begin_frame(const ViewRect& v, Color c) override {
    RecordingDraw::begin_frame(v, c);
    // Cleared together with the base class's calls, or the two would stop matching after the first
    // frame.
    right.clear();
  }
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline, bool additive) override {
    RecordingDraw::rect(x1, y1, x2, y2, c, a, outline, additive);
    right.push_back(x2);
  }
};

}  // namespace

// Anything outside the cycle starts it again at 1, from -3 and 12 to NaN, which would slip through
// a plain range check because its comparisons are false.
TEST(BossCycle, FollowsOneToEightAndStartsAgain) {
  struct {
    double before;
    int after;
  } const cases[] = {{0, 1}, {1, 2}, {7, 8}, {8, 1}, {-3, 1}, {12, 1}, {std::nan(""), 1}};
  for (const auto& c : cases) EXPECT_EQ(next_boss(c.before), c.after) << c.before;
}

// The limits are 1, 1.5 and 2 times the bonus time, here 600, 900 and 1200, and reaching a limit
// already costs the star. The score is 500 plus the bonus: 500 * 1.5 = 750 for three stars, and
// the bare 500 for none.
TEST(BossRatingTable, ByFightTimeAgainstTheBonusTime) {
  struct {
    double t;
    int stars;
    const char* bonus;
    double score;
    const char* picture;  // null: the panel keeps its own
  } const cases[] = {{599.99, 3, "x 50%", 750, "s_ui_rating3"}, {600, 2, "x 20%", 600, "s_ui_rating2"},
                     {899.5, 2, "x 20%", 600, "s_ui_rating2"},  {900, 1, "x 10%", 550, "s_ui_rating1"},
                     {1199.9, 1, "x 10%", 550, "s_ui_rating1"}, {1200, 0, "", 500, nullptr}};
  for (const auto& c : cases) {
    const BossRating r = rate_boss_fight(c.t, 600);
    EXPECT_EQ(r.stars, c.stars) << c.t;
    EXPECT_STREQ(r.bonus, c.bonus) << c.t;
    EXPECT_EQ(r.score, c.score) << c.t;
    // A std::string may not be built from a null pointer, so a null picture is compared as an
    // empty name on both sides.
    EXPECT_EQ(r.picture ? std::string(r.picture) : "", c.picture ? std::string(c.picture) : "") << c.t;
  }
}

TEST_F(EncounterTest, IntroShowsTheLogosThenReleasesTheBoss) {
  f.game.gs.sound = 1;
  f.game.gs.boss = 8;
  // A running combo, so that the 0 expected after creation shows a reset.
  f.game.gs.combo = 40;
  auto* e = f.world->create<trg_boss>(0, 0);
  EXPECT_EQ(f.game.gs.boss, 1);  // boss 8 is followed by boss 1
  EXPECT_EQ(f.game.gs.combo, 0);
  const trg_bgm* music = f.world->first<trg_bgm>();
  ASSERT_NE(music, nullptr);
  // The fight asks for mode 2; the aftermath test expects mode 1 once the run goes on.
  EXPECT_EQ(music->mode, 2);
  EXPECT_EQ(music->ttt, 110);

  // Split as 29 and 1 to pin the exact frame: both logos and the intro sound come on the 30th, and
  // by the same method the boss comes on the 150th.
  f.frames(29);
  EXPECT_EQ(count("ui_tip_game"), 0);
  f.frames(1);
  EXPECT_EQ(count("ui_tip_game"), 2);
  EXPECT_EQ(f.plays(snd::boss_intro), 1);
  f.frames(119);
  EXPECT_EQ(count("boss_1"), 0);
  f.frames(1);
  EXPECT_EQ(count("boss_1"), 1);
  EXPECT_EQ(e->t_bonus, 600);
}

TEST_F(EncounterTest, NoMusicWhileTheSoundIsOff) {
  f.game.gs.sound = 0;
  f.world->create<trg_boss>(0, 0);
  EXPECT_EQ(f.world->first<trg_bgm>(), nullptr);
}

// The first triplet falls on frame 190 and the next one 600 frames later, on 790. The frame before
// each is checked as well, so a release one frame early fails.
TEST_F(EncounterTest, FightCountsFramesAndDropsWeaponTriplets) {
  trg_boss* e = fight_boss_one();
  f.frames(189);
  EXPECT_EQ(e->boss_t, 189);
  EXPECT_EQ(count("buff_pl"), 0);
  f.frames(1);
  ASSERT_EQ(count("buff_pl"), 3);
  std::vector<double> xs;
  for (const auto& s : spawned)
    if (s.first == "buff_pl") xs.push_back(s.second);
  // Three columns, 200 apart around the middle at 426.
  EXPECT_EQ(xs, (std::vector<double>{226, 426, 626}));
  f.frames(599);
  EXPECT_EQ(count("buff_pl"), 3);
  f.frames(1);
  EXPECT_EQ(count("buff_pl"), 6);
}

TEST_F(EncounterTest, FastDefeatRatesThreeStarsWinsThePlaneAndSetsTheRecord) {
  GameState& s = f.game.gs;
  // An unbeaten boss holds a huge time, so any finished fight counts as a record.
  ASSERT_GT(s.boss_best[1], 1e12);  // never defeated
  trg_boss* e = fight_boss_one();
  f.frames(3);
  ui_rating* panel = finish(e, 599);
  ASSERT_NE(panel, nullptr);
  // The time may pick up part of a frame before it is rated, so a range is checked. It has to stay
  // under 600 to keep the third star.
  EXPECT_GE(panel->time, 599);
  EXPECT_LT(panel->time, 600);
  EXPECT_EQ(panel->sprite, f.world->sprites().id_of("s_ui_rating3"));
  EXPECT_EQ(panel->bonus, "x 50%");
  EXPECT_EQ(panel->unlock, 1);
  EXPECT_EQ(s.score, 750);
  EXPECT_EQ(s.new_avt, 1);
  EXPECT_EQ(s.avt_lock[17], 1);
  EXPECT_EQ(s.boss_best[1], panel->time);
  // The panel already shows the new record, not the one it replaced.
  EXPECT_EQ(panel->best, panel->time);
  EXPECT_EQ(s.font_t, 1.6);

  // Loaded into a fresh state, so these values can only have come through the file.
  GameState reread;
  SaveFile(f.save_path()).load(reread);
  EXPECT_EQ(reread.avt_lock[17], 1);
  EXPECT_DOUBLE_EQ(reread.boss_best[1], panel->time);

  ASSERT_EQ(games->scores.size(), 1u);
  EXPECT_EQ(games->scores[0].first, "board.boss1");
  // The posted value is hundredths of a second cut down to whole tenths: 599 frames give
  // floor(199.67) = 199, so 1990, for a time of 19.97 seconds.
  EXPECT_EQ(games->scores[0].second, 10 * std::floor(panel->time / 3));
  ASSERT_EQ(games->achievements.size(), 1u);
  EXPECT_EQ(games->achievements[0], std::make_pair(std::string("ach.boss1"), 100.0));
}

TEST_F(EncounterTest, ThreeStarsWithThePlaneOwnedRewriteTheKeyOnly) {
  GameState& s = f.game.gs;
  s.avt_lock[17] = 1;
  s.boss_best[1] = 100;  // a record no fight of 599 frames beats
  ui_rating* panel = finish(fight_boss_one(), 599);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(s.score, 750);
  EXPECT_EQ(s.new_avt, 0);
  EXPECT_EQ(panel->unlock, 0);
  // 599 is slower than 100, so the old record stays and the panel shows it as the best.
  EXPECT_EQ(s.boss_best[1], 100);
  EXPECT_EQ(panel->best, 100);
  GameState reread;
  SaveFile(f.save_path()).load(reread);
  // The test set this flag in memory only, so reading 1 back shows that the defeat wrote it to the
  // file although the plane was already owned.
  EXPECT_EQ(reread.avt_lock[17], 1);
}

// 1300 is past twice the bonus time of 600, so there is no grade: the panel keeps its own picture,
// the score is the bare 500 and the plane stays locked.
TEST_F(EncounterTest, SlowDefeatShowsTheBarePanelAndNoPlane) {
  ui_rating* panel = finish(fight_boss_one(), 1300);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->sprite, f.world->sprites().id_of("s_ui_rating"));
  EXPECT_EQ(panel->bonus, "");
  EXPECT_EQ(f.game.gs.score, 500);
  EXPECT_EQ(f.game.gs.avt_lock[17], 0);
}

TEST_F(EncounterTest, AftermathHandsTheRunBackAfter180Frames) {
  // Needed for the check at the end, since no music is started while the sound is off.
  f.game.gs.sound = 1;
  auto* bg = f.world->create<ptc_bg>(0, 0);
  trg_boss* e = fight_boss_one();
  const InstanceId id = e->id();
  // Removes the music started by the intro, so that the one found at the end must be new.
  destroy_all(*f.world, NamedType("trg_bgm"));
  finish(e, 700);
  // finish has already run 30 of the 180 frames; 149 more make 179, and the next one ends the
  // encounter.
  f.frames(149);
  EXPECT_NE(f.world->find<trg_boss>(id), nullptr);
  f.frames(1);
  EXPECT_EQ(f.world->find<trg_boss>(id), nullptr);
  EXPECT_EQ(bg->ttt, 30);
  const trg_bgm* music = f.world->first<trg_bgm>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->mode, 1);
}

// Frames are divided by 30 and rounded: 599 / 30 = 19.967 becomes 19.97. An infinite time gives
// 0.00 rather than the word for infinity.
TEST(BossClearPanel, SecondsWithTwoDecimals) {
  EXPECT_EQ(seconds_text(599), "19.97");
  EXPECT_EQ(seconds_text(600), "20.00");
  EXPECT_EQ(seconds_text(std::numeric_limits<double>::infinity()), "0.00");
}

TEST_F(EncounterTest, PanelBlinksFadesAndRemovesItself) {
  auto* panel = f.world->create<ui_rating>(426, 300);
  panel->unlock = 1;
  panel->txt0 = "NEW PLANE";
  const InstanceId id = panel->id();
  RecordingDraw& d = f.draw;
  // The new-plane line is hidden while ttt mod 30 is 5 or less: 6 frames in every 30.
  int hidden = 0;
  for (int i = 0; i < 30; ++i) {
    f.frames(1);
    bool shown = false;
    for (const auto& c : d.calls)
      if (c.what == "text" && c.name == panel->txt0 && c.alpha > 0) shown = true;
    // A frame counts as hidden when the line is missing or drawn at alpha 0, so either way of
    // hiding it passes.
    hidden += !shown;
  }
  EXPECT_EQ(hidden, 6);
  f.frames(135);  // 165 drawn: ttt 15
  EXPECT_EQ(panel->image_alpha, 1);
  // 165 + 14 = 179 frames leave the panel in place, and the 180th removes it.
  f.frames(14);
  EXPECT_NE(f.world->find<ui_rating>(id), nullptr);
  f.frames(1);
  EXPECT_EQ(f.world->find<ui_rating>(id), nullptr);
}

// A graded fight shows "BONUS x 50%"; one too slow for a grade has an empty bonus and
// shows no bonus line, not the label alone.
TEST_F(EncounterTest, PanelShowsTheBonusLineOnlyWithABonus) {
  for (const std::string bonus : {"x 50%", ""}) {
    auto* panel = f.world->create<ui_rating>(426, 300);
    panel->bonus = bonus;
    panel->txt3 = "BONUS ";
    f.frames(1);
    int lines = 0;
    for (const auto& c : f.draw.calls)
      if (c.what == "text" && c.name.rfind("BONUS", 0) == 0) {
        ++lines;
        EXPECT_EQ(c.name, "BONUS " + bonus);
      }
    EXPECT_EQ(lines, bonus.empty() ? 0 : 2) << "green over a dark green copy";
    // The first panel has to be gone before the second is checked, or its two bonus lines would be
    // counted again.
    f.world->destroy(panel);
    f.frames(1);
  }
}

TEST_F(EncounterTest, TimeBarShrinksPastTheMarkersAndChangesColour) {
  trg_boss* e = fight_boss_one();
  e->buff_t = 1e9;
  const Color track{70, 70, 70}, gold{253, 211, 0}, orange{215, 129, 27}, red{193, 53, 51};
  // The right end is 576 - boss_t / 4: 599 gives 426.25 and 900 gives 351. The colour changes on
  // the frame that reaches 600 or 900, and at 1200 the length is 0, so the track is drawn alone.
  struct {
    double boss_t;  // after the frame
    bool bar;
    Color colour;
    double right;
  } const cases[] = {{1, true, gold, 575.75},     {599, true, gold, 426.25}, {600, true, orange, 426},
                     {899, true, orange, 351.25}, {900, true, red, 351},     {1199, true, red, 276.25},
                     {1200, false, {}, 0}};
  SpanDraw d;
  for (const auto& c : cases) {
    // Set one short, because the frame that is drawn counts the clock up first.
    e->boss_t = c.boss_t - 1;
    d.begin_frame(f.world->visible_view(), kBlack);
    f.world->run_frame({}, d);
    ASSERT_EQ(e->boss_t, c.boss_t);
    std::vector<size_t> rects;
    for (size_t i = 0; i < d.calls.size(); ++i)
      if (d.calls[i].what == "rect") rects.push_back(i);
    // Stops the test on a wrong count, since the lines below index into this list.
    ASSERT_EQ(rects.size(), c.bar ? 2u : 1u) << c.boss_t;
    const auto& t = d.calls[rects[0]];
    EXPECT_TRUE(t.color == track && t.x == 276 && t.y == 90 && d.right[0] == 576) << c.boss_t;
    if (!c.bar) continue;
    const auto& b = d.calls[rects[1]];
    EXPECT_TRUE(b.color == c.colour) << c.boss_t;
    EXPECT_EQ(b.x, 276) << c.boss_t;
    EXPECT_EQ(b.y, 90) << c.boss_t;
    EXPECT_DOUBLE_EQ(d.right[1], c.right) << c.boss_t;
  }
}

TEST_F(EncounterTest, PanelLinesStandUnderTheGradeOverTheDimmedPlayfield) {
  GameState& s = f.game.gs;
  struct {
    // How far the shadow lies below its text, which depends on the language.
    double language, drop;
  } const layouts[] = {{0, 5}, {1, 2}};
  for (const auto& k : layouts) {
    s.language = k.language;
    auto* panel = f.world->create<ui_rating>(426, 300);
    // 599 frames read as 19.97 seconds, and the best of 450 as 450 / 30 = 15.00.
    panel->time = 599;
    panel->best = 450;
    panel->bonus = "x 50%";
    panel->txt1 = "TIME ";
    panel->txt2 = "BEST ";
    panel->txt3 = "BONUS ";
    f.frames(1);
    const Color grey{128, 128, 128}, green{0, 255, 0}, dark_green{0, 128, 0};
    struct {
      const char* text;
      double y;
      Color colour, shadow;
    } const lines[] = {{"TIME 19.97", 430, kWhite, grey},
                       {"BEST 15.00", 490, kWhite, grey},
                       {"BONUS x 50%", 550, green, dark_green}};
    for (const auto& l : lines) {
      std::vector<RecordingDraw::Call> got;
      for (const auto& c : f.draw.calls)
        if (c.what == "text" && c.name == l.text) got.push_back(c);
      // The order matters as well as the number: the shadow comes first and the text is drawn over
      // it, so entry 0 is the dark copy.
      ASSERT_EQ(got.size(), 2u) << l.text << " over its shadow";
      EXPECT_EQ(got[0].y, l.y + k.drop) << l.text;
      EXPECT_TRUE(got[0].color == l.shadow) << l.text;
      EXPECT_EQ(got[1].x, 426) << l.text;
      EXPECT_EQ(got[1].y, l.y) << l.text;
      EXPECT_TRUE(got[1].color == l.colour) << l.text;
    }
    // Starts at a value no alpha has, so a missing rectangle fails instead of passing for a clear
    // one.
    double dim = -1;
    for (const auto& c : f.draw.calls)
      if (c.what == "rect" && c.color == kBlack && c.x == s.edge_l && c.y == 0) dim = c.alpha;
    EXPECT_EQ(dim, 0.5);
    // Removed so that the second layout finds two copies of each line and not four.
    panel->destroy();
  }
}

TEST_F(EncounterTest, PanelBlinksAndTheDimmingFadesInItsLastFifteenFrames) {
  f.world->create<ui_rating>(426, 300);
  // Leaves 15 of the panel's 180 frames; the loop then names each one by what is left after it.
  f.frames(165);
  for (int left = 14; left >= 0; --left) {
    f.frames(1);
    double picture = 0, dim = -1;  // a picture at alpha 0 may not be drawn at all
    for (const auto& c : f.draw.calls) {
      if (c.what == "sprite" && c.name == "s_ui_rating") picture = c.alpha;
      if (c.what == "rect" && c.color == kBlack && c.x == f.game.gs.edge_l) dim = c.alpha;
    }
    // Full on odd frames and gone on even ones: shown at 13, hidden at 14 and at the final 0.
    EXPECT_EQ(picture, left % 2) << left;
    // The dimming starts from its steady 0.5, which is 15 / 30, and loses 1 / 30 a frame: about
    // 0.467 at 14 and 0 at the end, so it fades smoothly while the picture blinks.
    EXPECT_NEAR(dim, left / 30.0, 1e-9) << left;
  }
}
