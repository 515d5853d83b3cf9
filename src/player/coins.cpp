/*
 * Moves coins and pays them out. One step() serves all three types: it bounces the coin off the
 * sides, drops it if it fell out below, then either pulls it to the plane or brakes it, and
 * finally adds the fall. The types differ only through kind(), which supplies their numbers, and
 * pickup_burst(), which draws their debris. collect() ends a coin and credits the shared game
 * state.
 */
#include "player/coins.h"

#include <algorithm>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullets.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr Color kTeal{0, 128, 128};

// The picture advances by one frame every four game frames.
constexpr double kSpinSpeed = 0.25;  // frames of the turning picture per game frame

// Values follow the order of CoinKind: the small coin is worth 1 and is pulled at speed 20 from
// within 80 units.
const CoinKind kSmall{1, 80, 20, "s_coin", snd::coin_small};
const CoinKind kMiddle{2, 150, 10, "s_coin1", snd::coin_middle};
const CoinKind kBig{3, 150, 15, "s_coin2", snd::coin_big};

}  // namespace

void CoinBase::create() {
  World& w = world();
  sprite = w.sprites().id_of(kind().sprite);
  image_xscale = image_yscale = kPlayScale;
  image_speed = kSpinSpeed;
  // Coins of one shower do not turn in step.
  image_index = static_cast<double>(w.rng().irandom(std::max(0, frame_count() - 1)));
  depth = kCoinDepth;
  // Gives a throw of 3 to 8 in any direction; a creator may replace either part afterwards.
  set_speed(3 + static_cast<double>(w.rng().irandom(5)));
  set_direction(w.rng().random(360));
}

// The rate is read at the moment of the call, so a coin pays by the rate in force when it is
// collected.
double CoinBase::worth() const { return kind().value * gs().coin_rate; }

void CoinBase::set_field(const std::string& name, double value) {
  if (name == "speed") set_speed(value);
  else if (name == "direction") set_direction(value);
}

void CoinBase::step() {
  World& w = world();
  const GameState& g = gs();

  bounce_off_playfield_sides(*this, g);

  // Gone below the screen: lost, not collected.
  if (y > w.room_height()) {
    destroy();
    return;
  }

  const CoinKind& k = kind();
  cha_pl* plane = w.first<cha_pl>();
  bool brake = false;
  if (g.magnet > 0) {
    if (plane) {
      // Under the magnet the pickup test comes before the pull, and there is no pull radius:
      // distance does not matter.
      if (w.collision_circle<cha_pl>(x, y, kCoinPickup, false)) {
        collect(true);
        // The coin is already destroyed, so the step must end before more motion is applied.
        return;
      }
      motion_set(point_direction(x, y, plane->x, plane->y), kCoinMagnetSpeed);
    } else {
      // With no plane to fly to, the coin slows down as if the magnet were off.
      brake = true;
    }
  } else if (plane && w.collision_circle<cha_pl>(x, y, k.pull_radius, false)) {
    motion_set(point_direction(x, y, plane->x, plane->y), k.pull_speed);
    if (w.collision_circle<cha_pl>(x, y, kCoinPickup, false)) {
      collect(false);
      return;
    }
  } else {
    brake = true;
  }
  // A speed of 5 goes 3, 1, 0. Without the max it would turn negative and send the coin backwards.
  if (brake) set_speed(std::max(0.0, speed() - kCoinBrake));
  // Added to the position and not to the speed, so braking cannot cancel it: a stopped coin still
  // sinks 3 units a frame until it leaves the screen.
  y += kCoinFall;
}

void CoinBase::collect(bool magnet) {
  GameState& g = gs();
  const double v = worth();
  destroy();
  g.earn += v;
  g.gold += v;
  sound().play(kind().sound);
  pickup_burst(magnet);
}

const CoinKind& coin::kind() const { return kSmall; }
const CoinKind& coin1::kind() const { return kMiddle; }
const CoinKind& coin2::kind() const { return kBig; }

void coin::pickup_burst(bool magnet) {
  // 3 pieces without the magnet, 3 to 5 with it.
  const int n = 3 + (magnet ? static_cast<int>(world().rng().irandom(2)) : 0);
  sp_ptc_debris(*this, n, kWhite, kOrange, kTeal, 6);
}

void coin1::pickup_burst(bool magnet) {
  sp_ptc_debris_exp(*this, static_cast<int>(world().rng().irandom(1)), s_flash_coin, 0.2);
  if (magnet) sp_ptc_debris(*this, 3, kWhite, kCyan, kBlue, 7);
  else sp_ptc_debris(*this, 3, kWhite, kGrey, kCyan, 7);
}

void coin2::pickup_burst(bool magnet) {
  sp_ptc_debris_exp(*this, 1, s_flash_coin, 0.2);
  sp_ptc_debris(*this, 3 + static_cast<int>(world().rng().irandom(3)), kYellow, kOrange, kRed, 8);
}

}  // namespace zv
