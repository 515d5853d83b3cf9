// The space background (backdrop cross-fade, dust, planets) and the full-screen flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "core/lasting_objects.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "effects/shine.h"
#include "effects/space_background.h"
#include "engine/numbers.h"
#include "game_fixture.h"

using namespace zv;

namespace {

// Runs the background and the flash frame by frame, and checks both the live objects and the draw
// calls recorded for the latest frame. A backdrop's ttt is -1 while it is idle; setting it to 30
// starts a fade, in which a successor appears on the next frame while the old one thins out above
// it and then goes. Dust and planets are checked for their random ranges, for the exact border
// where they are removed, and for staying persistent through changes of room. The fixture supplies
// the game's sprites and the helpers that create, list and fade these objects.
struct BackgroundFixture : GameFixture {
  BackgroundFixture() { world->set_sprites(game_sprites()); }

  template <class T>
  T* lasting(double x, double y) {
    T* inst = world->create<T>(x, y);
    // The tests go on to check that what such an object makes, be it a backdrop, dust or a planet,
    // is persistent too.
    inst->persistent = true;
    return inst;
  }
  template <class T>
  std::vector<T*> all() {
    // These are plain pointers that hold good only until an object is destroyed, so tests that run
    // further frames keep an InstanceId instead.
    std::vector<T*> out;
    world->each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  void start_fade() {
    // This also resets a backdrop that is already fading to a full 30, which the test of a second
    // start relies on.
    world->each<ptc_bg>([](ptc_bg& b) { b.ttt = 30; });
  }
  // Draw calls of this frame for one sprite-name prefix, in drawing order.
  std::vector<RecordingDraw::Call> sprites_named(const std::string& prefix) const {
    std::vector<RecordingDraw::Call> out;
    for (const auto& c : draw.calls)
      if (c.what == "sprite" && c.name.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
  }
};

// The result is true when none of the five types is present, so callers also check that there are
// objects to judge.
bool persistent_all(BackgroundFixture& f) {
  bool ok = true;
  f.world->each_instance([&](const Instance& i) {
    if (i.is_kind_of(ptc_bg::desc) || i.is_kind_of(trg_dust::desc) || i.is_kind_of(ptc_dust::desc) ||
        i.is_kind_of(ptc_planet::desc) || i.is_kind_of(ptc_planet_far::desc))
      ok = ok && i.persistent;
  });
  return ok;
}

}  // namespace

TEST(SpaceBackground, PicturesHaveTheGeometryTheObjectsDrawThemWith) {
  const SpriteBank& bank = game_sprites();
  // Two identical pictures would fold into one entry of the set, and the count at the end would
  // fall short.
  std::set<std::vector<uint8_t>> backdrops;
  for (int i = 0; i < kBackdropCount; ++i) {
    const Sprite* s = bank.find("s_bg" + std::to_string(i));
    ASSERT_NE(s, nullptr) << i;
    EXPECT_EQ(s->width(), 1200);
    EXPECT_EQ(s->height(), 1);
    EXPECT_EQ(s->origin_x(), 600);
    EXPECT_EQ(s->origin_y(), 0);
    std::vector<uint8_t> bytes;
    int brightest = 0;
    for (const Rgba& p : s->frame(0).pixels) {
      EXPECT_EQ(p.a, 255) << "a backdrop is opaque everywhere";
      bytes.insert(bytes.end(), {p.r, p.g, p.b});
      // This is a weighted brightness in whole numbers, with weights that add up to 1000: white
      // gives 255, and pure green 587 * 255 / 1000 = 149.
      brightest = std::max(brightest, (p.r * 299 + p.g * 587 + p.b * 114) / 1000);
    }
    EXPECT_LT(brightest, 80) << "s_bg" << i << " must stay dark under white text";
    backdrops.insert(bytes);
  }
  EXPECT_EQ(backdrops.size(), 6u) << "six distinct backdrops";

  // Planets are pixel art in the game's palette; only the backdrops mix colours.
  std::vector<AssetMessage> messages;
  Palette palette = load_palette(std::string(ZV_SOURCE_DIR) + "/assets", messages);
  // A fully transparent pixel passes whatever its colour; any other must match one entry in all
  // four channels.
  auto in_palette = [&](Rgba c) {
    if (c.a == 0) return true;
    for (const PaletteEntry& e : palette.entries())
      if (e.colour.r == c.r && e.colour.g == c.g && e.colour.b == c.b && e.colour.a == c.a) return true;
    return false;
  };
  struct Family {
    const char* stem;
    int count, min_size, max_size;
  } families[] = {{"s_planet", kPlanetCount, 48, 96}, {"s_planet_far", kFarPlanetCount, 20, 40}};
  for (const Family& fam : families) {
    for (int i = 0; i < fam.count; ++i) {
      const Sprite* s = bank.find(fam.stem + std::to_string(i));
      ASSERT_NE(s, nullptr) << fam.stem << i;
      EXPECT_GE(std::max(s->width(), s->height()), fam.min_size) << s->name();
      EXPECT_LE(std::max(s->width(), s->height()), fam.max_size) << s->name();
      // Dividing by 2.0 keeps the half unit: a picture 49 wide needs its origin at 24.5.
      EXPECT_EQ(s->origin_x(), s->width() / 2.0) << s->name();
      EXPECT_EQ(s->origin_y(), s->height() / 2.0) << s->name();
      int foreign = 0;
      // Misses are summed, so a bad picture gives one failure with a pixel count instead of one
      // failure per pixel.
      for (const Rgba& c : s->frame(0).pixels) foreign += !in_palette(c);
      EXPECT_EQ(foreign, 0) << s->name();
    }
  }
}

TEST(SpaceBackground, BackdropIsAStretchedStripUntilAFadeReplacesIt) {
  BackgroundFixture f;
  auto* bg = f.lasting<ptc_bg>(kRoomCentre, -30);
  EXPECT_EQ(bg->ttt, -1);
  f.frames(20);
  ASSERT_EQ(f.all<ptc_bg>().size(), 1u) << "an idle backdrop stays alone";
  auto drawn = f.sprites_named("s_bg");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, kRoomCentre);
  EXPECT_EQ(drawn[0].y, -30);
  // The picture is one unit high with its origin at the top, so this scale makes a strip reaching
  // from y -30 down to 1170.
  EXPECT_EQ(drawn[0].how.yscale, 1200);
  EXPECT_EQ(drawn[0].alpha, 1);

