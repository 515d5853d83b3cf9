// Power-ups: each kind's effect with its sound, label and flash; two weapons in a row;
// a shield on a shield; the coin bag under card 3; the bomb stock and the bomb that
// goes off when it is full; the burst, fall, bounce and end of a falling power-up; the
// glint and sparkles; the shield bubble's spin, pulse and blink; the pickup flash.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/floating_words.h"
#include "core/rooms.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/pickup_effects.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "player/laser_beam.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "player/shield_bubble.h"
#include "player_fixture.h"
#include "scene_fixture.h"

using namespace zv;

namespace {

using probe::kPlaneProbeHalf;
using probe::kPlaneX;
using probe::kPlaneY;

// Kept apart from the GoogleTest class so that a test can build a fresh one per table row, with
// its own world, sounds and state, while PowerUpsTest inherits the same helpers for tests that
// need a single world.
struct PowerUps {
  probe::PlaneFixture f;
  GameState& g = f.game.gs;

  PowerUps() {
    for (const char* n : {snd::buff_weapon, snd::buff_heart, snd::buff_shield, snd::buff_bomb, snd::buff_coins,
                          snd::buff_double, snd::buff_magnet, snd::buff_machine_gun}) {
      SoundSamples smp;
      smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
      f.sounds.add(n, smp);
    }
    // The base fixture loaded its sounds into the audio before these were added, so they are
    // loaded again. The language file is opened for the labels, which the tests compare in
    // English.
    f.sounds.load_into(f.audio);
    EXPECT_TRUE(f.game.lang.open(f.game.lang_path("en.ini")));
  }

  // A plane whose contact box is a known square, so distances to it are exact.
  cha_pl* plane(double x = kPlaneX, double y = kPlaneY) {
    cha_pl* p = f.plane(x, y);
    p->sprite = f.world->sprites().id_of("s_probe_monster");
    // 8 x 8 cells at the plane's scale of 5 make a box reaching 20 units to each side. The picture
    // was swapped outside a step, so the world is told about the changed box before contact is
    // tested.
    f.world->moved(p);
    return p;
  }
  // A power-up released by name, as the monsters release it, at rest unless told otherwise.
  buff_pl* drop(double mode, double x = kPlaneX, double y = kPlaneY, double spd = 0) {
    Instance* b = spawn(f.game, "buff_pl", x, y, {{"mode", mode}, {"image_index", power_up_picture(mode)}, {"speed", spd}});
    EXPECT_NE(b, nullptr);
    return static_cast<buff_pl*>(b);
  }
  // Drops a power-up onto the plane and runs the frame in which it is collected.
  void collect(double mode) {
    // The id is taken before the step because the power-up is destroyed in it. drop() puts it at
    // the default plane position, so a test with its plane elsewhere has to drop and step by hand.
    const InstanceId id = drop(mode)->id();
    f.step();
    EXPECT_FALSE(f.world->exists(id)) << "mode " << mode << " was not collected";
  }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    f.world->each<trg_words_lit>([&](trg_words_lit& w) { out.push_back(w.word); });
    return out;
  }
};

struct PowerUpsTest : ::testing::Test, PowerUps {};

// ---- effects ----

