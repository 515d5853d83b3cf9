// The home screen: the title's timeline, the start button and its companions, the
// home and back buttons, the owed free-revive advert, the first launch, the autopilot.
#include <gtest/gtest.h>

#include <map>

#include "app/autopilot.h"
#include "assets/sprite_loader.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/shine.h"
#include "core/music_controller.h"
#include "engine/named_type.h"
#include "game_fixture.h"
#include "menus/advert_flow.h"
#include "menus/home_screen.h"
#include "menus/nav_buttons.h"
#include "menus/start_buttons.h"
#include "menus/title_logo.h"
#include "platform/ini_file.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

// An advert service that always has an advert ready and counts what it is asked.
struct CountingAdverts : AdvertService {
  // Both counters run from the start of the test, so a test that wants one step's count resets
  // them or compares with an earlier value.
  int loads = 0, shows = 0;
  void start(const std::string&) override {}
  void load() override { ++loads; }
  void show() override { ++shows; }
  // Saying yes here does not put an advert on offer in the game state: the tests below set
  // gs.reward themselves, to 1 for an advert that is ready and 0 for none.
  bool loaded() const override { return true; }
  std::vector<AdvertEvent> take_events() override { return {}; }
};

// The tests share one world per fixture, one touch tracker that must live across frames, and the
// counting advert service. Tests that loop over cases reuse the same world, so they reset by hand
// whatever a case leaves behind.
struct HomeTest : ::testing::Test {
  GameFixture f;
  InputTracker in;
  // Borrowed: f.services.adverts owns the object, so the pointer holds only as long as that slot
  // is not given another service.
  CountingAdverts* adverts = nullptr;

  void SetUp() override {
    auto a = std::make_unique<CountingAdverts>();
    // The raw pointer has to be taken before the move, after which a is null.
    adverts = a.get();
    f.services.adverts = std::move(a);
    f.world->set_sprites(game_sprites());
    for (const char* name : {snd::run_start, snd::logo}) {
      SoundSamples smp;
      // A silent buffer with as many elements as the sample rate, so the two sounds exist and have
      // a length without being heard.
      smp.stereo.assign(static_cast<size_t>(smp.rate), 0);
      f.sounds.add(name, smp);
    }
    // Comes after the loop, so that the two sounds just added are among those loaded.
    f.sounds.load_into(f.audio);
  }
  // Runs no frame itself, so a test can look at the state the room start leaves, and its next
  // frame is frame 1 of the title's timeline.
  void open_home() { f.world->start_room(room_home); }
  void frames(int n) { f.frames(n); }
  // A tap on the instance's position: down in one frame, up in the next.
  void tap(const Instance& b) {
    // The position is copied first because the button may sink while it is held, and may be gone
    // once the press changes the room. The release then lands on the same point and b is not read
    // again.
    double x = b.x, y = b.y;
    in.touch(TouchAction::down, 0, x, y);
    f.frame(in);
    in.touch(TouchAction::up, 0, x, y);
    f.frame(in);
  }
  // A wrong count is reported but does not stop the test, since EXPECT goes on. With no instance
  // there is nothing to return, so callers check the pointer before they use it.
  template <class T>
  T* one() {
    EXPECT_EQ(f.world->count<T>(), 1) << T::desc.name;
    return f.world->first<T>();
  }
};

}  // namespace

TEST_F(HomeTest, SetUpClearsGotoFadesInAndAsksForAnAdvert) {
  // These start from values other than the expected ones (goto_ 1 must become 0, font_t 0 must
  // become 1), so the checks prove that opening the room wrote them.
  f.game.gs.goto_ = 1;
  f.game.gs.card_bonus = 3;
  f.game.gs.card = 5;
  f.game.gs.font_t = 0;
  open_home();
  trg_ui* c = one<trg_ui>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(f.game.gs.goto_, 0);
  EXPECT_EQ(f.game.gs.font_t, 1);
  EXPECT_EQ(c->ttt, 900);
  EXPECT_EQ(c->image_index, 7) << "the icon frame of card kind 5";
  EXPECT_EQ(c->x, kRoomCentre - 100);
  EXPECT_EQ(c->y, 35);
  EXPECT_EQ(adverts->loads, 1);
  EXPECT_EQ(f.world->count<ptc_shine>(), 1);
  EXPECT_EQ(f.world->count<trg_bgm>(), 1);
  ui_logo3* title = one<ui_logo3>();
  ui_logo2* emblem = one<ui_logo2>();
  ASSERT_TRUE(title && emblem);
  EXPECT_EQ(title->x, kRoomCentre);
  EXPECT_EQ(title->y, 530);
  EXPECT_EQ(emblem->y, 480);
  EXPECT_EQ(f.plays(snd::logo), 1);

  // The play count is cumulative, so it must stay at 1 after the restart. The extra frame also
  // catches a sound that would start a frame late.
  f.game.gs.sound = 0;
  f.world->restart_room();
  frames(1);
  EXPECT_EQ(f.plays(snd::logo), 1) << "silent with the sound off";
}