  // The id outlives the object: the loop below runs until the old backdrop is gone, and bg must
  // not be used after that.
  InstanceId old_id = bg->id();
  f.start_fade();
  f.frames(1);
  auto both = f.all<ptc_bg>();
  ASSERT_EQ(both.size(), 2u) << "the successor comes on the next frame";
  ptc_bg* next = both[0]->id() == old_id ? both[1] : both[0];
  EXPECT_TRUE(next->persistent);
  EXPECT_EQ(next->ttt, -1);
  EXPECT_EQ(next->x, kRoomCentre);
  EXPECT_EQ(next->y, -30);
  // The fading colour lies over the new one, or the cross-fade would not show.
  EXPECT_EQ(next->depth, kBackdropDepth);
  EXPECT_EQ(bg->depth, kBackdropFadingDepth);
  // Deeper objects are drawn first, so even the fading backdrop stays behind the far planets.
  EXPECT_GT(kBackdropFadingDepth, kFarPlanetDepth);
  drawn = f.sprites_named("s_bg");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].alpha, 1) << "the fade's first frame is drawn at 30/30";

  std::vector<double> alphas;
  // The limit of 40 ends the loop if the old backdrop never goes. The fading one is drawn after
  // its successor, so back() is its call. The frame at 30/30 came before the loop, which leaves
  // 29/30 down to 2/30, or 28 values.
  while (f.world->find<ptc_bg>(old_id) && alphas.size() < 40) {
    f.frames(1);
    if (f.world->find<ptc_bg>(old_id)) alphas.push_back(f.sprites_named("s_bg").back().alpha);
  }
  ASSERT_EQ(alphas.size(), 28u) << "drawn at 30/30 .. 2/30, gone on the 30th frame of the fade";
  for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], (29.0 - i) / 30, 1e-12);
  EXPECT_EQ(f.all<ptc_bg>().size(), 1u);
}

