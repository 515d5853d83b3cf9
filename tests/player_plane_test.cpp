// The plane: creation, relative dragging, clamping, hits, destruction, the guns'
// periods, the weapon modes, the laser's lifetime, the weapon's end, magnet and shield.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/explosions.h"
#include "effects/plane_effects.h"
#include "effects/shine.h"
#include "player/bullets.h"
#include "player/laser_beam.h"
#include "player/plane.h"
#include "player/spinning_blade.h"
#include "player_fixture.h"

using namespace zv;
using namespace probe;

namespace {

// GoogleTest builds a new PlaneTest for each test, so upgrades and counters start fresh per test
// but carry over between the rows of a table. Tables whose rows count sounds or hits therefore
// build a PlaneFixture per row.
struct PlaneTest : ::testing::Test {
  PlaneFixture f;
  GameState& g = f.game.gs;
};

// Bullets of one type created since the last look, frame by frame.
template <class T>
struct NewBullets {
  InstanceId seen = 0;
  // Returns the live bullets whose id is above the highest one seen at the previous look; the
  // first call, with seen at 0, returns whatever is in flight. A bullet that appears and dies
  // between two looks is missed, so callers that count per frame look after each step.
  std::vector<T*> take(PlaneFixture& f) {
    std::vector<T*> out;
    // The new mark is kept apart until the walk ends. Raising seen inside the loop would drop a
    // new bullet with a lower id if it were visited after one with a higher id.
    InstanceId top = seen;
    f.world->each<T>([&](T& b) {
      if (b.id() > seen) out.push_back(&b);
      top = std::max(top, b.id());
    });
    seen = top;
    return out;
  }
};

// The frames (from 1) on which a sound started, over n frames.
std::vector<int> frames_playing(PlaneFixture& f, std::initializer_list<const char*> names, int n) {
  std::vector<int> out;
  auto total = [&] {
    int t = 0;
    for (const char* s : names) t += f.plays(s);
    return t;
  };
  for (int i = 1; i <= n; ++i) {
    int before = total();
    f.step();
    if (total() > before) out.push_back(i);
  }
  return out;
}

// n frames give n - 1 gaps: {1, 12, 23} becomes {11, 11}. With fewer than two frames the result is
// empty and a loop over it checks nothing, which is why callers assert the number of frames too.
std::vector<int> gaps(const std::vector<int>& frames) {
  std::vector<int> out;
  for (size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
  return out;
}

}  // namespace

TEST_F(PlaneTest, CreationReadsTheUpgradesSkillsAndCard) {
  struct Case {
    const char* what;
    double skill12, level6, card, skill6, level0, magnet_before;
    double hp, size, atp;
    const char* bullet;
    double magnet;
  } cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 2, 12.5, 1.2, "s_blt96", 0},
      {"extra hit points", 1, 3, 0, 0, 0, 0, 5, 12.5, 1.2, "s_blt96", 0},
      {"card 1", 0, 0, 1, 0, 0, 0, 3, 12.5, 1.2, "s_blt96", 0},
      {"plane 16", 0, 0, 0, 22, 0, 0, 2, 1.5, 1.2, "s_blt96", 0},
      {"gun level 1", 0, 0, 0, 0, 1, 0, 2, 12.5, 1.2, "s_blt95", 0},
      {"gun level 9", 0, 0, 0, 0, 9, 0, 2, 12.5, 1.2, "s_blt91", 0},
      {"gun level 10", 0, 0, 0, 0, 10, 0, 2, 12.5, 1.2, "s_blt91", 0},
      // A level beyond the track still picks an existing picture.
      {"damaged gun level", 0, 0, 0, 0, 40, 0, 2, 12.5, 3.2, "s_blt91", 0},
      {"card 5 magnet", 0, 0, 5, 0, 0, 0, 2, 12.5, 1.2, "s_blt96", 1e18},
      {"an old magnet ends", 0, 0, 0, 0, 0, 300, 2, 12.5, 1.2, "s_blt96", 0},
  };
  for (const Case& c : cases) {
    // The plane reads these values while it is being created, so they are set before f.plane().
    // Each row writes all six, because g is shared by the rows and a value left from the row
    // before would leak in.
    g.skill[12] = c.skill12;
    g.upgrade_level[6] = c.level6;
    g.card = c.card;
    g.skill[6] = c.skill6;
    g.upgrade_level[0] = c.level0;
    g.magnet = c.magnet_before;
    cha_pl* p = f.plane();
    EXPECT_EQ(p->hp, c.hp) << c.what;
    EXPECT_EQ(p->size, c.size) << c.what;
    EXPECT_DOUBLE_EQ(p->atp_blt, c.atp) << c.what;
    ASSERT_NE(f.world->sprites().get(p->spr_mgun), nullptr) << c.what;
    EXPECT_EQ(f.world->sprites().get(p->spr_mgun)->name(), c.bullet) << c.what;
    EXPECT_EQ(g.magnet, c.magnet) << c.what;
    p->destroy();
  }
}