TEST_F(PowerUpsTest, EachKindGivesItsEffectSoundLabelAndFlash) {
  // setup raises the upgrade and skill that lengthen an effect, and read picks the value the
  // effect changes. Shield: 240 + 30 * 3 + 60 = 390 frames; double score: 240 + 30 * 2 + 10 = 310;
  // machine gun: 300 + 12 * 5 = 360.
  struct Case {
    double mode;
    std::function<void(GameState&)> setup;
    std::function<double(const cha_pl&, const GameState&)> read;
    double before, after;
    const char* sound;
    const char* label;
  } cases[] = {
      {0, [](GameState&) {}, [](const cha_pl& p, const GameState&) { return p.hp; }, 5, 6, snd::buff_heart,
       "HIT POINT +1"},
      {1, [](GameState& s) { s.upgrade_level[2] = 3;
         s.skill[11] = 60; },
       [](const cha_pl& p, const GameState&) { return p.shield; }, 0, 240 + 90 + 60, snd::buff_shield, "SHIELD!"},
      {3, [](GameState&) {}, [](const cha_pl&, const GameState& s) { return s.gold; }, 0, 400, snd::buff_coins,
       "COINS +400!"},
      {4, [](GameState& s) { s.upgrade_level[4] = 2;
         s.skill[5] = 10; },
       [](const cha_pl&, const GameState& s) { return s.double_; }, 0, 240 + 60 + 10, snd::buff_double,
       "DOUBLE SCORE!"},
      {5, [](GameState& s) { s.upgrade_level[7] = 4;
         s.skill[10] = 30; },
       [](const cha_pl&, const GameState& s) { return s.magnet; }, 0, 240 + 120 + 30, snd::buff_magnet, "MAGNET!"},
      {6, [](GameState& s) { s.upgrade_level[0] = 5; }, [](const cha_pl& p, const GameState&) { return p.mgun_ttt; },
       0, 300 + 60, snd::buff_machine_gun, "MACHINE GUN!"},
      {14, [](GameState&) {}, [](const cha_pl& p, const GameState&) { return p.mode; }, 0, 14, snd::buff_weapon,
       "SPREAD FAN!"},
  };
  for (const Case& c : cases) {
    PowerUps t;
    c.setup(t.g);
    cha_pl* p = t.plane();
    p->hp = 5;
    p->image_alpha = 0.3;  // in the middle of a weapon's closing blink
    ASSERT_EQ(c.read(*p, t.g), c.before) << "mode " << c.mode;
    t.collect(c.mode);
    EXPECT_EQ(c.read(*p, t.g), c.after) << "mode " << c.mode;
    EXPECT_EQ(p->image_alpha, 1) << "mode " << c.mode;
    EXPECT_EQ(t.f.plays(c.sound), 1) << "mode " << c.mode;
    EXPECT_EQ(t.labels(), std::vector<std::string>{c.label}) << "mode " << c.mode;
    EXPECT_EQ(t.f.count<ptc_buff_get>(), 1) << "mode " << c.mode;
    EXPECT_GE(t.f.count<ptc_debris_lt>(), 8) << "mode " << c.mode << ": the rising streaks";
  }
}

TEST_F(PowerUpsTest, AHeartHasNoCap) {
  cha_pl* p = plane();
  p->hp = 5;
  collect(0);
  EXPECT_EQ(p->hp, 6);
  collect(0);
  EXPECT_EQ(p->hp, 7);
}

TEST_F(PowerUpsTest, CoinBagByRateAndCardThree) {
  struct Case {
    double card, level3, earn;
  } cases[] = {{0, 0, 400}, {3, 0, 800}, {0, 10, 600}, {3, 10, 1200}, {4, 0, 400}};
  for (const Case& c : cases) {
    PowerUps t;
    t.g.card = c.card;
    t.g.upgrade_level[3] = c.level3;
    // The rate depends on card and level, so it is updated after both are set and before the bag
    // is collected. Ten levels give 400 * 1.5 = 600, card 3 doubles that to 1200, and card 4
    // leaves 400 alone.
    t.g.update_coin_rate();
    t.g.gold = 1000;
    t.plane();
    t.collect(3);
    EXPECT_EQ(t.g.earn, c.earn) << "card " << c.card << ", level 3 " << c.level3;
    EXPECT_EQ(t.g.gold, 1000 + c.earn) << "card " << c.card;
    EXPECT_EQ(t.labels(), std::vector<std::string>{"COINS +" + std::to_string(static_cast<int>(c.earn)) + "!"});
  }
}

TEST_F(PowerUpsTest, TheLabelStaysInsideThePlayfield) {
  cha_pl* p = plane(g.edge_r - 20, kPlaneY);
  const InstanceId id = drop(16, p->x, p->y)->id();
  f.step();
  ASSERT_FALSE(f.world->exists(id));
  trg_words_lit* w = f.world->first<trg_words_lit>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->word, "HOMING MISSILES!");
  // 12.5 units are allowed per character: the label has 16, so its x is held 200 units inside the
  // right edge, although the plane is only 20 away from it.
  EXPECT_EQ(w->x, g.edge_r - 12.5 * 16);
}

// ---- weapons ----

