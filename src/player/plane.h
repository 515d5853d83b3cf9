#pragma once
// The player's plane `cha_pl`. It follows the finger by relative dragging, fires its
// base guns and a timed weapon on its own, takes hits from anything hostile it
// touches and hands the run to the death countdown when its hit points run out.
//
// Each step, in order: touch control, shot timers, magnet, shield, contact, base guns,
// weapon. The draw shows the recoil, the exhaust and counts the weapon time down.
#include "core/game.h"

namespace zv {

constexpr double kPlaneDepth = 0;
constexpr double kPlaneStartY = 900;
// Room units a frame at sensitivity 1 when steered by keys or a stick held fully over.
constexpr double kKeySteerSpeed = 6;

struct cha_pl : GameObject {
  ZV_OBJECT(cha_pl, GameObject)
  double hp = 2;
  double size = 12.5;  // contact radius and clamping margin
  double shield = 0;   // frames of invulnerability left
  InstanceId ins_s = kNoInstance;  // the shield bubble
  double mode = 0;     // 0 base gun only, 10..18 a weapon
  double mode_t = 0;   // frames of weapon left
  double ttt = 0;      // frames to the next main shot (mode 17: frames left of the beam)
  double ttt_n = 0;    // frames to the next side pair
  double mgun_ttt = 0; // frames of machine gun left
  double atp_blt = 1.2;
  int spr_mgun = -1;   // base-gun bullet picture
  double recoil = 0;   // units the plane is drawn lower after a heavy shot
  double xxx = 0, yyy = 0;  // plane position when the controlling touch went down
  double mx = 0, my = 0;    // that touch's position then
  InstanceId ins_l = kNoInstance, ins_l2 = kNoInstance;  // laser beams
  double hp_t = 0;     // blast cooldown of the falling-blocks boss

  void create() override;
  void step() override;
  void draw() override;
  void destroyed() override;
  void set_field(const std::string& name, double value) override;

  bool machine_gun() const { return mgun_ttt > 0; }

 private:
  void steer();
  void run_magnet();
  void run_shield();
  bool contact();  // true when the plane was destroyed
  void base_guns();
  void weapon();
  void laser();
  void drop_beams();
  int bullet_sprite(const char* tetris_shape) const;
};

// Frames of the plane's own weapon at creation, and of a revive's random one.
double own_weapon_time(const GameState& gs);

}  // namespace zv