TEST_F(PlaneTest, PictureAnimationAndBombButtonSide) {
  struct Case {
    double avt, left;
    double speed, bomb_x;
  } cases[] = {{0, -1, 1, 206}, {18, 1, 0.7, 646}, {19, -1, 0.8, 206}, {21, -1, 0.7, 206},
               {22, -1, 0.2, 206}, {24, 1, 0.3, 646}, {7, 1, 1, 646}};
  for (const Case& c : cases) {
    g.avt = c.avt;
    g.left = c.left;
    cha_pl* p = f.plane();
    const Sprite* s = p->sprite_ptr();
    ASSERT_NE(s, nullptr) << c.avt;
    EXPECT_EQ(s->name(), "s_plane" + std::to_string(static_cast<int>(c.avt)));
    EXPECT_EQ(p->image_speed, c.speed) << c.avt;
    EXPECT_EQ(p->image_xscale, 5);
    std::vector<double> xs;
    f.world->each_instance([&](const Instance& i) {
      if (std::string(i.type().name) == "bt_bomb" && i.alive()) xs.push_back(i.x);
    });
    ASSERT_EQ(xs.size(), 1u) << c.avt;
    EXPECT_EQ(xs[0], c.bomb_x) << c.avt;
    // Destroying the plane takes its bomb button along; otherwise the next row would find two
    // buttons and fail the size check.
    p->destroy();
    f.steps(1);
  }
}