TEST_F(PowerUpsTest, WeaponTimeByTrackOneSkillThreeAndCardFour) {
  // The base is 400, plus 30 per level, plus skill 3. Card 4 raises the base alone: the last row
  // is 400 * 1.3 + 90 + 15 = 625, not 505 * 1.3 = 656.5.
  struct Case {
    double level1, skill3, card, time;
  } cases[] = {{0, 0, 0, 400}, {10, 0, 0, 700}, {0, 45, 0, 445}, {0, 0, 4, 520}, {3, 15, 4, 625}};
  for (const Case& c : cases) {
    PowerUps t;
    t.g.upgrade_level[1] = c.level1;
    t.g.skill[3] = c.skill3;
    t.g.card = c.card;
    cha_pl* p = t.plane();
    t.collect(12);
    EXPECT_EQ(p->mode, 12);
    // The plane's draw has already counted down the frame of the pickup.
    EXPECT_EQ(p->mode_t, c.time - 1) << "level " << c.level1 << ", skill " << c.skill3 << ", card " << c.card;
  }
}

TEST_F(PowerUpsTest, ASecondWeaponRestartsTheFullTimeAndRemovesTheBeam) {
  const double full = power_up_weapon_time(g);
  cha_pl* p = plane();
  collect(17);
  EXPECT_EQ(p->mode, 17);
  f.steps(100);
  ASSERT_EQ(f.count<blt7>(), 1) << "the laser is in flight";
  // The pickup frame takes one and the 100 steps take the rest, so full - 101 frames remain, 299
  // of 400.
  ASSERT_EQ(p->mode_t, full - 101);

  const InstanceId second = drop(13)->id();
  f.step();
  ASSERT_FALSE(f.world->exists(second));
  EXPECT_EQ(p->mode, 13);
  EXPECT_EQ(p->mode_t, full - 1);  // the first one's remaining time is gone
  EXPECT_EQ(f.count<blt7>(), 0);
  // The beam goes on the pickup frame and the plane gives up its id as well; one more step then
  // checks that the beam is not made again.
  EXPECT_EQ(p->ins_l, kNoInstance);
  f.step();
  EXPECT_EQ(f.count<blt7>(), 0) << "no beam comes back";

  // And back to the laser: a fresh beam at once, lasting the full time.
  collect(17);
  f.step();
  EXPECT_EQ(f.count<blt7>(), 1);
  EXPECT_EQ(p->mode_t, full - 2);
}

TEST_F(PowerUpsTest, AWeaponFiresOnTheNextFrame) {
  cha_pl* p = plane();
  p->mode = 13;
  p->mode_t = 300;
  p->ttt = 15;  // the cannon is still reloading
  collect(18);
  EXPECT_EQ(p->mode, 18);
  // Counted after the pickup frame, so the comparison is about the next one alone. If the cannon's
  // wait of 15 frames were kept, nothing would be fired there.
  const int before = f.count<blt8>();
  f.step();
  EXPECT_GT(f.count<blt8>(), before);
}

// ---- shield ----

TEST_F(PowerUpsTest, AShieldOnAShieldAddsAndRefreshesTheOneBubble) {
  cha_pl* p = plane();
  p->hp = 3;
  f.make<probe::enemy_blt_probe>(kPlaneX, kPlaneY);
  f.step();  // the hit: 30 frames of shield and the plane's own bubble
  ASSERT_EQ(p->shield, 30);
  ASSERT_EQ(f.count<buff_shield>(), 1);
  buff_shield* bubble = f.world->find<buff_shield>(p->ins_s);
  ASSERT_NE(bubble, nullptr);
  f.steps(9);
  ASSERT_EQ(p->shield, 21);
  // Dimmed by hand, as in the closing blink, so that a return to 1 shows that the pickup refreshed
  // this very bubble.
  bubble->image_alpha = 0.2;

  collect(1);
  EXPECT_EQ(p->shield, 20 + 240);  // the plane's step counted one frame first
  EXPECT_EQ(f.count<buff_shield>(), 1);
  EXPECT_EQ(p->ins_s, bubble->id());
  EXPECT_EQ(bubble->ttt, p->shield);
  EXPECT_EQ(bubble->image_alpha, 1);

  // The bubble goes with the shield, not before.
  f.steps(static_cast<int>(p->shield) - 1);
  EXPECT_EQ(f.count<buff_shield>(), 1);
  f.step();
  EXPECT_EQ(p->shield, 0);
  EXPECT_EQ(f.count<buff_shield>(), 0);
}

