#include "app/autopilot.h"

#include <cmath>

#include "core/game.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

void Autopilot::steer(Game& g, InputTracker& input) {
  World& w = *g.world;
  const TypeDesc* plane_type = TypeRegistry::get().find("cha_pl");
  Instance* plane = nullptr;
  if (plane_type)
    w.each_instance([&](const Instance& i) {
      if (!plane && i.active() && i.type().index == plane_type->index) plane = const_cast<Instance*>(&i);
    });
  if (!plane) {
    if (down_) input.touch(TouchAction::up, 0, finger_x_, finger_y_);
    down_ = false;
    return;
  }
  if (!down_) {
    down_ = true;
    anchor_x_ = plane->x;
    anchor_y_ = plane->y;
    finger_x_ = plane->x;
    finger_y_ = plane->y + 120;  // below the plane, as a thumb would be
    input.touch(TouchAction::down, 0, finger_x_, finger_y_);
    return;
  }

  // Chase the lowest monster sideways; dodge the nearest shot that is about to arrive.
  const GameState& s = g.gs;
  double best_y = -1e9;
  const TypeDesc* monsters = TypeRegistry::get().find("enemy_cha_mother");
  const TypeDesc* hostile = TypeRegistry::get().find("enemy_mother");
  double dodge = 0;
  w.each_instance([&](const Instance& i) {
    if (!i.active()) return;
    if (monsters && monsters->includes(i.type()) && i.y > best_y && i.y < plane->y - 150) {
      best_y = i.y;
      target_x_ = i.x;
    } else if (hostile && hostile->includes(i.type())) {
      double dy = plane->y - i.y, dx = plane->x - i.x;
      if (dy > -40 && dy < 220 && std::fabs(dx) < 70) dodge += dx >= 0 ? 1 : -1;
    }
  });
  double goal = dodge != 0 ? plane->x + 90 * sign(dodge) : target_x_;
  goal = clamp(goal, s.edge_l + 40, s.edge_r - 40);
  double step = clamp(goal - plane->x, -14, 14);
  const double ctrl = s.ctrl > 0 ? s.ctrl : 1;
  double want_x = plane->x + step, want_y = 900;
  // The drag puts the plane at anchor + ctrl * (finger - finger at press).
  double fx = finger_x_ + (want_x - anchor_x_) / ctrl;
  double fy = finger_y_ + (want_y - anchor_y_) / ctrl;
  input.touch(TouchAction::move, 0, fx, fy);
}

}  // namespace zv