TEST_F(PlaneTest, StartingWeaponOnFirstLifeAndAfterARevive) {
  g.upgrade_level[1] = 2;
  g.skill[3] = 60;
  // 30 frames per level of upgrade 1, a base of 250 and skill 3 in full: 60 + 250 + 60 = 370. A
  // weapon that is picked up has another base, 400, in the power-up tests.
  const double P = 30 * 2 + 250 + 60;
  struct Case {
    double avt, re;
    bool boss6;
    double mode, mode_t;  // mode -1: any weapon 10..18
  } cases[] = {
      {0, 0, false, 0, 0},   {19, 0, false, 15, P}, {20, 0, false, 17, P}, {21, 0, false, 16, P},
      {24, 0, false, 14, P}, {18, 0, false, 0, 0},  {0, 1, false, -1, P},  {20, 1, false, -1, P},
      {0, 1, true, 0, 0},    {19, 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    g.avt = c.avt;
    g.re = c.re;
    // The boss has to exist before the plane is created, since that is when the starting weapon is
    // chosen. With it present a revived plane gets mode 0 instead of a random weapon.
    Instance* boss = c.boss6 ? f.world->create_by_name("boss_6", 426, -300) : nullptr;
    cha_pl* p = f.plane();
    if (c.mode < 0) {
      EXPECT_GE(p->mode, 10) << c.avt;
      EXPECT_LE(p->mode, 18) << c.avt;
      EXPECT_EQ(p->mode, std::floor(p->mode));
    } else {
      EXPECT_EQ(p->mode, c.mode) << c.avt << " re " << c.re;
    }
    EXPECT_EQ(p->mode_t, c.mode_t) << c.avt << " re " << c.re;
    EXPECT_EQ(p->ttt, 0);
    p->destroy();
    if (boss) boss->destroy();
  }
}

TEST_F(PlaneTest, RelativeDragFollowsTheFirstHeldTouchAndKeepsItsAnchor) {
  // Two units of plane travel per unit of finger travel. From the anchor, finger (300, 700) and
  // plane (426, 900), a finger at (310, 690) gives x = 426 + 2 * 10 = 446 and y = 900 - 2 * 10 =
  // 880.
  g.ctrl = 2;
  cha_pl* p = f.plane(426, 900);
  struct Step {
    const char* what;
    TouchAction a;
    int touch;
    double tx, ty;
    double x, y;
  } steps[] = {
      {"touch 0 goes down: the anchor, no move", TouchAction::down, 0, 300, 700, 426, 900},
      {"touch 0 moves: twice the travel", TouchAction::move, 0, 310, 690, 446, 880},
      {"touch 1 goes down: ignored", TouchAction::down, 1, 600, 200, 446, 880},
      {"touch 1 moves: still ignored", TouchAction::move, 1, 650, 250, 446, 880},
      // Touch 1 takes over from the old anchor (426, 900, 300, 700), clamped.
      {"touch 0 lifts: touch 1 jumps the plane", TouchAction::up, 0, 310, 690, 733.5, 12.5},
      {"touch 0 down again: a new anchor", TouchAction::down, 0, 100, 100, 733.5, 12.5},
      {"touch 0 moves", TouchAction::move, 0, 90, 120, 713.5, 52.5},
      {"touch 1 lifts: touch 0 still steers", TouchAction::up, 1, 650, 250, 713.5, 52.5},
      {"touch 0 lifts: the plane stays", TouchAction::up, 0, 500, 500, 713.5, 52.5},
  };
  // The rows are one continuous gesture with one touch event per frame, so their order matters.
  // When touch 0 lifts, touch 1 at (650, 250) is measured from the old anchor: x = 426 + 2 * 350 =
  // 1126, stopped at 733.5, and y = 900 - 2 * 450 = 0, stopped at 12.5.
  for (const Step& s : steps) {
    f.touch(s.a, s.touch, s.tx, s.ty);
    f.step();
    EXPECT_DOUBLE_EQ(p->x, s.x) << s.what;
    EXPECT_DOUBLE_EQ(p->y, s.y) << s.what;
  }
}

TEST_F(PlaneTest, ClampingLeavesTheAnchorSoAFingerPastTheEdgeMustComeBack) {
  g.ctrl = 3;
  cha_pl* p = f.plane(426, 900);
  f.touch(TouchAction::down, 0, 400, 900);
  f.step();
  // The target is 426 + 3 * (tx - 400), then clamped to 118.5..733.5. If clamping moved the anchor
  // too, coming back from 600 to 550 would give 733.5 - 150 = 583.5 instead of staying on the
  // edge.
  struct Step {
    double tx;
    double x;
  } steps[] = {
      {500, 726},    // three units per unit of travel
      {600, 733.5},  // past the right edge: stops at edge_r - size
      {550, 733.5},  // unclamped 876: still on the edge
      {502, 732},    // unclamped 732: inside again
      {300, 126},
      {200, 118.5},  // left edge
  };
  for (const Step& s : steps) {
    f.touch(TouchAction::move, 0, s.tx, 900);
    f.step();
    EXPECT_DOUBLE_EQ(p->x, s.x) << s.tx;
  }
}

TEST_F(PlaneTest, PlaneSixteenReachesWithinItsRadiusOfEveryEdge) {
  g.skill[6] = 22;
  // At ctrl 1, with the finger put down on the plane itself, the unclamped target equals the
  // finger position, so the rows test the limits alone. The radius of 1.5 gives 106 + 1.5 = 107.5
  // and 746 - 1.5 = 744.5 across, 1.5 and 1136 - 1.5 = 1134.5 down.
  g.ctrl = 1;
  cha_pl* p = f.plane(426, 900);
  f.touch(TouchAction::down, 0, 426, 900);
  f.step();
  struct Step {
    double tx, ty, x, y;
  } steps[] = {{-2000, 900, 107.5, 900}, {2000, 900, 744.5, 900}, {426, -5000, 426, 1.5}, {426, 5000, 426, 1134.5}};
  for (const Step& s : steps) {
    f.touch(TouchAction::move, 0, s.tx, s.ty);
    f.step();
    EXPECT_DOUBLE_EQ(p->x, s.x);
    EXPECT_DOUBLE_EQ(p->y, s.y);
  }
}

TEST_F(PlaneTest, HitsWithAndWithoutShield) {
  struct Case {
    const char* what;
    double hp, shield, skill1, block;
    bool shot;  // an enemy shot instead of a monster
    bool plane_alive;
    double hp_after, shield_after;
    bool foe_alive;
    int hit_sound, shielded_sound;
  } cases[] = {
      {"last hit point, unshielded shot", 1, 0, 0, 0, true, false, 1, 0, false, 1, 0},
      {"last hit point, shielded shot", 1, 5, 0, 0, true, true, 1, 4, false, 0, 1},
      {"a hit with hit points to spare", 3, 0, 0, 0, true, true, 2, 30, false, 1, 0},
      {"skill 1 lengthens the shield", 3, 0, 120, 0, false, true, 2, 150, false, 1, 0},
      {"a solid monster survives", 3, 0, 0, 1, false, true, 2, 30, true, 1, 0},
      {"a sturdy part survives", 3, 0, 0, 2, false, true, 2, 30, true, 1, 0},
      {"ramming while shielded still kills", 3, 10, 0, 0, false, true, 3, 9, false, 0, 1},
      {"a solid monster while shielded", 3, 10, 0, 1, false, true, 3, 9, true, 0, 1},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.skill[1] = c.skill1;
    cha_pl* p = fx.plane(426, 900);
    // Set after creation, which writes its own hit points. The step takes one frame off a shield
    // that is already up, so 5 becomes 4 and 10 becomes 9, while a fresh hit leaves the full 30
    // plus skill 1, as in 30 + 120 = 150.
    p->hp = c.hp;
    p->shield = c.shield;
    enemy_mother* foe = c.shot ? static_cast<enemy_mother*>(fx.make<enemy_blt_probe>(426, 905))
                               : static_cast<enemy_mother*>(fx.make<pl_probe>(426, 905));
    foe->block = c.block;
    // Ids are taken before the step because either object may be gone after it. exists() asks by
    // id, and p is read again only in rows where the plane survives.
    const InstanceId pid = p->id(), fid = foe->id();
    fx.step();
    EXPECT_EQ(fx.world->exists(pid), c.plane_alive) << c.what;
    EXPECT_EQ(fx.world->exists(fid), c.foe_alive) << c.what;
    EXPECT_EQ(fx.plays(snd::plane_hit), c.hit_sound) << c.what;
    EXPECT_EQ(fx.plays(snd::shield_hit), c.shielded_sound) << c.what;
    if (c.plane_alive) {
      EXPECT_EQ(p->hp, c.hp_after) << c.what;
      EXPECT_EQ(p->shield, c.shield_after) << c.what;
      EXPECT_EQ(fx.count_named("buff_shield"), c.hit_sound) << c.what;
    }
    if (c.hit_sound) {
      EXPECT_GE(fx.game.gs.shake, 15) << c.what;
      EXPECT_EQ(fx.count<ptc_shine>(), 1) << c.what;
    }
  }
}

TEST_F(PlaneTest, ContinuousContactWithASolidCostsOneHitPointPerShield) {
  cha_pl* p = f.plane(426, 900);
  p->hp = 5;
  pl_probe* wall = f.make<pl_probe>(426, 900);
  // block 1 keeps the wall alive through contact. The hit on frame 1 gives 30 frames of shield,
  // which run out on frame 31, and the wall, still overlapping, costs the next point on that same
  // frame. Four hits in 100 frames take 5 hit points down to 1.
  wall->block = 1;
  wall->hp = wall->hp_max = 1e9;  // the base gun's bullets do not wear it away
  std::vector<int> hits;
  for (int i = 1; i <= 100; ++i) {
    double before = p->hp;
    f.step();
    if (p->hp < before) hits.push_back(i);
  }
  EXPECT_EQ(hits, (std::vector<int>{1, 31, 61, 91}));
  EXPECT_EQ(p->hp, 1);
}

TEST_F(PlaneTest, TheShieldBubbleFollowsThePlaneAndGoesWithTheShield) {
  cha_pl* p = f.plane(426, 900);
  p->hp = 3;
  const InstanceId shot = f.make<enemy_blt_probe>(426, 900)->id();
  f.step();
  ASSERT_FALSE(f.world->exists(shot));
  Instance* bubble = f.world->find<Instance>(p->ins_s);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->y, 898);  // created 2 units above the plane
  f.touch(TouchAction::down, 0, 400, 600);
  f.step();
  f.touch(TouchAction::move, 0, 410, 600);
  f.step();
  EXPECT_EQ(bubble->x, p->x);
  EXPECT_EQ(bubble->y, p->y);
  f.steps(27);  // 29 frames after the hit: one frame of shield left
  EXPECT_EQ(f.count_named("buff_shield"), 1);
  f.step();
  EXPECT_EQ(p->shield, 0);
  EXPECT_EQ(f.count_named("buff_shield"), 0);
}

