/*
 * Times two pickup effects by a frame counter: the flash spawns separate burst emitters from
 * step(), which live on after it, while the sparkle paints itself in draw().
 */
#include "effects/pickup_effects.h"

#include <cmath>

#include "effects/debris_bursts.h"
#include "engine/world.h"

namespace zv {

void ptc_buff_get::create() { depth = kPickupFlashDepth; }

void ptc_buff_get::step() {
  ttt += 1;
  // Comes before the first use, so a creator that sets no sprite still gets a flash.
  if (!sp_index) sp_index = s_flash_hit;
  if (ttt == 1) sp_ptc_debris_shrink(*this, 2, sp_index, 0.3);
  if (ttt >= 7) {
    sp_ptc_debris_exp(*this, 3, sp_index, 0.2);
    sp_ptc_debris(*this, 8, ccc1, ccc2, ccc0, 15);
    destroy();
  }
}

ptc_buff_get* buff_flash(World& w, double x, double y, const char* sprite, Color c0, Color c1, Color c2) {
  auto* f = w.create<ptc_buff_get>(x, y);
  f->sp_index = sprite;
  f->ccc0 = c0;
  f->ccc1 = c1;
  f->ccc2 = c2;
  return f;
}

void ptc_coin_blink::create() { depth = kSparkleDepth; }

void ptc_coin_blink::set_field(const std::string& name, double value) {
  if (name == "spd") spd = value;
}

void ptc_coin_blink::draw() {
  if (ttt >= 10) {
    destroy();
    return;
  }
  ttt += 1;
  // Distance from the peak at `ttt` 0, making growth and decay mirror each other.
  const double a = std::fabs(ttt);
  const double alpha = 1 - a / 10;
  if (alpha > 0) {
    Draw& d = world().draw();
    d.rect(x - 2, y - 2 * (10 - a), x + 3, y + 2 * (10 - a), kWhite, alpha, false);
    // Dividing by 1.4 brings this arm to 0 at a = 10 together with the upright one; at the peak
    // they reach 14 and 20.
    const double half = 2 * (7 - a / 1.4);
    d.rect(x - half, y - 2, x + half, y + 3, kWhite, alpha, false);
  }
  y += spd;
}

}  // namespace zv
