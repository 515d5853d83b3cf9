#pragma once
// A whole game for the plane's tests: the shipped pictures plus a few probe pictures,
// stand-ins for the monsters, shots and bosses the plane meets, stand-ins for the
// objects of other subsystems that it creates by name (used only while the game has
// none of its own), and every sound of the plane as a short silent effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/sprite_loader.h"
#include "bosses/boss_base.h"
#include "core/sound_names.h"
#include "enemies/enemy_base.h"
#include "engine/world.h"
#include "game_fixture.h"
#include "player/bullets.h"
#include "player/plane.h"

namespace probe {

using namespace zv;

// Where the plane's tests put the plane, and the half side of the probe square it wears.
constexpr double kPlaneX = 426, kPlaneY = 700;
constexpr double kPlaneProbeHalf = 20;

// A still monster with a square picture of three damage looks, 40 x 40 units.
struct pl_probe : enemy_cha_mother {
  ZV_OBJECT(pl_probe, enemy_cha_mother)
  // Inert: the plane's tests see only what bullets and the plane do to it.
  void step() override {}
  void destroyed() override {}
  void create() override {
    sprite = world().sprites().id_of("s_probe_monster");
    image_xscale = image_yscale = 5;
    image_speed = 0;
  }
  void draw() override {}
};

// A monster 20 units wide and 500 tall, for bullets that pass through.
struct pl_probe_tall : enemy_cha_mother {
  ZV_OBJECT(pl_probe_tall, enemy_cha_mother)
  // Inert: the plane's tests see only what bullets and the plane do to it.
  void step() override {}
  void destroyed() override {}
  void create() override {
    sprite = world().sprites().id_of("s_probe_tall");
    image_xscale = image_yscale = 5;
    image_speed = 0;
  }
  void draw() override {}
};

// A monster whose picture is a hollow square: its box is 40 units wide, but nothing
// opaque lies within 15 units of its centre.
struct pl_probe_ring : enemy_cha_mother {
  ZV_OBJECT(pl_probe_ring, enemy_cha_mother)
  // Inert: the plane's tests see only what bullets and the plane do to it.
  void step() override {}
  void destroyed() override {}
  void create() override {
    sprite = world().sprites().id_of("s_probe_ring");
    image_xscale = image_yscale = 5;
    image_speed = 0;
    hp = hp_max = 1000;
  }
  void draw() override {}
};

// An enemy shot.
struct enemy_blt_probe : enemy_blt_mother {
  ZV_OBJECT(enemy_blt_probe, enemy_blt_mother)
  void create() override {
    sprite = world().sprites().id_of("s_probe_monster");
    image_xscale = image_yscale = 2;
    image_speed = 0;
  }
  void draw() override {}
};

// A boss, 100 x 60 units.
// A saw blade that stays where it is put, at full width: monsters test saws themselves.
struct blt2_probe : blt2 {
  ZV_OBJECT(blt2_probe, blt2)
  void create() override {
    blt2::create();
    image_xscale = 5;
  }
  void step() override {}
};

struct boss_probe : boss_mother {
  ZV_OBJECT(boss_probe, boss_mother)
  void create() override {
    sprite = world().sprites().id_of("s_probe_boss");
    image_xscale = image_yscale = 5;
    image_speed = 0;
    block = 1;
  }
  void draw() override {}
};

// Stand-ins for what other subsystems provide, by the names the plane uses; in their own
// namespace, so a test that uses the probes sees the game's types of those names.
namespace stand_in {
struct buff_shield : Instance {
  ZV_OBJECT(buff_shield, Instance)
};
struct bt_bomb : Instance {
  ZV_OBJECT(bt_bomb, Instance)
};
struct bt_pause : Instance {
  ZV_OBJECT(bt_pause, Instance)
};
struct boss_6 : boss_mother {
  ZV_OBJECT(boss_6, boss_mother)
};
struct boss_6_brick_mother : enemy_cha_mother {
  ZV_OBJECT(boss_6_brick_mother, enemy_cha_mother)
};
struct boss_8_laser : enemy_mother {
  ZV_OBJECT(boss_8_laser, enemy_mother)
};
}  // namespace stand_in

inline Sprite probe_sprite(const char* name, int w, int h, int frames = 3) {
  Sprite s(name, w, h, w / 2.0, h / 2.0);
  for (int i = 0; i < frames; ++i) s.add_frame(std::vector<Rgba>(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255}));
  return s;
}