TEST_F(PlaneTest, ContactUsesExactOutlinesOnlyWhileBricksOrTheMusicBossLaserExist) {
  struct Case {
    const char* what;
    const char* present;  // a type that switches exact outlines on, or null
    bool hit;
  } cases[] = {
      {"boxes: the hollow square's box touches", nullptr, true},
      {"falling blocks: its outline does not", "boss_6_brick_mother", false},
      {"the music boss's laser: nor here", "boss_8_laser", false},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    // Created far above, at y -500, so it switches the contact rule without touching the plane
    // itself. A type that cannot be created skips the rest of the test, the remaining rows
    // included.
    if (c.present && !fx.world->create_by_name(c.present, 426, -500)) GTEST_SKIP() << c.present << " has no factory";
    cha_pl* p = fx.plane(426, 900);
    p->hp = 3;
    // The hollow square is centred on the plane. The boxes overlap, so box contact costs a point
    // (3 to 2), while the plane's outline stays inside the empty middle and exact contact costs
    // none.
    fx.make<pl_probe_ring>(426, 900);
    fx.step();
    EXPECT_EQ(p->hp, c.hit ? 2 : 3) << c.what;
  }
}

TEST_F(PlaneTest, PlanesWithTheBlastSkillSetOffABlastWhenHit) {
  g.skill[9] = 1;
  cha_pl* p = f.plane(426, 900);
  p->hp = 3;
  f.make<enemy_blt_probe>(426, 900);
  f.step();
  auto booms = f.all<ptc_boom>();
  ASSERT_EQ(booms.size(), 1u);
  EXPECT_EQ(booms[0]->size, 25);
  EXPECT_EQ(booms[0]->atp, 5);
  EXPECT_EQ(booms[0]->bonus, 1);
  EXPECT_EQ(g.shake, 21);
  EXPECT_EQ(f.plays(snd::big_explosion), 1);
  auto flashes = f.all<ptc_shine>();
  ASSERT_EQ(flashes.size(), 2u);
  EXPECT_EQ(flashes[1]->ccc, kWhite);
  EXPECT_EQ(p->hp, 2);
}