TEST_F(HomeTest, TitleFlickersInAndSettlesWhenTheButtonsAppear) {
  open_home();
  ui_logo3* title = f.world->first<ui_logo3>();
  ASSERT_NE(title, nullptr);
  std::vector<int> shown;  // frames (from 1) in which the wordmark is visible, up to 50
  int buttons_from = 0;
  // Frames count from 1 to match the timeline: the check follows the frame, so after frame n the
  // counter stands at 45 - n. Frame 16 gives 29, frame 18 gives 27, and frame 45 gives 0.
  for (int frame = 1; frame <= 50; ++frame) {
    frames(1);
    if (title->visible) shown.push_back(frame);
    // Zero means no button seen yet, so only the first frame with a start button is kept.
    if (!buttons_from && f.world->count<bt_start>() > 0) buttons_from = frame;
  }
  // The counter falls from 45: blinks at 29, 27 and 25, stays from 0 on.
  EXPECT_EQ(shown, (std::vector<int>{16, 18, 20, 45, 46, 47, 48, 49, 50}));
  EXPECT_EQ(buttons_from, 45) << "no button during the first 45 frames";
  ui_logo1* crest = one<ui_logo1>();
  ASSERT_NE(crest, nullptr);
  EXPECT_EQ(crest->y, 410);
  bt_start* start = one<bt_start>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->x, kRoomCentre + 40);
  EXPECT_EQ(start->y, 950);
  // At one a frame the counter would reach -31 on frame 76. These frames run on to 150, so a
  // counter that kept falling would show.
  frames(100);
  EXPECT_EQ(title->ttt, -31) << "the counter rests at -31";
  EXPECT_TRUE(title->visible);
}

TEST_F(HomeTest, EmblemFadesInThenTheFlashFadesOutOverTheTitle) {
  open_home();
  std::vector<double> alpha, flash;
  for (int frame = 1; frame <= 62; ++frame) {
    frames(1);
    alpha.push_back(f.world->first<ui_logo2>()->image_alpha);
    // Stays 0 in a frame without a white rectangle, which the counting below reads as no flash.
    double a = 0;
    for (const auto& c : f.draw.calls)
      if (c.what == "rect" && c.color == kWhite) {
        EXPECT_EQ(c.x, f.game.gs.edge_l);
        EXPECT_EQ(c.y, 0);
        a = c.alpha;
      }
    flash.push_back(a);
  }
  // Index i holds frame i + 1, so the emblem gains 1/45 a frame: 1/45 after frame 1, 44/45 after
  // frame 44 and 1 after frame 45.
  EXPECT_NEAR(alpha[0], 1.0 / 45, 1e-9);
  EXPECT_NEAR(alpha[43], 44.0 / 45, 1e-9);
  EXPECT_NEAR(alpha[44], 1.0, 1e-9) << "fully in on frame 45, as the wordmark settles";
  // Exact on purpose: adding up fractions must not carry the alpha even slightly past 1.
  for (double a : alpha) EXPECT_LE(a, 1.0);
  // Frames 45 to 59 should carry the flash, falling by 1/15 a frame from 1 to 1/15. The loop runs
  // to frame 62, so a flash that lasted too long would raise the count above 15.
  int first = -1, count = 0;
  for (int i = 0; i < 62; ++i)
    if (flash[static_cast<size_t>(i)] > 0) {
      if (first < 0) first = i;
      ++count;
    }
  EXPECT_EQ(count, 15);
  EXPECT_EQ(first, 44) << "the flash starts with the buttons, on frame 45";
  ASSERT_GE(first, 0);
  EXPECT_NEAR(flash[static_cast<size_t>(first)], 1.0, 1e-9);
  EXPECT_NEAR(flash[static_cast<size_t>(first + 14)], 1.0 / 15, 1e-9);
}

