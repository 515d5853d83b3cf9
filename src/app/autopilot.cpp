#include "app/autopilot.h"

#include <cmath>

#include "core/button.h"
#include "core/game.h"
#include "engine/collision.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {
const NamedType kPlane("cha_pl"), kMonsters("enemy_cha_mother"), kHostile("enemy_mother"), kBuff("buff_pl"),
    kCoin("coin"), kCoin1("coin1"), kCoin2("coin2");
const NamedType kStart("bt_start"), kReviveFree("bt_relive_free"), kReviveCoin("bt_relive_coin");

// The oldest live, active button of the type that answers in the open layer now.
bt_mother* ready_button(World& w, const GameState& s, const NamedType& t) {
  const TypeDesc* d = t.get();
  if (!d) return nullptr;
  bt_mother* found = nullptr;
  w.each_instance([&](const Instance& i) {
    if (found || !i.active() || !i.is_kind_of(*d) || !i.is_kind_of(bt_mother::desc)) return;
    auto& b = const_cast<bt_mother&>(static_cast<const bt_mother&>(i));
    if (approx_eq(b.mode, s.ui) && b.press == 0 && b.shake == 0) found = &b;
  });
  return found;
}

// The middle of what a touch hits: the button's box, or its position without a picture.
void aim_at(const Instance& b, double& x, double& y) {
  Outline o;
  if (Outline::of(b, b.x, b.y, o)) {
    Aabb box = o.bounds();
    x = (box.x1 + box.x2) / 2;
    y = (box.y1 + box.y2) / 2;
  } else {
    x = b.x;
    y = b.y;
  }
}
}  // namespace

void Autopilot::steer(Game& g, InputTracker& input) {
  World& w = *g.world;
  if (tapping_) {
    input.touch(TouchAction::up, 0, tap_x_, tap_y_);
    tapping_ = false;
    rest_ = kAutopilotTapRest;
    return;
  }
  const TypeDesc* plane_type = kPlane.get();
  Instance* plane = nullptr;
  if (plane_type)
    w.each_instance([&](const Instance& i) {
      if (!plane && i.active() && i.type().index == plane_type->index) plane = const_cast<Instance*>(&i);
    });
  if (plane) {
    fly(g, input, *plane);
    return;
  }
  if (down_) {
    input.touch(TouchAction::up, 0, finger_x_, finger_y_);
    down_ = false;
    rest_ = kAutopilotTapRest;
    return;
  }
  tap_buttons(g, input);
}

void Autopilot::tap_buttons(Game& g, InputTracker& input) {
  if (rest_ > 0) {
    --rest_;
    return;
  }
  World& w = *g.world;
  const GameState& s = g.gs;
  bt_mother* b = nullptr;
  if (approx_eq(s.reward, 1)) b = ready_button(w, s, kReviveFree);
  if (!b) {
    b = ready_button(w, s, kReviveCoin);
    // One try per offer: refused for want of coins, the offer is left to run out.
    if (b && b->id() == coin_tried_) b = nullptr;
    if (b) coin_tried_ = b->id();
  }
  if (!b) b = ready_button(w, s, kStart);
  if (!b) return;
  aim_at(*b, tap_x_, tap_y_);
  input.touch(TouchAction::down, 0, tap_x_, tap_y_);
  tapping_ = true;
}

void Autopilot::fly(Game& g, InputTracker& input, Instance& plane_ref) {
  World& w = *g.world;
  Instance* plane = &plane_ref;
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