TEST_F(PlaneTest, DestructionHandsOverToTheDeathCountdown) {
  std::vector<std::string> shots;
  f.game.save_screenshot = [&](const std::string& path) {
    shots.push_back(path);
    return true;
  };
  g.re_time = 0;
  cha_pl* p = f.plane(426, 900);
  p->hp = 1;
  f.world->create_by_name("bt_pause", 706, 50);
  ASSERT_EQ(f.count_named("bt_bomb"), 1);
  ASSERT_EQ(f.count_named("bt_pause"), 1);
  const int plane_sprite = p->sprite;
  f.make<pl_probe>(426, 900);
  f.step();
  EXPECT_EQ(f.count<cha_pl>(), 0);
  EXPECT_EQ(g.re_time, 60);
  EXPECT_EQ(g.shake, 21);
  EXPECT_EQ(f.count_named("bt_bomb"), 0);
  EXPECT_EQ(f.count_named("bt_pause"), 0);
  EXPECT_EQ(shots, (std::vector<std::string>{f.game.data_path("screenshot0.png")}));
  auto flash = f.all<ptc_exp_self>();
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0]->cha, 1);
  EXPECT_EQ(flash[0]->sprite, plane_sprite);
  // Without a screenshot service the plane is destroyed all the same.
  f.game.save_screenshot = nullptr;
  // Calling an empty std::function throws, so this passes only if the destruction checks for the
  // service before using it. The list stays at 1 because the recorder is no longer attached.
  f.plane()->destroy();
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(PlaneTest, BaseGunPeriods) {
  // Skill 8 takes one frame off per point (11 - 4 = 7), and card 2 divides by 1.6 and rounds up,
  // as in ceil(6 / 1.6) = 4 for the water gun. The machine-gun rows do not follow from doing that
  // to 4: ceil(4 / 1.6) is 3, but the table wants 2.
  struct Case {
    const char* what;
    double avt, skill8, card, mgun;
    int centre, side;  // frames between shots
  } cases[] = {
      {"plain", 0, 0, 0, 0, 11, 11},
      {"skill 8 of 2", 0, 2, 0, 0, 9, 9},
      {"skill 8 of 4", 0, 4, 0, 0, 7, 7},
      {"card 2: ceil(11 / 1.6)", 0, 0, 2, 0, 7, 7},
      {"machine gun", 0, 0, 0, 1000, 4, 4},
      {"machine gun with card 2", 0, 0, 2, 1000, 2, 2},
      {"water gun", 18, 0, 0, 0, 6, 11},
      {"water gun, card 2", 18, 0, 2, 0, 4, 7},
      {"water gun, machine gun", 18, 0, 0, 1000, 2, 4},
      {"water gun, machine gun, card 2", 18, 0, 2, 1000, 1, 2},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.avt = c.avt;
    fx.game.gs.skill[8] = c.skill8;
    fx.game.gs.card = c.card;
    cha_pl* p = fx.plane(426, 1000);
    p->mgun_ttt = c.mgun;
    const bool water = c.avt == 18;
    std::vector<int> centre, side;
    NewBullets<blt1> b1;
    NewBullets<blt1w> bw;
    // 45 frames hold five shots at the longest period, on frames 1, 12, 23, 34 and 45, so the
    // three asserted below are there in each row.
    for (int i = 1; i <= 45; ++i) {
      int shots_before = fx.plays(snd::shot) + fx.plays(snd::water_shot1) + fx.plays(snd::water_shot2) +
                         fx.plays(snd::water_shot3);
      fx.step();
      int shots_after = fx.plays(snd::shot) + fx.plays(snd::water_shot1) + fx.plays(snd::water_shot2) +
                        fx.plays(snd::water_shot3);
      if (shots_after > shots_before) centre.push_back(i);
      int side_shots = 0;
      if (water) {
        // The water gun's centre and side shots share the type blt1w. One is taken off on frames
        // where a centre sound started, and what remains is the side volley.
        side_shots = static_cast<int>(bw.take(fx).size()) - (shots_after > shots_before ? 1 : 0);
      } else {
        // Centre shots fly within a degree of straight up (90), so a bullet beyond 89..91 counts
        // as a side one. The 1e-9 keeps a rounding error at exactly 91 from counting. A side
        // volley is both bullets or none.
        for (blt1* b : b1.take(fx)) side_shots += b->direction() > 91 + 1e-9 || b->direction() < 89 - 1e-9;
        EXPECT_TRUE(side_shots == 0 || side_shots == 2) << c.what;
      }
      if (side_shots > 0) side.push_back(i);
    }
    ASSERT_GE(centre.size(), 3u) << c.what;
    EXPECT_EQ(centre[0], 1) << c.what;
    for (int gap : gaps(centre)) EXPECT_EQ(gap, c.centre) << c.what;
    ASSERT_GE(side.size(), 3u) << c.what;
    EXPECT_EQ(side[0], 1) << c.what;
    for (int gap : gaps(side)) EXPECT_EQ(gap, c.side) << c.what;
  }
}

