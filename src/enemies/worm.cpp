/*
 * Runs each segment as its own instance, tied to its neighbours by ids. A step grows the next
 * segment, counts down to a turn, wraps, fires from a head and then tests for damage. Only a head
 * chooses turns; each turn passes down the chain as a heading and a countdown for the segment
 * behind. Destruction mends or cascades the links first, then pays for the kill or lets the
 * segment escape.
 */
#include "enemies/worm.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"
#include "run/score_hud.h"

namespace zv {

namespace {

constexpr BurstColours kWormHitColours{kGreen, kBlue, kPurple};
constexpr double kScale = 5;
constexpr double kOverlap = 5;       // neighbours overlap by this much, so the chain joins up
constexpr double kEscapeDepth = 400;  // how far below the bottom a segment may crawl

const char* const kHeadPicture = "s_worm_h";
const char* const kBodyPicture = "s_worm_b";
const char* const kTailPicture = "s_worm_t";

int picture(const Instance& m, const char* name) { return m.world().sprites().id_of(name); }
bool heading_down(const Instance& m) { return approx_eq(m.direction(), 270); }
double length_of(const Instance& m) { return std::abs(m.sprite_height()); }

}  // namespace

// The picture decides, not the place number: a cut makes a new head by swapping its sprite, while
// its `head` stays as it was.
bool pl_worm::is_head() const { return sprite == picture(*this, kHeadPicture); }

void pl_worm::create() {
  lv = gs().level;
  sprite = picture(*this, kHeadPicture);
  image_speed = 0;
  image_xscale = image_yscale = kScale;
  spd = 5;
  set_direction(270);
  set_speed(spd);
  image_angle = 270;
  ttt = 90;
  tttb = 120;
  dir = 270;
  // Grows by a tenth of the base per level: at level 5 a head gets 13 * 1.5 = 19.5.
  hp = hp_max = 13 * (1 + lv / 10);
  sc = 2;
  back = 0;
  block = 0;
  ccc = kGreen;
  spd_blt = 10 * (1 + lv / 30);
  size = std::abs(sprite_width()) / 2;
}

void pl_worm::step() {
  grow();
  // A body segment's countdown rests at 0 after its turn until the segment ahead sets it again.
  if (ttt > 0) {
    ttt -= 1;
    if (approx_le(ttt, 0)) turn();
  }
  wrap();
  fire();
  if (y > kRoomHeight + kEscapeDepth) {
    destroy();
    return;
  }
  if (explosion_test(2, 8, kWormHitColours, false)) return;
  saw_test(3, 0, kWormHitColours, 7);
}

// Front to back, one segment a frame.
void pl_worm::grow() {
  if (cre != 0 || head >= kWormLength - 1) return;
  cre = 1;
  auto* next = world().create<pl_worm>(x, y - (length_of(*this) - kOverlap));
  next->head = head + 1;
  // create() has just set this segment up as a head, so its hit points and picture are replaced
  // here.
  next->hp = next->hp_max = 5 * (1 + next->lv / 10);
  next->ins_w0 = id();
  // Place 9 grows place 10, the last, which gets the tail. Left with the head picture, a segment
  // would steer and fire on its own.
  next->sprite = picture(*this, head >= kWormLength - 2 ? kTailPicture : kBodyPicture);
  ins_w = next->id();
}

void pl_worm::turn() {
  double heading = dir;
  if (is_head()) {
    Random& r = world().rng();
    if (heading_down(*this)) {
      ttt = 90 + static_cast<double>(r.irandom(90));
      heading = r.choose({0.0, 180.0});
    } else {
      ttt = 10 + static_cast<double>(r.irandom(20));
      heading = 270;
    }
  }
  set_direction(heading);
  image_angle = heading;
  // The segment behind takes the same turn when it reaches this point. It steps later in
  // this frame, so its countdown covers the spacing exactly.
  if (auto* behind = world().find<pl_worm>(ins_w)) {
    behind->dir = heading;
    // With a picture 60 high the spacing is 55 and the countdown 12. One count goes this frame, so
    // the turn comes 11 frames on, after 55 units at speed 5.
    behind->ttt = std::ceil(length_of(*this) / spd);
  }
}

// Height and heading stay as they are, and turns are timed in frames, so a chain split across the
// two edges still follows its head.
void pl_worm::wrap() {
  const GameState& s = gs();
  if (x < s.edge_l - size) x += kPlayfieldWidth + 2 * size;
  else if (x > s.edge_r + size) x -= kPlayfieldWidth + 2 * size;
}

// Three aimed shots at countdown 10, 5 and 0.
void pl_worm::fire() {
  if (!is_head()) return;
  if (approx_eq(tttb, 10) || approx_eq(tttb, 5) || approx_eq(tttb, 0)) {
    const cha_pl* plane = world().first<cha_pl>();
    const double d = plane ? point_direction(x, y, plane->x, plane->y) : 0;
    spawn(game(), "enemy_blt1", x, y, {{"speed", spd_blt}, {"direction", d}});
  }
  // The reset is followed by the decrement, so volleys repeat every 120 - lv frames: 100 at level
  // 20.
  if (approx_eq(tttb, 0)) tttb = 120 - lv;
  tttb -= 1;
}

void pl_worm::destroyed() {
  cut_or_cascade();
  if (y < kRoomHeight) kill_segment();
  else escape(false);
}

void pl_worm::cut_or_cascade() {
  World& w = world();
  pl_worm* behind = w.find<pl_worm>(ins_w);
  pl_worm* ahead = w.find<pl_worm>(ins_w0);
  if (is_head() || cre == 2) {
    if (behind) {
      // Marked before destroy(), so that its own destroyed() passes the cascade on instead of
      // promoting the next segment to a head.
      behind->cre = 2;
      behind->destroy();
    }
    return;
  }
  if (behind) {
    behind->ins_w0 = kNoInstance;
    behind->sprite = picture(*this, kHeadPicture);
    behind->hp += 10;
    // As a head it now picks its own turns: one moving sideways turns down after 5 frames.
    behind->ttt = heading_down(*behind) ? 20 + static_cast<double>(w.rng().irandom(20)) : 5;
  }
  if (ahead) {
    // Its cre stays 1, so it does not grow a replacement for the lost segment.
    ahead->ins_w = kNoInstance;
    if (!ahead->is_head()) ahead->sprite = picture(*this, kTailPicture);
  }
}

void pl_worm::kill_segment() {
  Game& g = game();
  GameState& s = g.gs;
  World& w = world();
  const double combo_before = s.combo;
  // A cascade bursts a whole chain in one frame: one pop, not eleven stacked copies.
  sound().play_once(snd::worm_explosion);
  s.font_t = 1.6;
  s.score += kill_score(s, sc);
  if (one_in(w, s.card == 3 ? 3 : 5)) drop_coins(g, x, y, 1, combo_before);
  raise_combo(g, x, y, true);
  powerup_roll(g, x, y, 71, 21);
  // Score, combo and drops count even outside the field; only the flash and debris are skipped
  // there.
  if (!(x >= s.edge_l && x <= s.edge_r && y > 0)) return;
  death_flash(*this, 28);
  sp_ptc_debris_exp(*this, 1, s_flash_kill, 0.25);
  sp_ptc_debris(*this, 6, kGreen, kBlue, kPurple, 8);
  if (one_in(w, 2)) throw_debris_big(w, x, y, 10, kGreen, 2);
}

}  // namespace zv