TEST_F(PowerUpsTest, AShieldWithoutABubbleMakesOneAboveThePlane) {
  cha_pl* p = plane();
  collect(1);
  buff_shield* bubble = f.world->find<buff_shield>(p->ins_s);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->ttt, 240);
  EXPECT_EQ(bubble->x, kPlaneX);
  EXPECT_EQ(bubble->y, kPlaneY - 2);
  f.step();
  EXPECT_EQ(bubble->y, kPlaneY);  // then it follows the plane
}

// ---- bomb ----

TEST_F(PowerUpsTest, BombsAreStoredUpToTheCapacityAndThenGoOff) {
  // A pickup is kept while the stock is not above bomb_capacity, so the plane can hold one more
  // than that function returns: at level 0 one bomb is stored and the second goes off. A bomb that
  // goes off leaves the stock as it was.
  struct Case {
    double level5;
    std::vector<bool> stored;  // each pickup in turn: kept, or gone off at once
  } cases[] = {
      {0, {true, false, false}},
      {2, {true, true, false}},
      {3, {true, true, true, false}},
      {10, {true, true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    PowerUps t;
    t.g.upgrade_level[5] = c.level5;
    t.plane();
    double held = 0;
    int blasts = 0;
    for (size_t i = 0; i < c.stored.size(); ++i) {
      // Cleared before each pickup, so that the 25 expected below comes from this blast and not
      // from the one before.
      t.g.shake = 0;
      const int booms = t.f.count<ptc_boom>();
      t.collect(2);
      const std::string what = "level " + std::to_string(static_cast<int>(c.level5)) + ", pickup " + std::to_string(i + 1);
      if (c.stored[i]) {
        held += 1;
        EXPECT_EQ(t.labels().back(), "BOMB +1") << what;
        EXPECT_EQ(t.f.count<ptc_boom>(), booms) << what;
      } else {
        blasts += 1;
        EXPECT_EQ(t.labels().back(), "BOMBS FULL: BOOM!") << what;
        ptc_boom* boom = t.f.world->first<ptc_boom>();
        ASSERT_NE(boom, nullptr) << what;
        // The blast goes off in the middle of the field, 568 being half of 1136, and not at the
        // plane, which stands at y 700.
        EXPECT_EQ(boom->x, 426) << what;
        EXPECT_EQ(boom->y, 568) << what;
        EXPECT_EQ(t.g.shake, 25) << what;
      }
      EXPECT_EQ(t.g.bomb, held) << what;
    }
    EXPECT_EQ(t.f.plays(snd::buff_bomb), static_cast<int>(held));
    EXPECT_EQ(t.f.plays(snd::big_explosion), blasts);
    EXPECT_EQ(held, bomb_capacity(t.g) + 1);
  }
}

TEST_F(PowerUpsTest, AStoredBombLightsTheButton) {
  plane();
  Instance* button = nullptr;
  const TypeDesc* d = TypeRegistry::get().find("bt_bomb");
  ASSERT_NE(d, nullptr);
  f.world->each_instance([&](Instance& i) {
    if (i.is_kind_of(*d)) button = &i;
  });
  ASSERT_NE(button, nullptr);
  button->image_alpha = 0.2;
  collect(2);
  EXPECT_EQ(button->image_alpha, 1);
  const int lit = f.world->sprites().id_of("s_bt_bomb");
  if (lit >= 0) {
    EXPECT_EQ(button->sprite, lit);
  }
}

// ---- the falling power-up ----

TEST_F(PowerUpsTest, BurstsOutSlowsByAHalfAndFalls) {
  buff_pl* b = static_cast<buff_pl*>(spawn(f.game, "buff_pl", 426, 300, {{"mode", 0.0}}));
  ASSERT_NE(b, nullptr);
  const double v = b->speed();
  EXPECT_GE(v, 2);
  EXPECT_LE(v, 7);
  EXPECT_EQ(v, std::floor(v));
  EXPECT_EQ(b->spd, 3);
  EXPECT_EQ(b->size, 32.5);  // half its height: a 13-cell token at 5x
  EXPECT_EQ(b->image_index, 0);
  const double dir = b->direction();
  double ex = b->x, ey = b->y;
  // Half a unit of speed goes before the move, so the first step travels v - 0.5. With v = 2 the
  // burst covers 1.5 + 1 + 0.5 + 0 = 3 units along dir in four frames, while the steady fall adds
  // 3 units down on each of them.
  for (double s = v - 0.5; s >= 0; s -= 0.5) {
    f.step();
    ex += lengthdir_x(s, dir);
    ey += 3 + lengthdir_y(s, dir);
    ASSERT_NEAR(b->speed(), s, 1e-9);
  }
  f.steps(5);
  EXPECT_NEAR(b->x, ex, 1e-6);
  EXPECT_NEAR(b->y, ey + 15, 1e-6);
  EXPECT_EQ(b->speed(), 0);
}

TEST_F(PowerUpsTest, WeaponDropsFromTheDirectorFallAtFour) {
  Instance* b = spawn(f.game, "buff_pl", 426, 0, {{"mode", 15.0}, {"image_index", 12.0}, {"speed", 0.0}, {"spd", 4.0}});
  ASSERT_NE(b, nullptr);
  f.steps(10);
  EXPECT_EQ(b->y, 40);
  EXPECT_EQ(b->x, 426);
  EXPECT_EQ(b->image_index, 12);
}

TEST_F(PowerUpsTest, BouncesOffBothSidesBackOntoTheEdge) {
  // The token starts 3 units inside an edge and heads for it at 6, so one frame's travel would
  // cross it. The speed comes back reversed and slowed, as 6 - 0.5 = 5.5.
  struct Case {
    double x, direction, edge;
  } cases[] = {{g.edge_l + 3, 180, g.edge_l}, {g.edge_r - 3, 0, g.edge_r}};
  for (const Case& c : cases) {
    PowerUps t;
    buff_pl* b = t.drop(0, c.x, 300, 6);
    b->set_direction(c.direction);
    const double h = b->hspeed();
    t.f.step();
    EXPECT_EQ(b->xprevious, c.edge);
    EXPECT_EQ(b->hspeed(), -h * 5.5 / 6);  // reversed, then slowed by a half
  }
}

TEST_F(PowerUpsTest, GoneBelowTheScreenOrDuringTheFallingBlocksFight) {
  plane(426, 1000);
  buff_pl* low = drop(0, 426, 1137);
  buff_pl* edge = drop(0, 300, 1136);
  buff_pl* kept = drop(0, 426, 300);
  const InstanceId low_id = low->id(), edge_id = edge->id(), kept_id = kept->id();
  f.step();
  EXPECT_FALSE(f.world->exists(low_id));
  EXPECT_TRUE(f.world->exists(edge_id)) << "at the bottom edge, not yet below it";
  EXPECT_TRUE(f.world->exists(kept_id));
  EXPECT_EQ(g.earn, 0);

  spawn(f.game, "boss_6", 426, 200);
  // A coin bag right on the plane: earn staying at 0 shows that the fight removes it before the
  // pickup can count.
  const InstanceId near_plane = drop(3, 426, 1000)->id();
  f.step();
  EXPECT_FALSE(f.world->exists(kept_id));
  EXPECT_FALSE(f.world->exists(near_plane));
  EXPECT_EQ(g.earn, 0) << "not even a touching one is collected";
}

TEST_F(PowerUpsTest, PickupRadiusIsHalfTheTokensHeight) {
  // The token reaches 32.5 units and the plane's box 20, so contact ends at 52.5, between the two
  // offsets tried. Its spd is set to 0 below so that no fall adds to the distance.
  struct Case {
    double dx;
    bool collected;
  } cases[] = {{kPlaneProbeHalf + 32, true}, {kPlaneProbeHalf + 33, false}, {-(kPlaneProbeHalf + 32), true}};
  for (const Case& c : cases) {
    PowerUps t;
    cha_pl* p = t.plane();
    p->hp = 5;
    buff_pl* b = t.drop(0, kPlaneX + c.dx, kPlaneY);
    b->spd = 0;
    const InstanceId id = b->id();
    t.f.step();
    EXPECT_EQ(!t.f.world->exists(id), c.collected) << "offset " << c.dx;
    EXPECT_EQ(p->hp, c.collected ? 6 : 5) << "offset " << c.dx;
  }
}

TEST_F(PowerUpsTest, GlintsOnNineFramesOfThirtyAndSparkles) {
  buff_pl* b = drop(4, 426, 200);
  b->spd = 0;
  b->ttt = 0;
  // Keeps the sparkle timer out of the way for the 60 frames. With ttt at 0 the glint cycle is at
  // its start, so it shows on frames 1 to 9 and again from 31.
  b->time = 1000;
  std::vector<int> glints;
  for (int i = 1; i <= 60; ++i) {
    f.step();
    int additive = 0;
    for (const auto& c : f.draw.calls)
      if (c.what == "sprite" && c.name == "s_buff_pl") additive += c.how.additive;
    if (additive) glints.push_back(i);
  }
  EXPECT_EQ(glints, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32, 33, 34, 35, 36, 37, 38, 39}));

  b->spd = 2.5;
  // One frame before a sparkle is due. The sparkle takes over the token's fall speed, 2.5, so both
  // sink together, and the timer is set anew between 30 and 120.
  b->time = 1;
  f.step();
  ptc_coin_blink* s = f.world->first<ptc_coin_blink>();
  ASSERT_NE(s, nullptr);
  EXPECT_LE(std::fabs(s->x - b->x), 30);
  EXPECT_EQ(s->spd, 2.5);
  EXPECT_GE(b->time, 30);
  EXPECT_LE(b->time, 120);
}

