/*
 * Runs the bomb button from its draw(): input first, then the two rings, the picture, the
 * cooldown, the bomb count and the side setting. fire() spends a bomb, starts the cooldown and
 * creates an overlay that keeps its own clock. Whether the button is lit is read back from its
 * sprite, so the sprite doubles as state.
 */
#include "player/bomb_button.h"

#include <cmath>
#include <string>

#include "core/button.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_draw.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "player/bomb_cooldown.h"
#include "player/bullets.h"

namespace zv {

namespace {

constexpr double kSideOffset = 220;
constexpr double kGreyAlpha = 0.2;
constexpr double kRingFrames = 30;
constexpr double kReadyRing = 15;

// The orange disc under the yellow one, both at the same opacity.
void ring(Draw& d, double x, double y, double t, double alpha) {
  d.circle(x, y, 6 * t, kOrange, alpha, false);
  d.circle(x, y, 5 * t, kYellow, alpha, false);
}

}  // namespace

// Mirrors about the room's centre line: -1 gives 220 left of it, 1 gives 220 right.
double bomb_button_x(double left) { return kRoomWidth / 2 + kSideOffset * left; }

void bt_bomb::create() {
  depth = kButtonDepth;
  image_speed = 0;
  image_xscale = image_yscale = kPlayScale;
  left = gs().left;
  if (gs().bomb > 0) sprite = world().sprites().id_of("s_bt_bomb");
  else grey_out();
  // Measured once, after the sprite and scale are set; abs keeps the half side positive even for a
  // mirrored width.
  size = std::abs(sprite_width()) / 2;
}

void bt_bomb::set_field(const std::string& name, double value) {
  if (name == "ttt") ttt = value;
}

void bt_bomb::grey_out() {
  sprite = world().sprites().id_of("s_bt_bomb0");
  image_alpha = kGreyAlpha;
}

bool bt_bomb::lit() const { return sprite >= 0 && sprite == world().sprites().id_of("s_bt_bomb"); }

bool bt_bomb::touched_inside() const {
  World& w = world();
  for (int i = 0; i < kMaxTouches; ++i) {
    const TouchPoint& t = w.touch(i);
    // The first touch that went down inside decides; the square's edge is outside.
    if (t.pressed && std::abs(t.x - x) < size && std::abs(t.y - y) < size) return true;
  }
  return false;
}

// Checks nothing itself: draw() calls it only with a bomb in stock and the cooldown at zero.
void bt_bomb::fire() {
  World& w = world();
  GameState& g = gs();
  g.bomb -= 1;
  if (g.bomb <= 0) grey_out();
  ttt2 = 0;
  cd = kBombCooldown;
  auto* overlay = w.create<bt_bomb_alpha>(x, y);
  // The overlay destroys itself in its step when this id names no living instance, so the link
  // must be set right after creation.
  overlay->button = id();
  sound().play(snd::big_explosion);

  const double cx = w.room_width() / 2, cy = w.room_height() / 2;
  w.create<ptc_boom>(cx, cy);
  sp_ptc_debris_exp_laser(w, 5, s_flash_blast, 1, cx, cy);
  ptc_debris_lt* sparks = sp_ptc_debris_laser(w, 40, kWhite, kYellow, kOrange, 0, 359, cx, cy);
  if (ParticleType* t = sparks->part.type(w)) {
    t->speed_min = 15;
    t->speed_max = 30;
    t->speed_change = 0.5;
  }
  w.create<ptc_shine>(cx, cy)->ccc = kWhite;
  g.shake = 25;
}

void bt_bomb::draw() {
  World& w = world();
  GameState& g = gs();
  Draw& d = w.draw();

  // The button is not frozen by a pause and still takes touches, as the touch rules have
  // it. The desktop bomb key counts only in the fight itself, not on a layer or in the
  // resume lead-in.
  const bool touch = touched_inside();
  const bool key = w.key(Key::bomb).pressed && g.ui == 0 && g.pause <= 0;
  if (touch || key) {
    // A press with no bombs left or during the cooldown only plays the refusal sound.
    if (g.bomb > 0 && approx_eq(cd, 0)) fire();
    else sound().play(snd::refuse);
  }

  // Shrinks and fades: from 15 it is drawn at 12, 9, 6, 3 and 0, starting at opacity 12/30 = 0.4.
  if (ttt > 0) {
    ttt -= 3;
    ring(d, x, y, ttt, ttt / kRingFrames);
  }
  // Grows while fading: the firing frame already draws it at 3 with opacity 0.9, and at 30 it has
  // vanished and stays idle.
  if (ttt2 < kRingFrames) {
    ttt2 += 3;
    ring(d, x, y, ttt2, 1 - ttt2 / kRingFrames);
  }

  draw_self();
  // The firing draw already counts one frame off. At zero the ready ring starts only if the button
  // is still lit, so spending the last bomb ends without one.
  if (cd > 0) {
    cd -= 1;
    if (cd <= 0) {
      cd = 0;
      if (lit()) ttt = kReadyRing;
    }
  }

  if (g.bomb > 0) {
    TextStyle st;
    st.font = font();
    st.color = kWhite;
    draw_text_shadowed(d, x + 65, y + 64, std::to_string(static_cast<long long>(std::floor(g.bomb))), st, kGrey);
  }

  // Runs after drawing, so a changed side shows from the next frame.
  if (g.left != left) {
    x = bomb_button_x(g.left);
    left = g.left;
  }
}

}  // namespace zv
