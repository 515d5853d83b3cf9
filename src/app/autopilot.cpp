#include "app/autopilot.h"

#include <cmath>

#include "core/game.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {
const NamedType kPlane("cha_pl"), kMonsters("enemy_cha_mother"), kHostile("enemy_mother"), kBuff("buff_pl"),
    kCoin("coin"), kCoin1("coin1"), kCoin2("coin2");
}  // namespace

void Autopilot::steer(Game& g, InputTracker& input) {
  World& w = *g.world;
  const TypeDesc* plane_type = kPlane.get();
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

  // Dodge the shots about to arrive; else fetch a pickup falling near; else line up
  // under the lowest monster.
  const GameState& s = g.gs;
  const TypeDesc* monsters = kMonsters.get();
  const TypeDesc* hostile = kHostile.get();
  const TypeDesc* pickups[] = {kBuff.get(), kCoin.get(), kCoin1.get(), kCoin2.get()};
  double best_y = -1e9, pickup_dist = 1e9, pickup_x = 0;
  double dodge = 0;
  w.each_instance([&](const Instance& i) {
    if (!i.active()) return;
    for (const TypeDesc* p : pickups) {
      if (p && p->includes(i.type()) && i.y > plane->y - 400 && i.y < plane->y + 40) {
        double d = point_distance(plane->x, plane->y, i.x, i.y);
        if (d < pickup_dist) {
          pickup_dist = d;
          pickup_x = i.x;
        }
        return;
      }
    }
    if (monsters && monsters->includes(i.type()) && i.y > best_y && i.y < plane->y - 150) {
      best_y = i.y;
      target_x_ = i.x;
    } else if (hostile && hostile->includes(i.type())) {
      double dy = plane->y - i.y, dx = plane->x - i.x;
      if (dy > -60 && dy < 240 && std::fabs(dx) < 80) dodge += dx >= 0 ? 1 : -1;
    }
  });
  double goal = dodge != 0 ? plane->x + 90 * sign(dodge) : (pickup_dist < 1e9 ? pickup_x : target_x_);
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
