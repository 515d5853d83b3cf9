// Every skill a plane brings, selected in the garage, changes its rule in the next run:
// one row per skill, the plane that carries it against the starting plane, which has none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/spawn.h"
#include "effects/explosions.h"
#include "enemies/enemy_base.h"
#include "player/plane.h"
#include "player/power_ups.h"
#include "player_fixture.h"
#include "progression/plane_table.h"
#include "run/revive_offer.h"

using namespace zv;
using probe::PlaneFixture;

namespace {

// A still monster that dies as every monster does, so its kill is scored.
struct pl_skill_target : enemy_cha_mother {
  ZV_OBJECT(pl_skill_target, enemy_cha_mother)
  void create() override {
    sprite = world().sprites().id_of("s_probe_monster");
    image_xscale = image_yscale = 5;
    image_speed = 0;
  }
};

constexpr double kX = 426, kY = 700;

struct SkillRun : PlaneFixture {
  SkillRun() {
    // The type must be registered before a test can make a target.
    TypeRegistry::get().install_entries({type_entry<pl_skill_target>()});
    game.lang.open(game.lang_path("en.ini"));
  }
  // Call this after plane_select and after any state the plane reads as it is created: starting
  // hit points and weapon time are already set when it returns.
  cha_pl* flown() { return plane(kX, kY); }
  // Both planes start the hit from 3 hit points, so a difference in starting hit points can't
  // affect the result. The bullet is placed on the plane and strikes within one step.
  double hit_shield() {
    cha_pl* p = flown();
    p->hp = 3;
    make<probe::enemy_blt_probe>(kX, kY);
    step();
    return p->shield;
  }
  // The power-up appears on the plane with speed 0, so the next step collects it. The value is
  // read straight after, before the countdown has run on.
  double power_up(double mode, const std::function<double(cha_pl&)>& read) {
    cha_pl* p = flown();
    step();
    spawn(game, "buff_pl", kX, kY, {{"mode", mode}, {"image_index", power_up_picture(mode)}, {"speed", 0}});
    step();
    return read(*p);
  }
  // Finds shots by watching the count of shot sounds rise. Only the first two matter: shots at
  // frames 5 and 16 give 11. Fewer than two in 40 frames gives -1, which matches no row.
  double centre_gun_gap() {
    flown();
    std::vector<int> shots;
    for (int i = 0; i < 40; ++i) {
      const int before = plays(snd::shot);
      step();
      if (plays(snd::shot) > before) shots.push_back(i);
    }
    return shots.size() >= 2 ? shots[1] - shots[0] : -1;
  }
};

}  // namespace

// Where a skill counts frames, its value is added to the plain duration: plane 6 brings 120, so 30
// becomes 150, and plane 13 brings 180, so 240 becomes 420.
TEST(PlaneSkillsInARun, EverySkillChangesItsRule) {
  struct Case {
    int skill, avt;
    const char* rule;
    std::function<double(SkillRun&)> observe;
    double with_skill, without;
  } cases[] = {
      {1, 6, "shield frames after a hit", [](SkillRun& r) { return r.hit_shield(); }, 150, 30},
      {2, 10, "score of a kill worth 10",
       [](SkillRun& r) {
         auto* m = r.make<pl_skill_target>(kX, 300);
         m->hp = m->hp_max = 1;
         m->sc = 10;
         m->destroy();
         return r.game.gs.score;
       },
       11, 10},
      {3, 23, "weapon frames after a revive",
       [](SkillRun& r) {
         // Must be set before the plane is created, since mode_t is read at once: 250 plus plane
         // 23's 150 gives 400.
         r.game.gs.re = 1;
         return r.flown()->mode_t;
       },
       400, 250},
      {4, 12, "hit points after a revive",
       [](SkillRun& r) {
         revive(r.game);
         return r.world->first<cha_pl>()->hp;
       },
       3, 1},
      {5, 8, "double-score frames of a power-up",
       [](SkillRun& r) { return r.power_up(4, [&](cha_pl&) { return r.game.gs.double_; }); }, 360, 240},
      {6, 2, "nearest x to the left edge",
       [](SkillRun& r) {
         // The finger takes hold of the plane and drags to x 0, so the plane stops at its limit,
         // not at the finger.
         cha_pl* p = r.flown();
         r.touch(TouchAction::down, 0, kX, kY);
         r.step();
         r.touch(TouchAction::move, 0, 0, kY);
         r.step();
         return p->x;
       },
       106 + 10, 106 + 12.5},
      {7, 3, "coins for one small coin",
       [](SkillRun& r) {
         // Gold is measured as a difference, so whatever the run starts with doesn't count.
         r.flown();
         r.step();
         const double before = r.game.gs.gold;
         spawn(r.game, "coin", kX, kY);
         r.step();
         return r.game.gs.gold - before;
       },
       2.2, 2},
      {8, 1, "frames between centre-gun shots", [](SkillRun& r) { return r.centre_gun_gap(); }, 9, 11},
      {9, 9, "blasts set off by a hit",
       [](SkillRun& r) {
         r.hit_shield();
         return static_cast<double>(r.count<ptc_boom>());
       },
       1, 0},
      {10, 4, "magnet frames of a power-up",
       [](SkillRun& r) { return r.power_up(5, [&](cha_pl&) { return r.game.gs.magnet; }); }, 360, 240},
      {11, 13, "shield frames of a power-up",
       [](SkillRun& r) { return r.power_up(1, [](cha_pl& p) { return p.shield; }); }, 420, 240},
      {12, 15, "starting hit points", [](SkillRun& r) { return r.flown()->hp; }, 3, 2},
  };
  for (const Case& c : cases) {
    for (int avt : {c.avt, 0}) {
      // A fresh run for each plane keeps score, gold and timers from leaking into the next
      // reading.
      SkillRun r;
      plane_select(r.game, avt);
      // Guards the table itself: the named plane must really change this skill and plane 0 must
      // leave it at its default, or the comparison would prove nothing.
      ASSERT_EQ(r.game.gs.skill[static_cast<size_t>(c.skill)] != skill_default(c.skill), avt != 0)
          << "plane " << avt << " and skill " << c.skill;
      const double seen = c.observe(r);
      EXPECT_NEAR(seen, avt == 0 ? c.without : c.with_skill, 1e-9)
          << "skill " << c.skill << " (" << c.rule << ") on plane " << avt;
    }
  }
}