inline Sprite ring_sprite(const char* name, int side) {
  Sprite s(name, side, side, side / 2.0, side / 2.0);
  std::vector<Rgba> px(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (x == 0 || y == 0 || x == side - 1 || y == side - 1) px[static_cast<size_t>(y * side + x)] = {255, 255, 255, 255};
  s.add_frame(px);
  return s;
}

inline const SpriteBank& shipped_sprites() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    load_sprites(std::string(ZV_SOURCE_DIR) + "/assets", b);
    b.add(probe_sprite("s_probe_monster", 8, 8));
    b.add(probe_sprite("s_probe_tall", 4, 100));
    b.add(probe_sprite("s_probe_boss", 20, 12));
    b.add(ring_sprite("s_probe_ring", 8));
    return b;
  }();
  return bank;
}

inline const std::vector<const char*>& plane_sounds() {
  static const std::vector<const char*> names = {
      snd::plane_hit,   snd::shield_hit,  snd::big_explosion, snd::shot,        snd::water_shot1,
      snd::water_shot2, snd::water_shot3, snd::power_down,    snd::fire_saw,    snd::fire_side,
      snd::fire_twin,   snd::fire_cannon, snd::fire_fan,      snd::fire_blade,  snd::fire_blade_ring,
      snd::fire_missile, snd::laser_start, snd::fire_shotgun, snd::shell_explosion, snd::blade_hit,
      snd::blade_launch};
  return names;
}

struct PlaneFixture : GameFixture {
  InputTracker in;

  PlaneFixture() {
    TypeRegistry& reg = TypeRegistry::get();
    reg.install_entries({type_entry<pl_probe>(), type_entry<pl_probe_tall>(), type_entry<pl_probe_ring>(),
                         type_entry<enemy_blt_probe>(), type_entry<boss_probe>(), type_entry<blt2_probe>()});
    // A stand-in only while the game has no type of that name.
    auto install_unless_known = [&reg](TypeRegistry::Entry e) {
      if (!reg.find(e.desc->name)) reg.install_entries({e});
    };
    install_unless_known(type_entry<stand_in::buff_shield>());
    install_unless_known(type_entry<stand_in::bt_bomb>());
    install_unless_known(type_entry<stand_in::bt_pause>());
    install_unless_known(type_entry<stand_in::boss_6>());
    install_unless_known(type_entry<stand_in::boss_6_brick_mother>());
    install_unless_known(type_entry<stand_in::boss_8_laser>());

    world = std::make_unique<World>(7);
    world->set_context(&game);
    world->set_sprites(shipped_sprites());
    game.world = world.get();

    auto add = [&](const char* name) {
      SoundSamples smp;
      smp.stereo.assign(static_cast<size_t>(0.1 * smp.rate) * 2, 0);
      sounds.add(name, smp);
    };
    for (const char* n : plane_sounds()) add(n);
    sounds.load_into(audio);
    // The falling-blocks boss beaten once: its first-time tip would hold every fight still.
    game.gs.boss_best[6] = 300;
  }

  cha_pl* plane(double x = 426, double y = 900) { return world->create<cha_pl>(x, y); }
  template <class T>
  T* make(double x, double y) {
    return world->create<T>(x, y);
  }
  template <class T>
  int count() const {
    return world->count<T>();
  }
  // Live instances of a type known by name (stand-in or real).
  int count_named(const char* name) const {
    const TypeDesc* d = TypeRegistry::get().find(name);
    return d ? world->count_of(*d) : 0;
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    world->each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  void touch(TouchAction a, int i, double x, double y) { in.touch(a, i, x, y); }
  void step() { frame(in); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(in);
  }
};

}  // namespace probe
