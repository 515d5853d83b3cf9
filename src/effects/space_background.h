#pragma once
// The endless space behind every screen: a colour backdrop, far planets, star dust and
// one large planet. The boot creates them persistent, and everything they create is
// persistent too, so the background carries on across every screen change.
//
// Depths, all below every play object: backdrop 1000 (999 while it fades out, so the
// old colour is drawn over its successor), far planets 990, dust 980, large planet 970.
#include "core/game.h"

namespace zv {

constexpr double kBackdropDepth = 1000;
constexpr double kBackdropFadingDepth = 999;
constexpr double kFarPlanetDepth = 990;
constexpr double kDustDepth = 980;
constexpr double kPlanetDepth = 970;

constexpr int kBackdropCount = 6;     // s_bg0 .. s_bg5
constexpr int kPlanetCount = 7;       // s_planet0 .. s_planet6
constexpr int kFarPlanetCount = 4;    // s_planet_far0 .. s_planet_far3
constexpr double kBackdropStretch = 1200;
constexpr double kFarPlanetFloor = 1160;

// The backdrop. Idle while `ttt` is −1; setting `ttt` to 30 starts a 30-frame cross-fade:
// on its next step it creates its successor (once in its life, so a restarted fade does
// not make a second one) and fades out, removing itself when `ttt` reaches 0.
struct ptc_bg : GameObject {
  ZV_OBJECT(ptc_bg, GameObject)
  double ttt = -1;
  bool succeeded = false;  // its successor exists
  void create() override;
  void step() override;
};

// Emits dust and, now and then, a far planet at the top of the playfield.
struct trg_dust : GameObject {
  ZV_OBJECT(trg_dust, GameObject)
  void create() override;
  void step() override;
  void draw() override {}
};

// A mote of dust fanning out from the top centre: heading 255 at the left edge to 285
// at the right; `deep` sets its speed, size and opacity.
struct ptc_dust : GameObject {
  ZV_OBJECT(ptc_dust, GameObject)
  double deep = 0.4;
  double size = 1;  // half side of its square
  Color ccc = kWhite;
  void create() override;
  void step() override;
  void draw() override;
};

// The one large planet; once fully below the room it makes the next one above it.
struct ptc_planet : GameObject {
  ZV_OBJECT(ptc_planet, GameObject)
  double r = 0;
  void create() override;
  void step() override;
};

struct ptc_planet_far : GameObject {
  ZV_OBJECT(ptc_planet_far, GameObject)
  double r = 0;
  void create() override;
  void step() override;
};

}  // namespace zv
