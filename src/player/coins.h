#pragma once
// Coins: `coin`, `coin1` and `coin2`, thrown out by kills and bosses. A coin bursts
// outward, brakes, drifts down and is pulled in when the plane comes near, or from
// anywhere while the magnet runs. Touching the plane adds its value times the coin
// rate to the run's `earn` and the wallet `gold` (in memory only: the run's
// checkpoints write `gold`).
//
// Creators make them by name ("coin", "coin1", "coin2") at a position and may then
// override the throw: `speed` and `direction`, set directly or through set_field.
#include "core/game.h"

namespace zv {

constexpr double kCoinDepth = 5;        // over the plane's bullets, under the plane
constexpr double kCoinPickup = 25;      // pickup radius of every coin
constexpr double kCoinFall = 3;         // drift added to the motion every frame
constexpr double kCoinBrake = 2;        // speed lost per frame while not pulled
constexpr double kCoinMagnetSpeed = 20; // pull speed of every coin under the magnet

// What tells the three coins apart.
struct CoinKind {
  double value;       // in coin-rate units
  double pull_radius; // without the magnet
  double pull_speed;  // without the magnet
  const char* sprite;
  const char* sound;
};

// The shared behaviour. Not a type of its own: each coin is a separate type, so a
// query for `coin` finds only small coins.
struct CoinBase : GameObject {
  void create() override;
  void step() override;
  void set_field(const std::string& name, double value) override;
  virtual const CoinKind& kind() const = 0;
  // What collecting it adds to `earn` and `gold` now.
  double worth() const;

 protected:
  void collect(bool magnet);
  virtual void pickup_burst(bool magnet) = 0;
};

struct coin : CoinBase {
  ZV_OBJECT(coin, GameObject)
  const CoinKind& kind() const override;

 protected:
  void pickup_burst(bool magnet) override;
};

struct coin1 : CoinBase {
  ZV_OBJECT(coin1, GameObject)
  const CoinKind& kind() const override;

 protected:
  void pickup_burst(bool magnet) override;
};

struct coin2 : CoinBase {
  ZV_OBJECT(coin2, GameObject)
  const CoinKind& kind() const override;

 protected:
  void pickup_burst(bool magnet) override;
};

}  // namespace zv
