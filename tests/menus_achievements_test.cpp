// What the game posts to the game-services provider, the restore merge in both
// directions, the leaderboards button and the in-game leaderboards view.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/screen_widget.h"
#include "game_fixture.h"
#include "menus/achievements.h"
#include "menus/leaderboards_view.h"
#include "menus/results_panel.h"
#include "menus/service_results.h"
#include "platform/device_facts.h"
#include "platform/local_game_services.h"

using namespace zv;

namespace {

// Stands in for the provider and keeps each post in call order, so a test compares the whole list
// and catches extra, missing or reordered posts. sign_in() only counts: it never sets in, so
// signed_in() answers what the test chose.
struct RecordingGames : GameServices {
  bool in = false, available = true;
  int sign_ins = 0, views = 0, requests = 0;
  std::vector<std::pair<std::string, double>> achievements, scores;
  std::vector<GameServicesEvent> pending;
  void sign_in() override { ++sign_ins; }
  bool signed_in() const override { return in; }
  bool achievements_available() const override { return available; }
  void post_achievement(const std::string& id, double p) override { achievements.push_back({id, p}); }
  void request_achievements() override { ++requests; }
  // Hands the queue over and leaves it empty, so an event is delivered once even if the game polls
  // again.
  std::vector<GameServicesEvent> take_events() override { return std::exchange(pending, {}); }
  void post_score(const std::string& id, double v) override { scores.push_back({id, v}); }
  void show_leaderboards() override { ++views; }
};

// Builds an achievements answer from percentages alone. The ids match none that AchRig sets, so
// the merge has to go by position: entries 0 to 7 are the upgrade tracks, and plane k sits at 8 +
// k - 1.
GameServicesEvent progress(std::vector<double> percents) {
  GameServicesEvent e;
  for (size_t i = 0; i < percents.size(); ++i) e.entries.push_back({"entry" + std::to_string(i), percents[i]});
  return e;
}

struct AchRig {
  GameFixture f;
  // Refers into f, so f must stay declared above it.
  GameState& g = f.game.gs;
  RecordingGames* games = nullptr;
  AchRig() {
    auto p = std::make_unique<RecordingGames>();
    // The raw pointer is taken before ownership moves to the services. It holds only until a test
    // puts another provider in f.services.games.
    games = p.get();
    f.services.games = std::move(p);
    f.game.lang.open(f.game.lang_path("en.ini"));
    for (int i = 0; i < 8; ++i) f.settings.upgrade_achievements[static_cast<size_t>(i)] = "up" + std::to_string(i);
    // The id of plane k is stored at k - 1, while avt_lock is indexed by the plane number itself.
    for (int k = 1; k <= 16; ++k) f.settings.plane_achievements[static_cast<size_t>(k - 1)] = "plane" + std::to_string(k);
  }
  void answer(const GameServicesEvent& e) {
    games->pending.push_back(e);
    // Delivers straight away, with no frame run, so the checks that follow see the merge alone.
    deliver_service_results(f.game);
  }
  GameState saved() const {
    GameState s;
    // Loads the file into a fresh state, so a test sees what reached the disk and not what is
    // merely in memory.
    SaveFile(f.save_path()).load(s);
    return s;
  }
  int messages(const std::string& word) {
    int n = 0;
    f.world->each<trg_words>([&](trg_words& w) { n += w.word == word; });
    return n;
  }
};

}  // namespace

