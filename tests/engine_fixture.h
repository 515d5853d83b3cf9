#pragma once
// Object types and helpers shared by the engine's test suites.
#include <string>
#include <vector>

#include "engine/recording_draw.h"
#include "engine/world.h"

namespace zvtest {

using namespace zv;

// Every event of every test object goes into this log, as "name:event".
std::vector<std::string>& event_log();

struct t_mother : Instance {
  ZV_OBJECT(t_mother, Instance)
  std::string tag = "m";
  int destroyed_count = 0;
  void step() override { event_log().push_back(tag + ":step"); }
  void draw() override { event_log().push_back(tag + ":draw"); }
  void destroyed() override {
    ++destroyed_count;
    event_log().push_back(tag + ":destroyed");
  }
  void pressed() override { event_log().push_back(tag + ":pressed" + std::to_string(world().event_touch())); }
  void released() override { event_log().push_back(tag + ":released" + std::to_string(world().event_touch())); }
};

struct t_child : t_mother {
  ZV_OBJECT(t_child, t_mother)
};

struct t_grandchild : t_child {
  ZV_OBJECT(t_grandchild, t_child)
};

struct t_other : Instance {
  ZV_OBJECT(t_other, Instance)
};

// Installs the test types once; call before making a world.
void install_test_types();

// A square sprite of `w` x `h` opaque pixels with the origin at its centre.
Sprite solid_sprite(const std::string& name, int w, int h);
// An L-shaped sprite: opaque left column and bottom row only (for exact outlines).
Sprite l_sprite(const std::string& name, int size);

inline InputFrame no_input() { return {}; }

}  // namespace zvtest