TEST_F(HomeTest, CrestGlintComesRoundEvery150To180Frames) {
  // The crest is created by itself, without opening the home room, so its frame 1 is not tied to
  // the title's timeline.
  f.world->create<ui_logo1>(kRoomCentre, 410);
  ui_logo1* crest = f.world->first<ui_logo1>();
  const int plain = f.world->sprites().id_of("s_ui_logo_1");
  const int glint = f.world->sprites().id_of("s_ui_logo_1_ani");
  // Both pictures must be found first, or comparing the crest's sprite with a missing id would
  // tell nothing.
  ASSERT_GE(plain, 0);
  ASSERT_GE(glint, 0);
  EXPECT_EQ(crest->image_speed, 0.8);
  std::vector<int> starts, lengths;
  int run = 0;
  for (int frame = 1; frame <= 3000; ++frame) {
    frames(1);
    // Splits the frames into runs of the glint picture: the first frame of a run gives its start,
    // and the first plain frame after it closes the run and records its length. A run still going
    // at frame 3000 is never recorded, so a cut-off length cannot fail the check for 7.
    if (crest->sprite == glint) {
      if (run == 0) starts.push_back(frame);
      ++run;
    } else if (run > 0) {
      lengths.push_back(run);
      run = 0;
    }
  }
  // Guards the loops below, which would pass on empty lists. With a first glint at 31 and gaps of
  // at most 180, 3000 frames hold at least 17 starts, so 10 leaves room.
  ASSERT_GE(starts.size(), 10u);
  EXPECT_EQ(starts[0], 31);
  for (int l : lengths) EXPECT_EQ(l, 7);
  // The gap is measured from start to start, so it includes the 7 frames of the glint itself.
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 150);
    EXPECT_LE(starts[i] - starts[i - 1], 180);
  }
}

TEST_F(HomeTest, StartButtonOpensAFirstStageRunAndTheCompanionsStandAsTheTable) {
  // Leftovers of an earlier run, all different from what a new one begins with: the tap must turn
  // level 7, up 31 and boss 4 into 0, 2 and 0.
  f.game.gs.level = 7;
  f.game.gs.up = 31;
  f.game.gs.boss = 4;
  open_home();
  // The buttons appear on frame 45, so this is one frame past their creation.
  frames(46);
  const double c = kRoomCentre;
  // Types are held by name and looked up when used. A name that is not registered leaves n at 0
  // and fails the count, instead of stopping the test on a null type.
  struct Place {
    const NamedType type;
    double x, y;
  } places[] = {
      {NamedType("bt_start"), c + 40, 950},        {NamedType("bt_start_boss"), c - 160, 950},
      {NamedType("bt_lv_skip"), c + 210, 950},     {NamedType("bt_shop_up"), c - 200, 790},
      {NamedType("bt_setting"), c - 100, 790},     {NamedType("bt_rate"), c, 790},
      {NamedType("bt_rank"), c + 100, 790},        {NamedType("bt_shop_garage"), c + 200, 790},
  };
  std::map<std::string, const Instance*> found;
  for (const Place& p : places) {
    int n = 0;
    f.world->each_instance([&](const Instance& i) {
      if (p.type.get() && i.is_kind_of(*p.type.get())) {
        ++n;
        found[p.type.name()] = &i;
        EXPECT_EQ(i.x, p.x) << p.type.name();
        EXPECT_EQ(i.y, p.y) << p.type.name();
        EXPECT_GE(i.sprite, 0) << p.type.name() << " has its picture";
      }
    });
    EXPECT_EQ(n, 1) << p.type.name();
  }

  tap(*f.world->first<bt_start>());
  EXPECT_EQ(f.world->room(), room_game);
  EXPECT_EQ(f.plays(snd::run_start), 1);
  EXPECT_EQ(f.game.gs.level, 0);
  EXPECT_EQ(f.game.gs.up, 2);
  EXPECT_EQ(f.game.gs.boss, 0);
}

