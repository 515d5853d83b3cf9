#include "app/autopilot.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/button.h"
#include "core/game.h"
#include "engine/collision.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "enemies/enemy_base.h"
#include "menus/rating_panel.h"

namespace zv {

namespace {
const NamedType kPlane("cha_pl"), kMonsters("enemy_cha_mother"), kHostile("enemy_mother"), kBoss("boss_mother"),
    kBuff("buff_pl"),
    kCoin("coin"), kCoin1("coin1"), kCoin2("coin2");
const NamedType kStart("bt_start"), kStartBoss("bt_start_boss"), kReviveFree("bt_relive_free"),
    kReviveCoin("bt_relive_coin"), kTips("trg_tips"), kResume("bt_resume"), kFreezePanel("ui_tip_tetris"),
    kControlsOk("bt_controls_ok");
constexpr double kTipsLayer = 4;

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
  // A new screen is looked at before it is touched: its overlays settle in its first frame.
  if (g.world->room() != room_) {
    room_ = g.world->room();
    rest_ = kAutopilotTapRest;
  }
  if (rest_ > 0) {
    --rest_;
    return;
  }
  World& w = *g.world;
  const GameState& s = g.gs;
  // A guided tip, or the panel that holds a boss fight still, is read with a tap
  // anywhere; one clear of every button will do.
  if ((approx_eq(s.ui, kTipsLayer) && any_exists(w, kTips)) || any_exists(w, kFreezePanel)) {
    tap_x_ = 426;
    tap_y_ = 300;
    input.touch(TouchAction::down, 0, tap_x_, tap_y_);
    tapping_ = true;
    return;
  }
  bt_mother* b = nullptr;
  // The tips open the pause menu by themselves; the run goes on after them.
  if (any_exists(w, kTips)) b = ready_button(w, s, kResume);
  // The controls are read and closed.
  if (!b) b = ready_button(w, s, kControlsOk);
  // A request to rate the game is declined.
  if (!b)
    w.each<bt_rate_answer>([&](bt_rate_answer& a) {
      if (!b && a.yes == 0 && approx_eq(a.mode, s.ui) && a.press == 0 && a.shake == 0) b = &a;
    });
  if (!b && approx_eq(s.reward, 1)) b = ready_button(w, s, kReviveFree);
  if (!b) {
    b = ready_button(w, s, kReviveCoin);
    // One try per offer: refused for want of coins, the offer is left to run out.
    if (b && b->id() == coin_tried_) b = nullptr;
    if (b) coin_tried_ = b->id();
  }
  // After a boss rush, another one while boss mode is open; else a normal run.
  if (!b && approx_eq(s.bsmd, 1) && approx_eq(s.bsmd_lock, 1)) b = ready_button(w, s, kStartBoss);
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

  // What to line up under: the boss while one is out, else the lowest monster; a pickup
  // falling near wins over both. Then, among the places the plane can reach, the one
  // that the shots and bodies coming down will miss in the next second, nearest that goal.
  const GameState& s = g.gs;
  const TypeDesc* monsters = kMonsters.get();
  const TypeDesc* hostile = kHostile.get();
  const TypeDesc* boss = kBoss.get();
  const TypeDesc* pickups[] = {kBuff.get(), kCoin.get(), kCoin1.get(), kCoin2.get()};
  double best_y = -1e9, pickup_dist = 1e9, pickup_x = 0;
  bool boss_out = false;
  std::vector<Threat> threats;
  std::unordered_map<InstanceId, std::pair<double, double>> now_seen;
  std::vector<Aabb> shields;
  double boss_y = -1e9;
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
    if (boss && boss->includes(i.type()) && !boss_out) {
      boss_out = true;
      target_x_ = i.x;
      boss_y = i.y;
    } else if (!boss_out && monsters && monsters->includes(i.type()) && i.y > best_y && i.y < plane->y - 150) {
      best_y = i.y;
      target_x_ = i.x;
    }
    if (hostile && hostile->includes(i.type())) {
      Outline o;
      // A hostile with nothing to show yet is about to grow (a beam charging): keep out
      // of the column under it.
      const Aabb b = Outline::of(i, i.x, i.y, o) ? o.bounds() : Aabb{i.x - 40, i.y, i.x + 40, kColumnBottom};
      if (b.y2 < plane->y - kLookAhead * 40 || b.y1 > plane->y + 80) return;  // too far to matter soon
      // Many shots are moved by their own code rather than by speed: the motion seen
      // since the last frame tells where they go.
      double hs = i.hspeed(), vs = i.vspeed();
      auto seen = last_seen_.find(i.id());
      if (seen != last_seen_.end()) {
        hs = i.x - seen->second.first;
        vs = i.y - seen->second.second;
      }
      now_seen[i.id()] = {i.x, i.y};
      threats.push_back({b, hs, vs});
      // Shots cannot pass an armoured thing: a column it stands in is no column to fire up.
      if (monsters && monsters->includes(i.type()) && static_cast<const enemy_cha_mother&>(i).block != 0)
        shields.push_back(b);
    }
  });
  last_seen_.swap(now_seen);
  double goal = pickup_dist < 1e9 ? pickup_x : target_x_;
  const double lo = s.edge_l + 40, hi = s.edge_r - 40;
  goal = clamp(goal, lo, hi);
  double best = 1e18, want_x = plane->x;
  for (double cx = lo; cx <= hi; cx += 16) {
    double blocked = 0;
    for (const Aabb& a : shields)
      if (a.y1 > boss_y + 60 && a.x1 - 10 < cx && cx < a.x2 + 10) blocked = 1;
    const double cost = danger_along(threats, plane->x, cx, kAutopilotHeight) * 1000 + blocked * 200 +
                        std::fabs(cx - goal) * 0.5 + std::fabs(cx - plane->x) * 0.1;
    if (cost < best) {
      best = cost;
      want_x = cx;
    }
  }
  const double step = clamp(want_x - plane->x, -kAutopilotSpeed, kAutopilotSpeed);
  const double ctrl = s.ctrl > 0 ? s.ctrl : 1;
  want_x = plane->x + step;
  double want_y = kAutopilotHeight;
  // The drag puts the plane at anchor + ctrl * (finger - finger at press).
  double fx = finger_x_ + (want_x - anchor_x_) / ctrl;
  double fy = finger_y_ + (want_y - anchor_y_) / ctrl;
  input.touch(TouchAction::move, 0, fx, fy);
}

double danger_along(const std::vector<Threat>& threats, double from_x, double to_x, double y) {
  double danger = 0;
  for (int t = 0; t <= kLookAhead; t += 2) {
    const double px = from_x + clamp(to_x - from_x, -kAutopilotSpeed * t, kAutopilotSpeed * t);
    const Aabb body{px - kPlaneHalf, y - kPlaneHalf, px + kPlaneHalf, y + kPlaneHalf};
    for (const Threat& th : threats) {
      const Aabb at{th.box.x1 + th.hspeed * t, th.box.y1 + th.vspeed * t, th.box.x2 + th.hspeed * t,
                    th.box.y2 + th.vspeed * t};
      if (at.overlaps(body)) danger += 1.0 / (1 + t);
    }
  }
  return danger;
}

}  // namespace zv