TEST_F(PlaneTest, TheMachineGunRunsDownWithThePowerDownSound) {
  cha_pl* p = f.plane(426, 1000);
  p->mgun_ttt = 5;
  f.steps(4);
  EXPECT_EQ(p->mgun_ttt, 1);
  EXPECT_EQ(f.plays(snd::power_down), 0);
  f.step();
  EXPECT_EQ(p->mgun_ttt, 0);
  EXPECT_EQ(f.plays(snd::power_down), 1);
  f.steps(3);
  EXPECT_EQ(f.plays(snd::power_down), 1);
}

namespace {

// What a weapon's first volley made.
struct Volley {
  int blt1 = 0, blt2 = 0, blt3 = 0, blt4 = 0, blt5 = 0, blt6 = 0, blt8 = 0;
};

// Counts live bullets, not new ones, so it describes a volley only when called right after the
// weapon's first firing frame; later volleys would be mixed in.
Volley count_volley(PlaneFixture& f) {
  Volley v;
  v.blt2 = f.count<blt2>();
  v.blt3 = f.count<blt3>();
  v.blt4 = f.count<blt4>();
  v.blt5 = f.count<blt5>();
  v.blt6 = f.count<blt6>();
  v.blt8 = f.count<blt8>();
  // Side pair excluded: weapon bullets of type blt1 are the fast twin and the fan.
  f.world->each<blt1>([&](blt1& b) { v.blt1 += b.speed() != 30; });
  return v;
}

}  // namespace

