#pragma once
// What a collected or falling power-up leaves behind: the pickup flash `ptc_buff_get`
// (two flashes collapse onto the spot, then burst out with sparks) and the sparkle
// `ptc_coin_blink` (a white cross that grows, brightens, then shrinks and fades).
#include "core/game.h"
#include "engine/color.h"

namespace zv {

constexpr double kPickupFlashDepth = -45;
constexpr double kSparkleDepth = 3;  // over the power-up it falls with

// Seven frames: on the first, sp_ptc_debris_shrink(2, sp_index, 0.3); on the seventh,
// sp_ptc_debris_exp(3, sp_index, 0.2) and sp_ptc_debris(8, ccc1, ccc2, ccc0, 15), and gone.
struct ptc_buff_get : GameObject {
  ZV_OBJECT(ptc_buff_get, GameObject)
  double ttt = 0;
  const char* sp_index = nullptr;  // one of the flash sprites (effects/debris_bursts.h)
  Color ccc0 = kWhite, ccc1 = kWhite, ccc2 = kWhite;
  void create() override;
  void step() override;
  void draw() override {}
};

// `ttt` runs from -9 to 10, one step a frame; the cross is drawn at opacity
// 1 - |ttt| / 10 and sinks by `spd` a frame; gone on the frame after ttt reaches 10.
struct ptc_coin_blink : GameObject {
  ZV_OBJECT(ptc_coin_blink, GameObject)
  double ttt = -10;
  double spd = 0;  // fall speed, to keep up with what sparkles
  void create() override;
  void draw() override;
  void set_field(const std::string& name, double value) override;
};

ptc_buff_get* buff_flash(World& w, double x, double y, const char* sprite, Color c0, Color c1, Color c2);

}  // namespace zv