TEST_F(PowerUpsTest, AnUnknownKindIsCollectedWithoutEffect) {
  cha_pl* p = plane();
  const double hp = p->hp;
  collect(8);
  EXPECT_EQ(p->hp, hp);
  EXPECT_EQ(p->mode, 0);
  EXPECT_TRUE(labels().empty());
}

// ---- the shield bubble ----

TEST_F(PowerUpsTest, TheBubbleSpinsPulsesAndBlinksAtTheEnd) {
  plane();
  auto* b = static_cast<buff_shield*>(spawn(f.game, "buff_shield", 426, 700, {{"ttt", 245}}));
  ASSERT_NE(b, nullptr);
  double angle = 0;
  double spin = 5;
  for (int i = 0; i < 200; ++i) {
    f.step();
    const double t = b->ttt;
    ASSERT_EQ(t, 244 - i);
    // The turn comes before the angle is added: four frames at +5 reach 20, then ttt 240 flips the
    // spin and gives 15. The next turn is at 120.
    if (std::fmod(t, 120) == 0) spin = -spin;
    angle += spin;
    ASSERT_NEAR(b->image_angle, angle, 1e-9) << "ttt " << t;
    ASSERT_NEAR(b->size, 1 + std::fmod(t, 30) / 300, 1e-12);
    ASSERT_NEAR(b->image_xscale, 5 * b->size, 1e-12);
    // Solid down to 90, then a blink of five frames: 89 gives 0.8, 86 gives 0.2 and 85 gives 0.
    const double alpha = t >= 90 ? 1 : std::fmod(t, 5) / 5;
    ASSERT_NEAR(b->image_alpha, alpha, 1e-12) << "ttt " << t;
  }
}

