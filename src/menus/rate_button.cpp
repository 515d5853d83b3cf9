/*
 * Sends the player to the store and watches, from its draw, for the return. The press notes the
 * time and drops any earlier return; a later return that took long enough sets and saves `rate`,
 * which ends both the flicker and the thanks for good.
 */
#include "menus/rate_button.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "platform/device_facts.h"
#include "platform/services.h"

namespace zv {

namespace {

// The clock counts in days, hence the 86400000 milliseconds.
double now_ms(const Game& g) { return g.device ? g.device->now() * 86400000.0 : 0; }

}  // namespace

void bt_rate::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_rate");
  image_speed = 0;
  yyy = y;
  txt3 = text("text3");
}

void bt_rate::action() {
  Game& g = game();
  earn = 1;
  time = now_ms(g);
  // Only a return after this press counts.
  if (g.device) g.device->take_returned_from_background();
  if (g.services && g.services->store) g.services->store->open_store(gs().store_address);
}

void bt_rate::draw() {
  if (!opaque()) return;
  draw_self();
  GameState& s = gs();
  if (s.rate != 0) return;
  if (approx_gt(s.score, kRateFlickerMinScore) && rate > 0) {
    const long n = std::lround(rate);
    // The last 14 of every 60 frames flicker: 59 shows picture 1, 58 picture 2, and 45 is plain
    // again.
    image_index = n % 60 > 45 ? (n % 2 == 1 ? 1 : 2) : 0;
    rate -= 1;
  }
  Game& g = game();
  // `earn` is tested first, so no return is taken before a press. One that comes too early is used
  // up, and a later one can still count.
  if (earn == 1 && g.device && g.device->take_returned_from_background() &&
      now_ms(g) - time >= kRateThanksAfterMs) {
    s.rate = 1;
    save_fields({&s.rate});
    trg_words* m = float_words(world(), kRoomCentre, yyy - 85, txt3);
    m->ttt = 90;
    m->spd = 1;
  }
}

}  // namespace zv