TEST_F(HomeTest, CompanionsWithoutTheirScreensOnlySinkAndClick) {
  open_home();
  frames(46);
  for (const char* name : {"bt_rate", "bt_rank"}) {
    NamedType t(name);
    const Instance* b = nullptr;
    f.world->each_instance([&](const Instance& i) {
      if (i.is_kind_of(*t.get())) b = &i;
    });
    ASSERT_NE(b, nullptr) << name;
    const double y0 = b->y;
    // Taken before the tap because the play counts add up over the whole test, including the
    // button tried before this one.
    const int presses = f.plays(snd::press), releases = f.plays(snd::release);
    tap(*b);
    // The height is compared a frame after the release, when the button must be back where it
    // stood.
    frames(1);
    EXPECT_EQ(f.world->room(), room_home) << name;
    EXPECT_EQ(b->y, y0) << name;
    EXPECT_EQ(f.plays(snd::press), presses + 1) << name;
    EXPECT_EQ(f.plays(snd::release), releases + 1) << name;
  }
}

TEST_F(HomeTest, BackLeadsByGotoAndShowsTheRunPictureInsideARun) {
  struct Case {
    Room from;
    double goto_;
    Room to;
    const char* picture;
  } cases[] = {
      {room_shop_up, 0, room_home, "s_bt_back"},    // the shop opened from home
      {room_shop_up, 1, room_over, "s_bt_back"},    // the shop opened from game over
      {room_shop_garage, 0, room_home, "s_bt_back"},
      {room_game, 1, room_over, "s_bt_back_2"},     // the revive offer ends the run
      {room_bsmd, 1, room_over, "s_bt_back_2"},
  };
  for (const Case& k : cases) {
    f.world->start_room(k.from);
    // Set after the room has started, so that nothing the start writes can replace the case's
    // value; the home room, for one, clears goto_.
    f.game.gs.goto_ = k.goto_;
    f.game.gs.ui = 0;
    bt_back* b = f.world->create<bt_back>(kRoomCentre, 600);
    // The picture is checked before the tap, because the tap leaves the room and b must not be
    // used after that.
    EXPECT_EQ(b->sprite, f.world->sprites().id_of(k.picture)) << room_name(k.from);
    tap(*b);
    EXPECT_EQ(f.world->room(), k.to) << room_name(k.from) << " goto " << k.goto_;
  }
}

TEST_F(HomeTest, HomeAnswersInTheMenuLayerAndKeepsTheRunsCoins) {
  f.world->start_room(room_shop_up);
  f.game.gs.gold = 1234;
  bt_home* b = f.world->create<bt_home>(kRoomCentre, 600);
  EXPECT_EQ(b->mode, 1);
  // With ui at 0 the tap must do nothing at all: the room stays and the button does not even sink.
  // The same tap with ui at 1 then goes home and puts ui back to 0.
  f.game.gs.ui = 0;
  tap(*b);
  EXPECT_EQ(f.world->room(), room_shop_up) << "no answer while no panel is open";
  EXPECT_EQ(b->y, 600);

  f.game.gs.ui = 1;
  tap(*b);
  EXPECT_EQ(f.world->room(), room_home);
  EXPECT_EQ(f.game.gs.ui, 0);
  // Reads the save file itself rather than the game state, so the coins are known to be on disk.
  // The default of 0 makes a missing entry fail too.
  IniFile ini;
  ASSERT_TRUE(ini.load_file(f.save_path()));
  EXPECT_EQ(ini.read_real("game", "gold", 0), 1234);
}

TEST_F(HomeTest, OwedFreeReviveAdvertIsShownAtOnceOnlyWhenOneIsLoaded) {
  struct Case {
    double free_re, reward;
    int shows;
    double reward_after, sta, show;
  } cases[] = {
      {1, 1, 1, 0, ad_reward_free_revive, 1},  // owed and loaded: shown before the title settles
      {1, 0, 0, 0, 0, 0},                      // none loaded: nothing; the debt lapses next run
      {0, 1, 0, 1, 0, 0},                      // nothing owed: the loaded advert is kept
  };
  for (const Case& k : cases) {
    Instance* ads_inst = f.world->create_by_name("trg_ads", kRoomCentre, 700);
    ASSERT_NE(ads_inst, nullptr);
    // The controller is made before the home room opens and has to survive that change, because
    // the room start is the moment at which an owed advert is shown.
    ads_inst->persistent = true;
    // The counter runs on over the cases, so it is cleared before the room start that may raise
    // it.
    adverts->shows = 0;
    f.game.gs.free_re = k.free_re;
    f.game.gs.reward = k.reward;
    f.world->start_room(room_home);
    trg_ads* ads = advert_controller(*f.world);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(adverts->shows, k.shows) << k.free_re << "/" << k.reward;
    EXPECT_EQ(f.game.gs.reward, k.reward_after);
    EXPECT_EQ(ads->sta, k.sta);
    EXPECT_EQ(ads->show, k.show);
    if (k.shows) {
      EXPECT_EQ(ads->ttt, kOwedAdvertWait);
    }
    // Being persistent, it would otherwise live on into the next case beside that case's own
    // controller.
    ads->destroy();
  }
}