TEST(Restore, TheHigherOfLocalAndRemoteWinsTrackByTrackAndPlaneByPlane) {
  AchRig t;
  // One level is worth 10 percent: track 1 at level 5 stands for 50, and track 4 at level 10 for
  // 100.
  t.g.upgrade_level = {0, 5, 0, 0, 10, 0, 0, 2};
  // Plane 5 is entry 12 of the answer, which stays 0, so this ownership has to be posted.
  t.g.avt_lock[5] = 1;   // owned here, not yet at the provider
  t.g.avt_lock[16] = 1;  // owned here, and remote says so
  t.g.avt_lock[17] = 0;
  std::vector<double> remote(32, 0);
  remote[3] = 70;      // a fresh install whose account holds track 3 at 70 %
  remote[1] = 30;      // behind the local 5
  remote[4] = 100;     // equal
  remote[7] = 24;      // rounds to 2: equal
  remote[8 + 1] = 100;   // plane 2 owned remotely
  remote[8 + 2] = 95;    // plane 3 nearly: stays locked
  remote[8 + 15] = 100;  // plane 16
  // By the plane formula entry 24 would be plane 17, so the merge has to stop after entry 23.
  remote[24] = 100;      // beyond the planes (the boss achievements): never a plane 17
  t.f.world->create<trg_ach>(0, 0);
  EXPECT_EQ(t.games->requests, 1);
  t.answer(progress(remote));

  EXPECT_EQ(t.g.upgrade_level[3], 7);
  EXPECT_EQ(t.g.upgrade_level[1], 5) << "never lowered";
  EXPECT_EQ(t.g.avt_lock[2], 1);
  EXPECT_EQ(t.g.avt_lock[3], 0);
  EXPECT_EQ(t.g.avt_lock[17], 0);
  const GameState s = t.saved();
  EXPECT_EQ(s.upgrade_level[3], 7);
  EXPECT_EQ(s.avt_lock[2], 1);
  EXPECT_EQ(s.avt_lock[16], 1);
  // Local progress ahead is posted in the same merge; what is equal or raised is not.
  using Post = std::pair<std::string, double>;
  // Track 1 is ahead, 50 against 30, and plane 5 is missing remotely. Track 3 was raised and
  // tracks 4 and 7 are equal, so none of them is posted. Tracks come before planes.
  EXPECT_EQ(t.games->achievements, (std::vector<Post>{{"up1", 50}, {"plane5", 100}}));
  // comp keeps the percentages as received, so track 7 stays 24 and is not rounded to 20. remote
  // must be at least as long as comp for this loop.
  for (size_t i = 0; i < t.g.comp.size(); ++i) EXPECT_EQ(t.g.comp[i], remote[i]) << i;
  EXPECT_EQ(t.f.world->count<trg_ach>(), 0);
  EXPECT_EQ(t.messages(t.f.game.text("trg_ach", "text0")), 1);
  // Guards the count above: with a missing text, a message without words would match it too.
  EXPECT_FALSE(t.f.game.text("trg_ach", "text0").empty());
}

TEST(Restore, FewerThan24EntriesKeepWhatWasReadBeforeAndCountAsBehind) {
  AchRig t;
  // Entry 20 is plane 13: 20 - 8 + 1.
  t.g.comp[20] = 100;  // plane 13, read by an earlier restore
  t.g.avt_lock[1] = 1;
  t.g.upgrade_level[0] = 3;
  t.f.world->create<trg_ach>(0, 0);
  // Three entries replace comp[0] to comp[2] and leave the rest. Track 0 is equal at 30 percent,
  // so it is not posted; plane 1 has no remote entry and counts as 0, so it is.
  t.answer(progress({30, 0, 0}));
  EXPECT_EQ(t.g.avt_lock[13], 1);
  EXPECT_EQ(t.g.comp[0], 30);
  using Post = std::pair<std::string, double>;
  EXPECT_EQ(t.games->achievements, (std::vector<Post>{{"plane1", 100}}));
}

TEST(Restore, EveryWaitingRestoreTakesTheNextAnswerAndOtherResultsLeaveThemWaiting) {
  AchRig t;
  t.f.world->create<trg_ach>(0, 0);
  t.f.world->create<trg_ach>(0, 0);
  GameServicesEvent view;
  view.kind = GameServicesEvent::Kind::leaderboards_view;
  // An event of another kind must not be taken for an empty achievements answer, which would end
  // both restores.
  t.answer(view);
  EXPECT_EQ(t.f.world->count<trg_ach>(), 2);
  t.answer(progress(std::vector<double>(24, 0)));
  EXPECT_EQ(t.f.world->count<trg_ach>(), 0);
  t.f.frames(1);
  EXPECT_EQ(t.messages(t.f.game.text("trg_ach", "text0")), 2);
}

