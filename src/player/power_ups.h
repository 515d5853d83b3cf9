#pragma once
// The falling power-up `buff_pl`. It bursts out, slows, falls and bounces off the
// playfield's sides; touching the plane applies its kind once. Kinds (`mode`): 0 heart,
// 1 shield, 2 bomb, 3 coin bag, 4 double score, 5 magnet, 6 machine gun, 10..18 the
// plane's weapon modes. Creators release it by name with `mode` and its picture
// (`image_index`: the mode for 0..6, mode - 3 for the weapons), and may set `speed` 0
// and `spd` 4 for the slow-falling weapon drops.
#include <string>

#include "core/game.h"

namespace zv {

struct cha_pl;

constexpr double kPowerUpDepth = 4;  // over the bullets and coins, under the plane

struct buff_pl : GameObject {
  ZV_OBJECT(buff_pl, GameObject)
  double mode = 0;
  double spd = 3;   // fall, units a frame
  double size = 0;  // pickup radius
  double ttt = 0;   // glint phase, 0..29
  double time = 0;  // frames to the next sparkle

  void create() override;
  void step() override;
  void draw() override;
  void set_field(const std::string& name, double value) override;

 private:
  void pick_up(cha_pl& plane);
  void bomb_pickup();
  void label(const std::string& word, Color c1, Color c2, bool keep_inside);
  void streaks(Color c1, Color c2, Color c3);
};

// The picture frame of a kind.
double power_up_picture(double mode);
// Frames of weapon a weapon power-up gives.
double power_up_weapon_time(const GameState& gs);
// Bombs the stock holds before a bomb power-up goes off at once (one more than this).
double bomb_capacity(const GameState& gs);
// Coins in a coin bag.
double coin_bag_amount(const GameState& gs);

}  // namespace zv