TEST_F(HomeTest, TouchesSparkleAndAnEarlyPressFindsNoButton) {
  open_home();
  // Five frames in is long before frame 45, so there is no start button under the finger yet.
  frames(5);
  const NamedType sparks("ptc_debris_lt");
  in.touch(TouchAction::down, 0, 500, 950);  // where the start button will be
  f.frame(in);
  // The count is of spark objects, not of single sparks: the press makes one and the held finger
  // another, which gives 2. The next frame only adds a held one, which gives 3.
  EXPECT_EQ(f.world->count_of(*sparks.get()), 2) << "a 5-spark burst at the press and a 2-spark one while held";
  f.frame(in);
  EXPECT_EQ(f.world->count_of(*sparks.get()), 3);
  in.touch(TouchAction::up, 0, 500, 950);
  f.frame(in);
  EXPECT_EQ(f.world->room(), room_home);
  EXPECT_EQ(f.world->count<bt_start>(), 0);
}

TEST_F(HomeTest, FirstLaunchOpensTheTutorialAndTheNextGoesStraightHome) {
  f.world->start_room(room_begin);
  std::vector<int> rooms;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // Notes a room only when it differs from the last one noted, so 120 frames shrink to the order
    // of the rooms visited.
    if (rooms.empty() || rooms.back() != f.world->room()) rooms.push_back(f.world->room());
  }
  EXPECT_EQ(rooms, (std::vector<int>{room_begin, room_new})) << "the tutorial does not hand over by itself";
  EXPECT_EQ(f.world->count_of(*TypeRegistry::get().find("trg_new")), 1);
  EXPECT_EQ(f.game.save->connect(), 1) << "the next launch goes straight home";
}

TEST_F(HomeTest, AutopilotPressesStartOnHomeAndGameOverScreens) {
  Autopilot pilot;
  // Steers first and then runs the frame, so the touch the pilot puts into the tracker is seen in
  // that same frame. It returns true on reaching the run and false after n frames, so a pilot that
  // never presses fails instead of hanging.
  auto play = [&](int n) {
    for (int i = 0; i < n; ++i) {
      pilot.steer(f.game, in);
      f.frame(in);
      if (f.world->room() == room_game) return true;
    }
    return false;
  };
  open_home();
  EXPECT_TRUE(play(120)) << "home: the start button is pressed once it exists";
  EXPECT_EQ(f.game.gs.up, 2);
  f.world->start_room(room_over);
  // Adds a start button only where the game-over room has not made one at this point, so the pilot
  // has a button to find either way.
  if (f.world->count<bt_start>() == 0) spawn(f.game, "bt_start", kRoomCentre + 40, 950);
  EXPECT_TRUE(play(400)) << "game over: the same start button";
}

TEST_F(HomeTest, AutopilotTakesTheReviveItCanAndOtherwiseLetsTheOfferRunOut) {
  struct Case {
    const char* what;
    double gold, reward;
    bool revived;
    double free_re;
  } cases[] = {
      {"an advert is ready", 0, 1, true, 1},
      {"coins enough", 100000, 0, true, 0},
      {"neither", 0, 0, false, 0},
  };
  const NamedType plane("cha_pl"), heart("ui_big_heart");
  for (const Case& k : cases) {
    Autopilot pilot;
    f.world->start_room(room_game);
    f.game.gs.gold = k.gold;
    Instance* p = nullptr;
    f.world->each_instance([&](const Instance& i) {
      // each_instance hands out const references, so the const is cast away to be able to destroy
      // the plane below.
      if (plane.get() && i.is_kind_of(*plane.get())) p = const_cast<Instance*>(&i);
    });
    ASSERT_NE(p, nullptr);
    // Losing the plane is what brings up the revive offer. From here p is not used again, and the
    // plane is looked up by type.
    p->destroy();
    bool offered = false;
    for (int i = 0; i < 3000 && f.world->room() == room_game; ++i) {
      f.game.gs.reward = k.reward;  // as if the service kept an advert loaded
      pilot.steer(f.game, in);
      f.frame(in);
      offered = offered || any_exists(*f.world, heart);
      // Revived means all three: the offer was seen, its heart is gone and a plane is back.
      // Otherwise the loop ends by leaving the run room, or after 3000 frames.
      if (offered && !any_exists(*f.world, heart) && any_exists(*f.world, plane)) break;
    }
    EXPECT_TRUE(offered) << k.what;
    EXPECT_EQ(f.world->room() == room_game && any_exists(*f.world, plane), k.revived) << k.what;
    if (!k.revived) {
      EXPECT_EQ(f.world->room(), room_over) << k.what;
    }
    // Only a revive through the advert leaves the debt of 1; paying with coins or giving up leaves
    // it at 0.
    EXPECT_EQ(f.game.gs.free_re, k.free_re) << k.what;
  }
}