TEST_F(PlaneTest, WeaponModesFireOnTheirPeriodsWithTheirRecoil) {
  struct Case {
    double mode, avt;
    int period, kick;
    const char* sound;
    Volley volley;
  } cases[] = {
      {10, 0, 20, 30, snd::fire_saw, {0, 1, 0, 0, 0, 0, 0}},
      {11, 0, 18, 15, snd::fire_side, {0, 0, 1, 0, 0, 0, 0}},
      {12, 0, 3, 10, snd::fire_twin, {2, 0, 0, 0, 0, 0, 0}},
      {13, 0, 20, 10, snd::fire_cannon, {0, 0, 0, 1, 0, 0, 0}},
      {14, 0, 18, 30, snd::fire_fan, {20, 0, 0, 0, 0, 0, 0}},
      {14, 24, 9, 30, snd::fire_fan, {20, 0, 0, 0, 0, 0, 0}},
      {15, 0, 15, 30, snd::fire_blade, {0, 0, 0, 0, 1, 0, 0}},
      {16, 0, 7, 10, snd::fire_missile, {0, 0, 0, 0, 0, 3, 0}},
      {16, 21, 7, 10, snd::fire_missile, {0, 0, 0, 0, 0, 5, 0}},
      {18, 0, 30, 30, snd::fire_shotgun, {0, 0, 0, 0, 0, 0, 15}},
  };
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.avt = c.avt;
    cha_pl* p = fx.plane(426, 1000);
    p->mode = c.mode;
    p->mode_t = 1000;
    fx.step();
    Volley v = count_volley(fx);
    EXPECT_EQ(v.blt1, c.volley.blt1) << c.mode << " on plane " << c.avt;
    EXPECT_EQ(v.blt2, c.volley.blt2) << c.mode;
    EXPECT_EQ(v.blt3, c.volley.blt3) << c.mode;
    EXPECT_EQ(v.blt4, c.volley.blt4) << c.mode;
    EXPECT_EQ(v.blt5, c.volley.blt5) << c.mode;
    EXPECT_EQ(v.blt6, c.volley.blt6) << c.mode;
    EXPECT_EQ(v.blt8, c.volley.blt8) << c.mode;
    EXPECT_EQ(fx.plays(snd::shot), 0) << "no centre gun in mode " << c.mode;
    // The recoil shows: the plane is drawn that far lower on the firing frame.
    bool drawn_low = false;
    for (const auto& call : fx.draw.calls)
      if (call.name == "s_plane" + std::to_string(static_cast<int>(c.avt))) drawn_low = call.y == 1000 + c.kick;
    EXPECT_TRUE(drawn_low) << c.mode;

    // Counting starts on the frame after the first volley, so a weapon with period 20 that fired
    // on the plane's first frame fires again on the 20th, 40th and 60th frame here.
    std::vector<int> fired = frames_playing(fx, {c.sound}, 3 * c.period);
    const std::vector<int> want = {c.period, 2 * c.period, 3 * c.period};
    EXPECT_EQ(fired, want) << "mode " << c.mode << " on plane " << c.avt;
  }
}

TEST_F(PlaneTest, TheSpinningBladeWeaponPlaysTwoSoundsTogether) {
  cha_pl* p = f.plane(426, 1000);
  p->mode = 15;
  p->mode_t = 100;
  f.step();
  EXPECT_EQ(f.plays(snd::fire_blade), 1);
  EXPECT_EQ(f.plays(snd::fire_blade_ring), 1);
}

TEST_F(PlaneTest, TheLaserLastsExactlyUntilTheModeEndsAndFollowsThePlane) {
  cha_pl* p = f.plane(426, 900);
  p->mode = 17;
  p->mode_t = 100;
  f.step();
  EXPECT_EQ(f.plays(snd::laser_start), 1);
  auto beams = f.all<blt7>();
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->x, 426);
  EXPECT_EQ(beams[0]->y, 890);
  EXPECT_EQ(p->ins_l, beams[0]->id());
  f.touch(TouchAction::down, 0, 400, 600);
  f.step();
  f.touch(TouchAction::move, 0, 420, 600);
  // Frame 1 made the beam and frame 2 set the touch anchor, so the loop starts at 3. With mode_t
  // at 100 the beam is there through frame 99, when one frame is left, and goes on the hundredth
  // together with the mode.
  for (int i = 3; i <= 99; ++i) {
    f.step();
    ASSERT_EQ(f.count<blt7>(), 1) << "frame " << i;
  }
  EXPECT_EQ(beams[0]->x, p->x);
  EXPECT_EQ(beams[0]->y, p->y - 10);
  EXPECT_EQ(f.plays(snd::laser_start), 1);
  f.step();
  EXPECT_EQ(f.count<blt7>(), 0);
  EXPECT_EQ(p->mode, 0);
  EXPECT_EQ(p->mode_t, 0);
}

TEST_F(PlaneTest, PlaneTwentyHoldsTwoBeamsSixtyUnitsApart) {
  g.avt = 20;
  // A first life, since a revive would give a random weapon instead of mode 17. The beams stand 30
  // units to either side of the plane: 426 - 30 = 396 and 426 + 30 = 456, the left one first in
  // the list.
  g.re = 0;
  cha_pl* p = f.plane(426, 900);
  ASSERT_EQ(p->mode, 17);
  f.step();
  auto beams = f.all<blt7>();
  ASSERT_EQ(beams.size(), 2u);
  EXPECT_EQ(beams[0]->x, 396);
  EXPECT_EQ(beams[1]->x, 456);
  EXPECT_EQ(beams[0]->y, 890);
  EXPECT_EQ(beams[1]->y, 890);
}