TEST(SpaceBackground, ASecondStartDuringAFadeLeavesExactlyOneBackdrop30FramesLater) {
  // These are the first frame of a fade, one midway, and the last on which the old backdrop still
  // exists.
  for (int into_fade : {1, 10, 29}) {
    BackgroundFixture f;
    f.lasting<ptc_bg>(kRoomCentre, -30);
    f.start_fade();
    f.frames(into_fade);
    ASSERT_EQ(f.all<ptc_bg>().size(), 2u);
    f.start_fade();  // the old one restarts, the new one begins fading too
    f.frames(1);
    EXPECT_EQ(f.all<ptc_bg>().size(), 3u) << into_fade << ": only the new one makes a successor";
    // Both fading backdrops were set to 30 together. They have now run 29 frames and are still
    // there; the 30th removes them both and leaves the newest alone.
    f.frames(28);
    EXPECT_EQ(f.all<ptc_bg>().size(), 3u) << into_fade;
    f.frames(1);
    auto left = f.all<ptc_bg>();
    ASSERT_EQ(left.size(), 1u) << into_fade;
    EXPECT_EQ(left[0]->ttt, -1);
    EXPECT_EQ(left[0]->image_alpha, 1);
    EXPECT_TRUE(persistent_all(f));
  }
}

TEST(SpaceBackground, DustFansOutFromTheTopCentreAndIsDrawnAtItsDepth) {
  BackgroundFixture f;
  const double l = f.game.gs.edge_l, r = f.game.gs.edge_r;
  const std::set<std::vector<int>> colours = {{255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {0, 0, 255}, {128, 0, 128}};
  struct Case {
    // The heading turns evenly from 255 at the left edge to 285 at the right. At 160 units in, a
    // quarter of the 640 wide field, it is 255 + 30 / 4 = 262.5, and 270 at the centre is straight
    // down.
    double x, heading;
  } cases[] = {{l, 255}, {l + 160, 262.5}, {kRoomCentre, 270}, {r, 285}};
  for (const Case& c : cases) {
    // Speed and size are random, hence the twenty samples. Their limits scale with deep: at 0.4
    // the speed is from 2 to below 8 and the size from 0.4 to below 1.
    for (int i = 0; i < 20; ++i) {
      auto* d = f.world->create<ptc_dust>(c.x, 0);
      EXPECT_NEAR(d->direction(), c.heading, 1e-9) << c.x;
      EXPECT_GE(d->deep, 0.4);
      EXPECT_LT(d->deep, 0.8);
      EXPECT_GE(d->speed(), 5 * d->deep - 1e-9);
      EXPECT_LT(d->speed(), 20 * d->deep);
      EXPECT_GE(d->size, d->deep - 1e-9);
      EXPECT_LT(d->size, 2.5 * d->deep);
      EXPECT_TRUE(colours.count({d->ccc.r, d->ccc.g, d->ccc.b}));
      EXPECT_EQ(d->depth, kDustDepth);
      d->destroy();
    }
  }
  auto* d = f.world->create<ptc_dust>(kRoomCentre, 500);
  // Stopped, the dust is drawn where it was created. The left edge at centre minus size shows that
  // size is half the square's width.
  d->set_speed(0);
  f.frames(1);
  ASSERT_EQ(f.draw.count("rect"), 1);
  EXPECT_EQ(f.draw.calls[0].x, kRoomCentre - d->size);
  EXPECT_EQ(f.draw.calls[0].alpha, d->deep);
}

TEST(SpaceBackground, DustGoesOnceItLeavesThePlayfield) {
  BackgroundFixture f;
  const double l = f.game.gs.edge_l, r = f.game.gs.edge_r, h = kRoomHeight;
  struct Case {
    double x, y;
    // A place exactly on the border still counts as inside; 0.01 beyond it the dust is removed on
    // the next frame.
    bool stays;
  } cases[] = {{l, 500, true},  {r, 500, true},  {kRoomCentre, h, true},   {l - 0.01, 500, false},
               {r + 0.01, 500, false}, {kRoomCentre, h + 0.01, false}, {l - 50, -10, false}};
  for (const Case& c : cases) {
    auto* d = f.world->create<ptc_dust>(c.x, c.y);
    d->set_speed(0);
    InstanceId id = d->id();
    f.frames(1);
    EXPECT_EQ(f.world->exists(id), c.stays) << c.x << "," << c.y;
    if (c.stays) f.world->find<ptc_dust>(id)->destroy();
  }
  // Moving dust is never drawn outside the playfield on its way out.
  auto* d = f.world->create<ptc_dust>(l + 1, 500);
  // It starts one unit inside and moves 5 to the left, so the first frame takes it to l - 4. There
  // it is no longer drawn, and the second frame removes it.
  d->motion_set(180, 5);
  f.frames(1);
  EXPECT_EQ(f.draw.count("rect"), 0);
  EXPECT_EQ(f.all<ptc_dust>().size(), 1u);
  f.frames(1);
  EXPECT_TRUE(f.all<ptc_dust>().empty());
}

TEST(SpaceBackground, DustGeneratorFeedsPersistentDustAndFarPlanetsAtTheTop) {
  BackgroundFixture f;
  f.lasting<trg_dust>(0, 0);
  int dust_seen = 0, far_seen = 0;
  std::set<InstanceId> known;
  for (int i = 0; i < 1500; ++i) {
    f.frames(1);
    f.world->each_instance([&](const Instance& inst) {
      // Each instance is judged once, on the first frame it is seen, or the totals would count it
      // again on every frame it lives.
      if (!known.insert(inst.id()).second) return;
      bool dust = inst.is_kind_of(ptc_dust::desc), far = inst.is_kind_of(ptc_planet_far::desc);
      if (!dust && !far) return;
      dust_seen += dust;
      far_seen += far;
      EXPECT_TRUE(inst.persistent);
      // Created at y 0 during the step; moved once since.
      EXPECT_GE(inst.xstart, f.game.gs.edge_l);
      EXPECT_LT(inst.xstart, f.game.gs.edge_l + 640);
      EXPECT_EQ(inst.ystart, 0);
    });
  }
  // About 100 and 6 expected; far outside these only if the rates were wrong.
  EXPECT_GT(dust_seen, 60);
  EXPECT_LT(dust_seen, 150);
  EXPECT_GE(far_seen, 1);
  EXPECT_LT(far_seen, 20);
}

TEST(SpaceBackground, LargePlanetIsRecycledAboveOnceFullyBelowTheRoom) {
  BackgroundFixture f;
  auto* p = f.lasting<ptc_planet>(300, 0);
  ASSERT_NE(p->sprite_ptr(), nullptr);
  EXPECT_EQ(p->sprite_ptr()->name().compare(0, 8, "s_planet"), 0);
  EXPECT_GE(p->image_xscale, 2);
  EXPECT_LT(p->image_xscale, 6);
  // The bounds above put r from 0 to below 2, so the speed runs from 1 to below about 1.67 and
  // larger planets fall faster.
  EXPECT_NEAR(p->image_xscale, 2 + 2 * p->r, 1e-12);
  EXPECT_NEAR(p->vspeed(), 1 + p->r / 3, 1e-12);
  EXPECT_EQ(p->depth, kPlanetDepth);

  // The origin is in the middle of the picture, so at this y its top edge just touches the bottom
  // of the room.
  double bottom = kRoomHeight + p->sprite_height() / 2;
  p->set_vspeed(0);
  p->y = bottom;
  InstanceId id = p->id();
  f.frames(1);
  ASSERT_TRUE(f.world->exists(id)) << "still touching the room's bottom edge";
  p->y = bottom + 0.01;
  f.frames(1);
  EXPECT_FALSE(f.world->exists(id));
  auto planets = f.all<ptc_planet>();
  ASSERT_EQ(planets.size(), 1u) << "one large planet at a time";
  ptc_planet* next = planets[0];
  EXPECT_TRUE(next->persistent);
  EXPECT_GE(next->xstart, f.game.gs.edge_l - 100);
  EXPECT_LT(next->xstart, f.game.gs.edge_l + 740);
  EXPECT_LE(next->ystart, -500);
  EXPECT_GE(next->ystart, -1000);
  EXPECT_EQ(next->ystart, std::floor(next->ystart)) << "a whole number of units up";
}

TEST(SpaceBackground, LargePlanetPicksEveryPictureWithTheLastOneRarer) {
  BackgroundFixture f;
  std::vector<int> seen(kPlanetCount, 0);
  for (int i = 0; i < 1300; ++i) {
    auto* p = f.world->create<ptc_planet>(300, 0);
    const std::string& name = p->sprite_ptr()->name();
    // The prefix s_planet has eight letters, so what is left is the picture's number: s_planet6
    // gives 6.
    seen[std::stoi(name.substr(8))] += 1;
    p->destroy();
  }
  // Expected 1300 * (1/14 + 1/12) ~ 201 for 0..5 and 1300/14 ~ 93 for 6.
  for (int i = 0; i < 6; ++i) EXPECT_GT(seen[static_cast<size_t>(i)], 150) << i;
  // The count varies around 93 with a standard deviation of about 9, so both limits lie more than
  // four deviations away and chance will hardly break them.
  EXPECT_GT(seen[6], 50);
  EXPECT_LT(seen[6], 140);
}

TEST(SpaceBackground, FarPlanetsAreFaintSmallAndGoBelow1160) {
  BackgroundFixture f;
  std::vector<int> seen(kFarPlanetCount, 0);
  for (int i = 0; i < 600; ++i) {
    auto* p = f.world->create<ptc_planet_far>(300, 0);
    double r = p->r;
    // One random r sets the scale, the opacity and the speed together, so a larger far planet is
    // also less faint and a little faster.
    EXPECT_NEAR(p->image_xscale, 0.1 + r / 2, 1e-12);
    EXPECT_NEAR(p->image_alpha, 0.1 + r / 3, 1e-12);
    EXPECT_NEAR(p->vspeed(), 0.5 + r / 20, 1e-12);
    EXPECT_EQ(p->depth, kFarPlanetDepth);
    seen[static_cast<size_t>(std::stoi(p->sprite_ptr()->name().substr(12)))] += 1;
    p->destroy();
  }
  EXPECT_GT(seen[1], seen[0] + seen[2]) << "picture 1 is picked half the time";
  for (int n : seen) EXPECT_GT(n, 50);

  for (double y : {1160.0, 1160.01}) {
    auto* p = f.world->create<ptc_planet_far>(300, y);
    // Left moving, the planet at exactly 1160 would cross the border in its first step and the
    // case would prove nothing.
    p->set_vspeed(0);
    InstanceId id = p->id();
    f.frames(1);
    EXPECT_EQ(f.world->exists(id), y <= 1160) << y;
  }
}

TEST(SpaceBackground, LayersLieUnderPlayAndEverythingSurvivesScreenChanges) {
  BackgroundFixture f;
  create_lasting_objects(f.game);
  create_first_planets(f.game);
  ASSERT_EQ(f.all<ptc_bg>().size(), 1u);
  ASSERT_EQ(f.all<ptc_planet_far>().size(), 10u);
  f.world->first<ptc_bg>()->ttt = 30;
  f.frames(200);  // dust appears, the fade has made a new backdrop
  ASSERT_GT(f.all<ptc_dust>().size(), 0u);
  ASSERT_TRUE(persistent_all(f));

  auto census = [&] {
    return std::vector<size_t>{f.all<ptc_bg>().size(), f.all<trg_dust>().size(), f.all<ptc_dust>().size(),
                               f.all<ptc_planet>().size(), f.all<ptc_planet_far>().size()};
  };
  for (Room room : {room_home, room_over, room_shop_up}) {
    // No frame runs between the two counts, so dust that comes or goes by itself cannot upset the
    // comparison.
    auto before = census();
    f.world->start_room(room);  // what every change of screen does at the end of a frame
    EXPECT_EQ(census(), before) << room_name(room);
    f.frames(30);
    EXPECT_TRUE(persistent_all(f));
  }

  // Drawn deepest first: backdrop, far planets, dust, large planet.
  f.frames(1);
  // Dust is drawn as rectangles, which carry no sprite name to sort by, so its calls are
  // recognised by their left edge. The edges are gathered right after the frame, while positions
  // still equal the drawn ones exactly.
  std::set<double> dust_left_edges;
  f.world->each<ptc_dust>([&](ptc_dust& d) { dust_left_edges.insert(d.x - d.size); });
  auto rank = [&](const RecordingDraw::Call& c) {
    if (c.what == "rect") return dust_left_edges.count(c.x) ? 2 : -1;
    if (c.name.compare(0, 4, "s_bg") == 0) return 0;
    // This test must come before the one for s_planet, whose shorter prefix fits the far planets
    // as well.
    if (c.name.compare(0, 12, "s_planet_far") == 0) return 1;
    if (c.name.compare(0, 8, "s_planet") == 0) return 3;
    return -1;
  };
  std::vector<int> ranks;
  for (const auto& c : f.draw.calls)
    if (rank(c) >= 0) ranks.push_back(rank(c));
  // Sorted ranks alone would also pass with a layer missing, so the next check asks for all four.
  EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
  EXPECT_EQ(std::set<int>(ranks.begin(), ranks.end()).size(), 4u) << "every layer was drawn";
}

TEST(Shine, CoversTheVisibleViewAtTttOverSevenThenGoes) {
  struct Case {
    const char* what;
    double ttt;
    std::vector<double> alphas;
  } cases[] = {
      {"one frame", 1, {1.0 / 7}},
      {"default", -1, {5.0 / 7, 4.0 / 7, 3.0 / 7, 2.0 / 7, 1.0 / 7}},
      {"nothing left", 0, {}},
  };
  for (const Case& c : cases) {
    GameFixture f;
    f.world->view = {100, 0, 640, 1136};
    // The view starts at 100 and the shake adds 7, hence the expected left edge of 107.
    f.world->shake_x = 7;
    auto* s = f.world->create<ptc_shine>(0, 0);
    // A negative value in the table keeps the object's own starting count, which the expected
    // alphas show to be 5.
    if (c.ttt >= 0) s->ttt = c.ttt;
    InstanceId id = s->id();
    std::vector<double> seen;
    for (int i = 0; i < 10; ++i) {
      f.frames(1);
      for (const auto& call : f.draw.calls) {
        if (call.what != "rect") continue;
        seen.push_back(call.alpha);
        EXPECT_EQ(call.color, (Color{255, 0, 0})) << c.what;
        EXPECT_EQ(call.x, 107) << "the shaken view's left edge";
        EXPECT_EQ(call.y, 0);
      }
    }
    ASSERT_EQ(seen.size(), c.alphas.size()) << c.what;
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.alphas[i], 1e-12) << c.what << " " << i;
    EXPECT_FALSE(f.world->exists(id)) << c.what;
  }
}