TEST_F(HomeTest, AutopilotWaitsWhileAPanelIsOpen) {
  Autopilot pilot;
  open_home();
  frames(46);
  // Set only after the start button exists, so the pilot has something to press and the open panel
  // is what holds it back.
  f.game.gs.ui = 1;
  for (int i = 0; i < 60; ++i) {
    pilot.steer(f.game, in);
    f.frame(in);
  }
  EXPECT_EQ(f.world->room(), room_home);
  EXPECT_EQ(f.world->first<bt_start>()->press, 0);
}

// The falling-blocks boss's first-time panel freezes the plane too, so a pilot that
// waits for a plane or a button would wait for ever.
TEST_F(HomeTest, AutopilotReadsTheFallingBlocksPanelAndFliesOn) {
  Autopilot pilot;
  f.world->start_room(room_game);
  frames(5);
  const NamedType panel("ui_tip_tetris"), plane("cha_pl");
  ASSERT_NE(spawn(f.game, "ui_tip_tetris", kRoomCentre, 600), nullptr);
  frames(1);
  ASSERT_FALSE(any_exists(*f.world, plane)) << "the panel holds the plane still";
  // The limit of 90 frames turns a pilot that never closes the panel into a failed check instead
  // of an endless loop.
  for (int i = 0; i < 90 && any_exists(*f.world, panel); ++i) {
    pilot.steer(f.game, in);
    f.frame(in);
  }
  EXPECT_FALSE(any_exists(*f.world, panel));
  EXPECT_TRUE(any_exists(*f.world, plane));
}

struct HomeScene : SceneFixture {};

TEST_F(HomeScene, SettledTitle) {
  add_background();
  f.world->start_room(room_home);
  // Well past the last change in the title: the flash ends on frame 59 and the counter comes to
  // rest on frame 76.
  run(120);
  EXPECT_GT(keep("home_title"), 15000) << "the title and the buttons light a good part of the screen";
}

TEST(AutopilotLookAhead, AShotFallingOntoThePlaneMakesStayingCostlyAndSteppingAsideSafe) {
  const double y = kAutopilotHeight;
  // A shot 100 units above the plane, falling 8 a frame; a slow one far to the left.
  const std::vector<Threat> threats = {{Aabb{416, y - 110, 436, y - 90}, 0, 8}, {Aabb{150, y - 60, 170, y - 40}, 0, 0.5}};
  // The shot spans x 416 to 436, right around the plane at 426. Its lower edge is 90 above y, so
  // at 8 a frame it arrives after about 11 frames.
  const double stay = danger_along(threats, 426, 426, y);
  EXPECT_GT(stay, 0);
  EXPECT_EQ(danger_along(threats, 426, 546, y), 0);  // out of its way before it arrives
  // The target 160 lies within the slow shot's 150 to 170. Its lower edge is 40 above y and falls
  // 0.5 a frame, so it needs 80 frames to reach that height.
  EXPECT_GT(danger_along(threats, 426, 160, y), 0);  // into the other one
  // A shot moving away upward never meets the plane.
  EXPECT_EQ(danger_along({{Aabb{416, y - 110, 436, y - 90}, 0, -8}}, 426, 426, y), 0);
}

TEST_F(HomeTest, AfterABossRushTheAutopilotStartsAnotherOnceBossModeIsOpen) {
  Autopilot pilot;
  GameState& s = f.game.gs;
  s.bsmd = 1;
  s.bsmd_lock = 1;
  open_home();
  // Stops at the first change of room, so the check below sees where the press led and not a later
  // room.
  for (int i = 0; i < 200 && f.world->room() == room_home; ++i) {
    pilot.steer(f.game, in);
    f.frame(in);
  }
  EXPECT_EQ(f.world->room(), room_bsmd);
}