TEST_F(PlaneTest, AWeaponCutShortLeavesNoBeamBehind) {
  cha_pl* p = f.plane(426, 900);
  p->mode = 17;
  p->mode_t = 100;
  f.steps(5);
  ASSERT_EQ(f.count<blt7>(), 1);
  // The falling-blocks boss ends the weapon within two frames.
  p->mode_t = 2;
  p->ttt = 2;
  f.steps(2);
  EXPECT_EQ(p->mode, 0);
  EXPECT_EQ(f.count<blt7>(), 0);
  f.steps(3);
  EXPECT_EQ(f.count<blt7>(), 0);
}

TEST_F(PlaneTest, TheWeaponsLastTwoSecondsBlinkThenTheSidePairFiresAtOnce) {
  cha_pl* p = f.plane(426, 1000);
  p->mode = 13;
  p->mode_t = 62;
  // From 60 down the opacity is 1 - (mode_t mod 10) / 10: 59 gives 0.1, 55 gives 0.5 and 50 gives
  // 1. At 61 the blink has not begun, or it would be 0.9. The rows go downwards because the loop
  // waits for the counter to fall.
  struct Step {
    double mode_t, alpha;
  } steps[] = {{61, 1}, {60, 1}, {59, 0.1}, {55, 0.5}, {51, 0.9}, {50, 1}, {1, 0.9}};
  for (const Step& s : steps) {
    while (p->mode_t > s.mode_t) f.step();
    EXPECT_NEAR(p->image_alpha, s.alpha, 1e-9) << s.mode_t;
  }
  p->ttt_n = 8;  // the side pair is waiting
  NewBullets<blt1> side;
  // Discards the bullets already in flight, so the later take holds only those made from the
  // weapon's last frame on.
  side.take(f);
  f.step();
  EXPECT_EQ(p->mode, 0);
  // With 8 left the pair would come several frames late. The end of the weapon clears the wait, so
  // the next frame fires both side bullets.
  EXPECT_EQ(p->ttt_n, 0);
  EXPECT_EQ(p->image_alpha, 1);
  EXPECT_EQ(f.plays(snd::power_down), 1);
  f.step();
  int pair = 0;
  for (blt1* b : side.take(f)) pair += b->direction() > 91 || b->direction() < 89;
  EXPECT_EQ(pair, 2);
}

TEST_F(PlaneTest, TheExhaustFlameTellsAWeaponFromTheBaseGun) {
  cha_pl* p = f.plane(426, 900);
  f.step();
  EXPECT_EQ(f.count<ptc_fire_cha_new2>(), 1);
  EXPECT_EQ(f.count<ptc_fire_cha_new>(), 0);
  p->mode = 12;
  p->mode_t = 50;
  f.step();
  auto flames = f.all<ptc_fire_cha_new>();
  ASSERT_EQ(flames.size(), 1u);
  EXPECT_EQ(flames[0]->x, p->x);
  EXPECT_EQ(flames[0]->y, p->y + 35);
}

TEST_F(PlaneTest, TheMagnetCountsDownWithARingEveryTwentiethFrame) {
  struct Case {
    double card, magnet;
    double after;
  } cases[] = {{0, 45, 0}, {5, 0, 1e18}};
  for (const Case& c : cases) {
    PlaneFixture fx;
    fx.game.gs.card = c.card;
    fx.plane(426, 900);
    // Written after the plane is created, because creation itself sets the magnet to 0 or, with
    // card 5, to 1e18. Taking 1 from 1e18 changes nothing in a double, whose neighbours there are
    // 128 apart, so a countdown leaves that row's magnet as it is.
    fx.game.gs.magnet = c.card == 5 ? 1e18 : c.magnet;
    NewBullets<ptc_magnet> rings;
    std::vector<int> ring_frames;
    for (int i = 1; i <= 60; ++i) {
      fx.step();
      if (!rings.take(fx).empty()) ring_frames.push_back(i);
    }
    EXPECT_EQ(fx.game.gs.magnet, c.after) << c.card;
    ASSERT_EQ(ring_frames.size(), 3u) << c.card;
    for (int gap : gaps(ring_frames)) EXPECT_EQ(gap, 20) << c.card;
  }
}