TEST(Shine, ScreenFadeInIsTenBlackFramesOverEverything) {
  BackgroundFixture f;
  f.lasting<ptc_bg>(kRoomCentre, -30);
  auto* above = f.world->create<ptc_shine>(0, 0);
  // This flash lies just one step behind the fade, and its count of 20 outlasts the twelve frames,
  // so it would be the last call drawn if the fade were not above it.
  above->depth = -99;
  above->ttt = 20;
  ptc_shine* fade = screen_fade_in(*f.world);
  EXPECT_EQ(fade->depth, -100);
  EXPECT_EQ(fade->ccc, kBlack);
  InstanceId id = fade->id();
  std::vector<double> alphas;
  for (int i = 0; i < 12; ++i) {
    f.frames(1);
    const auto& last = f.draw.calls.back();
    // Once the fade is gone the last call is the other flash, which is not black, so the two spare
    // frames add nothing.
    if (last.what == "rect" && last.color == kBlack) alphas.push_back(last.alpha);
  }
  // A count from 10 down to 1 is divided by 7 and capped at 1: 10/7, 9/7, 8/7 and 7/7 all give 1,
  // then 6/7 falls to 1/7.
  const std::vector<double> expected = {1, 1, 1, 1, 6.0 / 7, 5.0 / 7, 4.0 / 7, 3.0 / 7, 2.0 / 7, 1.0 / 7};
  ASSERT_EQ(alphas.size(), expected.size()) << "drawn last on each of its ten frames";
  for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-12) << i;
  EXPECT_FALSE(f.world->exists(id));
}