TEST_F(PowerUpsTest, ABubbleHoldsWhileThePlaneIsFrozenAndGoesWithoutAnyPlane) {
  cha_pl* p = plane();
  collect(1);
  auto* b = f.world->find<zv::buff_shield>(p->ins_s);
  ASSERT_NE(b, nullptr);
  f.steps(10);
  const double ttt = b->ttt, angle = b->image_angle;
  ASSERT_EQ(ttt, p->shield);

  f.world->deactivate<cha_pl>();  // as the pause menu does
  f.steps(200);
  // The bubble had 230 frames left. Counting on through the pause it would be at 30 by now and out
  // of step with the plane's frozen shield.
  EXPECT_EQ(b->ttt, ttt);
  EXPECT_EQ(b->image_angle, angle);
  f.world->activate<cha_pl>();
  f.steps(5);
  EXPECT_EQ(b->ttt, p->shield) << "still in step with the plane's shield";

  const InstanceId id = b->id();
  p->destroy();
  f.step();
  // 225 frames were left, so it is the missing plane that ends the bubble and not its timer.
  EXPECT_FALSE(f.world->exists(id));
}

// ---- pickup flash and sparkle ----

TEST_F(PowerUpsTest, ThePickupFlashCollapsesThenBurstsOnItsSeventhFrame) {
  buff_flash(*f.world, 300, 400, s_flash_heart, kWhite, Color{255, 122, 234}, Color{255, 0, 255});
  std::vector<int> shrink_frames, burst_frames;
  int debris = 0;
  for (int i = 1; i <= 8; ++i) {
    const int exp_before = f.count<ptc_debris_exp>();
    const int debris_before = f.count<ptc_debris>();
    f.step();
    // A frame is noted when the number of particles rises across it. Frame 1 goes to the shrink
    // list and later frames to the burst list, so a burst on a frame other than 7 would show up
    // there.
    if (f.count<ptc_debris_exp>() > exp_before) (i == 1 ? shrink_frames : burst_frames).push_back(i);
    if (f.count<ptc_debris>() > debris_before) debris = i;
    EXPECT_EQ(f.count<ptc_buff_get>(), i < 7 ? 1 : 0) << "frame " << i;
  }
  EXPECT_EQ(shrink_frames, std::vector<int>{1});
  EXPECT_EQ(burst_frames, std::vector<int>{7});
  EXPECT_EQ(debris, 7);
  f.world->each<ptc_debris>([](ptc_debris& d) { EXPECT_EQ(d.num, 8); });
}