TEST(Restore, TheButtonAsksOnlyAProviderThatHasAchievements) {
  for (bool available : {true, false}) {
    AchRig t;
    t.f.device.os_type = "ios";
    t.games->available = available;
    t.g.ui = 1;
    t.f.world->set_sprites(game_sprites());
    bt_down* b = t.f.world->create<bt_down>(300, 800);
    // A button that removed itself on creation would otherwise be acted on after it was gone.
    ASSERT_TRUE(b->alive());
    b->action();
    EXPECT_EQ(t.f.world->count<trg_ach>(), available ? 1 : 0);
  }
}

TEST(Posts, EveryGameOverScoreGoesToItsModesBoardRecordOrNot) {
  AchRig t;
  t.g.leaderboard_score = "board.score";
  t.g.leaderboard_bsmd = "board.rush";
  t.g.best = 5000;
  using Post = std::pair<std::string, double>;
  // Two scores below the best of 5000 and one above it: all three have to be posted, in this
  // order.
  for (double score : {1200.0, 300.0, 7000.0}) {
    t.g.score = score;
    check_record(t.f.game);
  }
  t.g.bsmd = 1;
  t.g.score = 40;
  check_record(t.f.game);
  EXPECT_EQ(t.games->scores,
            (std::vector<Post>{{"board.score", 1200}, {"board.score", 300}, {"board.score", 7000}, {"board.rush", 40}}));

  // Only the scores are cleared. The achievements list is compared whole below, which also shows
  // that check_record() posted none.
  t.games->scores.clear();
  t.g.leaderboard_boss[3] = "board.boss3";
  t.g.achievement_boss[3] = "ach.boss3";
  // The time is given in frames, 30 to a second: 1000 / 30 = 33.33 s.
  post_boss_defeat(t.f.game, 3, 1000);  // 33.33 s: 3330 hundredths, cut to tenths
  EXPECT_EQ(t.games->scores, (std::vector<Post>{{"board.boss3", 3330}}));
  EXPECT_EQ(t.games->achievements, (std::vector<Post>{{"ach.boss3", 100}}));
  post_boss_defeat(t.f.game, 9, 1000);
  EXPECT_EQ(t.games->scores.size(), 1u) << "no boss 9";
}

TEST(Leaderboards, TheButtonSignsInWhenNeededThenShowsTheBoards) {
  for (bool signed_in : {false, true}) {
    AchRig t;
    t.games->in = signed_in;
    bt_rank* b = t.f.world->create<bt_rank>(500, 790);
    b->action();
    EXPECT_EQ(t.games->sign_ins, signed_in ? 0 : 1);
    // The view is asked for in both cases. The recorder stays signed out after sign_in(), so the
    // button does not wait for the sign-in to succeed.
    EXPECT_EQ(t.games->views, 1);
  }
}

