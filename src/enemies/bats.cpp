/*
 * Drives both bats from one clock, ttt, which grow() lowers every step and which runs on below
 * zero: positive is straight flight, negative the next phase. Each step() grows the bat, sets its
 * motion by phase and tests damage last, skipping that test when the bat has just been removed for
 * leaving the screen.
 */
#include "enemies/bats.h"

#include <algorithm>
#include <cmath>

#include "core/screen_layout.h"
#include "engine/world.h"

namespace zv {

namespace {

constexpr double kFullScale = 5;
constexpr double kCircleFrames = 180;  // two full turns at 4 degrees a frame
constexpr double kDiveFrames = 60;

}  // namespace

void swarm_bat::set_field(const std::string& name, double value) {
  if (name == "mode" && std::isfinite(value)) mode = value;
  else roster_monster::set_field(name, value);
}

void swarm_bat::create_bat(double hp_value, double start_speed, double top_speed) {
  hp = hp_max = hp_value;
  sc = 1;
  block = 0;
  back = 1;
  hit = 0;
  ccc = kWhite;
  image_xscale = image_yscale = 0;
  image_speed = 0;
  ttt = 30;
  spd = top_speed;
  set_speed(start_speed);
}

void swarm_bat::grow() {
  ttt -= 1;
  // Full size takes 20 steps, 5 / 0.25.
  image_xscale = image_yscale = std::min(kFullScale, image_xscale + 0.25);
}

bool swarm_bat::hurt() {
  // A blast that destroys the bat ends the test there, so the saw is not tried on a dead one.
  return explosion_test(4, 7, kBlastHitColours, false) || saw_test(2, 3, kBlastHitColours, 7);
}

void pl_bat::create() {
  create_bat(1 + gs().level / 10, 13, 16);
  sprite = world().sprites().id_of("s_bat");
}

void pl_bat::step() {
  grow();
  // ttt from -1 to -180 makes 180 steps of 4 degrees, 720 in all, so the bat leaves on the heading
  // it came with.
  if (ttt < 0 && ttt >= -kCircleFrames) {
    set_speed(std::min(speed() + 1, spd));
    set_direction(direction() + (mode == 1 ? 4 : -4));
    image_angle = direction();
  } else if (ttt < -kCircleFrames) {
    // Off on a straight line: gone once well clear of the playfield.
    if (std::abs(x - kRoomCentre) > 360 || y < -100 || y > kRoomHeight + 100) {
      destroy();
      return;
    }
  }
  hurt();
}

void pl_bat_2::create() {
  create_bat(1 + gs().level / 20, 10, 13);
  sprite = world().sprites().id_of("s_bat2");
}

void pl_bat_2::step() {
  grow();
  if (ttt < 0 && ttt >= -kDiveFrames) {
    set_speed(std::min(speed() + 1, spd));
  } else if (ttt < -kDiveFrames && y > kRoomHeight + 10) {
    destroy();
    return;
  }
  hurt();
}

}  // namespace zv