TEST_F(PowerUpsTest, TheSparkleGrowsThenFadesAndFallsForTwentyOneFrames) {
  auto* s = static_cast<ptc_coin_blink*>(spawn(f.game, "ptc_coin_blink", 300, 400, {{"spd", 3}}));
  ASSERT_NE(s, nullptr);
  std::vector<double> alphas;
  int frames = 0;
  const InstanceId sparkle = s->id();
  while (f.world->exists(sparkle) && frames < 40) {
    f.step();
    ++frames;
    // One opacity per frame, from the first rectangle drawn. More would break the match between
    // index and time: entry k belongs to ttt k - 9, and the opacity is 1 - |ttt| / 10.
    for (const auto& c : f.draw.calls)
      if (c.what == "rect") {
        alphas.push_back(c.alpha);
        break;
      }
    if (f.world->exists(sparkle)) {
      ASSERT_EQ(s->y, 400 + 3 * frames);
    }
  }
  EXPECT_EQ(frames, 21);
  ASSERT_EQ(alphas.size(), 19u);  // ttt -9 .. 9; at 10 it is invisible
  EXPECT_NEAR(alphas.front(), 0.1, 1e-12);
  EXPECT_NEAR(alphas[9], 1, 1e-12);  // ttt 0: full size and brightness
  EXPECT_NEAR(alphas.back(), 0.1, 1e-12);
}

// ---- in a run ----

using PowerUpScene = SceneFixture;

TEST_F(PowerUpScene, APowerUpIsCaughtInARun) {
  f.world->start_room(room_game);
  run(12);
  cha_pl* plane = f.world->first<cha_pl>();
  ASSERT_NE(plane, nullptr);
  // A row of tokens falling toward the plane, every kind side by side.
  const double kinds[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  // Two rows of eight, 80 units apart: x runs from 146 to 706, and y is 620 or 710.
  for (int i = 0; i < 16; ++i) {
    const double m = kinds[i];
    spawn(f.game, "buff_pl", 146 + (i % 8) * 80, 620 + (i / 8) * 90,
          {{"mode", m}, {"image_index", power_up_picture(m)}, {"speed", 0.0}});
  }
  run(3);
  EXPECT_GT(keep("power_ups_falling"), 1000);
  // At 20 units per frame the token covers the 60 units to the plane in three frames, so the four
  // run below are enough.
  const InstanceId caught = spawn(f.game, "buff_pl", plane->x, plane->y - 60,
                                  {{"mode", 1.0}, {"image_index", 1.0}, {"speed", 0.0}, {"spd", 20.0}})
                                ->id();
  run(4);
  EXPECT_FALSE(f.world->exists(caught));
  // A bound and not an exact value: the pickup gives at least 240 frames, and a few have been
  // counted down by now.
  EXPECT_GT(plane->shield, 200);
  EXPECT_EQ(f.world->count<buff_shield>(), 1);
  EXPECT_GT(keep("power_up_caught"), 1000);
}

}  // namespace