TEST(Leaderboards, TheLocalProvidersViewShowsEachBoardBestFirstAndClosesBack) {
  AchRig t;
  t.f.world->set_sprites(game_sprites());
  LocalGameServicesSetup setup;
  setup.data_dir = t.f.dir.path();
  setup.boards = {"score", "rush", "b1"};
  setup.lowest_first = {"b1"};
  double now = 46000;
  setup.now_ole = [&now] { return now; };
  // This destroys the recorder, so t.games must not be used from here on.
  t.f.services.games = std::make_unique<LocalGameServices>(setup);
  GameServices& p = *t.f.services.games;
  // Both boards get their worse result first, so rows left in posting order would fail the checks
  // below.
  p.post_score("score", 900);
  p.post_score("score", 2500);
  p.post_score("b1", 4000);
  p.post_score("b1", 3100);
  t.f.world->start_room(room_home);
  t.f.frames(50);
  std::vector<const Instance*> screen;
  // These pointers are read again after the view closes, so the view has to hide the home widgets
  // and not destroy them.
  t.f.world->each<ui_mother>([&](ui_mother& u) { screen.push_back(&u); });

  bt_rank* b = t.f.world->first<bt_rank>();
  ASSERT_NE(b, nullptr);
  b->action();
  // The button only asks; the view opens when the provider's event is delivered.
  deliver_service_results(t.f.game);
  ui_leaderboards* v = t.f.world->first<ui_leaderboards>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(t.g.ui, 1);
  for (const Instance* w : screen) EXPECT_EQ(w->image_alpha, 0) << w->type().name;
  ASSERT_EQ(v->boards.size(), 3u);
  EXPECT_EQ(v->boards[0].rows[0].value, 2500);
  EXPECT_EQ(v->boards[2].rows[0].value, 3100) << "the fastest first";
  EXPECT_EQ(v->board_title(2), "Boss 1 – fastest");
  // Times are hundredths of a second, so 3100 reads 31.00 s. Other scores are cut to whole points
  // and drop the suffix.
  EXPECT_EQ(leaderboard_value_text(3100, true, " s"), "31.00 s");
  EXPECT_EQ(leaderboard_value_text(2500.9, false, " s"), "2500");

  t.f.frames(1);
  const std::string today = date_text(now);
  bool dated = false;
  for (const RecordingDraw::Call& c : t.f.draw.calls) dated |= c.what == "text" && c.name == today;
  EXPECT_TRUE(dated) << "each entry shows its day";

  // The arrows page round the boards, both ways.
  std::vector<bt_rank_page*> arrows;
  t.f.world->each<bt_rank_page>([&](bt_rank_page& a) { arrows.push_back(&a); });
  ASSERT_EQ(arrows.size(), 2u);
  // The order in which the arrows are visited is not relied on; the sign of dir tells which one
  // goes back.
  bt_rank_page* back = arrows[0]->dir < 0 ? arrows[0] : arrows[1];
  back->action();
  // One step back from page 0 wraps to the last of three boards, and one step on from page 2 wraps
  // to 0.
  EXPECT_EQ(v->page, 2);
  v->turn(1);
  EXPECT_EQ(v->page, 0);

  t.f.world->first<bt_back_rank>()->action();
  t.f.frames(1);
  EXPECT_EQ(t.g.ui, 0);
  EXPECT_EQ(t.f.world->count<ui_leaderboards>(), 0);
  EXPECT_EQ(t.f.world->count<bt_rank_page>(), 0);
  for (const Instance* w : screen) EXPECT_EQ(w->image_alpha, 1) << w->type().name;
}

TEST(Leaderboards, ADamagedLeaderboardsFileNeverCostsTheSaveFile) {
  AchRig t;
  {
    // The inner block closes the stream, so the junk is on disk before the provider is built. It
    // mixes a nan, control bytes, an unclosed section header and a number too large for a double.
    std::ofstream junk(t.f.dir.path() + "/leaderboards.ini", std::ios::binary);
    junk << "[board0]\nid = \nvalue0 = nan\n\x01\x02[[[\nvalue99=1e999\n[board1\nid=zorvane.board.score\nvalue0=abc\n";
  }
  LocalGameServicesSetup setup;
  setup.data_dir = t.f.dir.path();
  setup.boards = {"zorvane.board.score"};
  t.f.services.games = std::make_unique<LocalGameServices>(setup);
  t.g.leaderboard_score = "zorvane.board.score";
  t.g.best = 100;
  t.g.score = 800;
  check_record(t.f.game);
  EXPECT_EQ(t.saved().best, 800);
  auto* local = static_cast<LocalGameServices*>(t.f.services.games.get());
  // One row means that nothing in the junk was read as a score, while the new score still got its
  // place.
  ASSERT_EQ(local->leaderboards()[0].rows.size(), 1u);
  EXPECT_EQ(local->leaderboards()[0].rows[0].value, 800);
}
