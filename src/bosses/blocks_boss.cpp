/*
 * Runs a boss fight as a falling-block puzzle. The boss drops one piece and sets `cre`; the piece
 * answers shots and pushes until a cell of the stack finds it on top, puts it on the grid and
 * destroys it, which makes four landed cells and clears `cre`. New cells count their row, and a
 * full row makes a clear that removes it, sends the boss a damage pulse and lets the cells above
 * drop. No table holds the grid: the stack is the cell instances themselves, found by collision
 * tests, so positions must stay on the grid.
 */
#include "bosses/blocks_boss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/explosions.h"
#include "effects/shine.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/bullet_hits.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kCell = 64;
constexpr double kReach = 100;
constexpr double kDropY = 175;  // the chute, below the boss's centre
// Only the change in these hit points matters: a loss since the last frame is what turns a piece.
constexpr double kPieceHp = 1000000;
constexpr double kCellHp = 1000000000;
constexpr double kRowClearHp = 1000;
// The boss's record while it has never been beaten.
constexpr double kNeverBeaten = 999999999999998.0;

// Cell centres are measured from the piece's origin, which lies on grid lines between cells, hence
// the odd multiples of 32. The extents reach the cells' outer edges: in the first shape the
// rightmost centre, 96, plus half a cell gives x2 = 128.
struct Shape {
  const char* picture;
  double cells[4][2];
  double x1, x2, y1, y2;
  Color ccc;
};

const Shape kShapes[7] = {
    {"s_boss_6_brick1", {{32, -32}, {-32, 32}, {32, 32}, {96, 32}}, 64, 128, 64, 64, kYellow},
    {"s_boss_6_brick2", {{-32, -32}, {-32, 32}, {32, 32}, {96, 32}}, 64, 128, 64, 64, kMagenta},
    {"s_boss_6_brick3", {{32, -32}, {-96, 32}, {-32, 32}, {32, 32}}, 128, 64, 64, 64, Color{255, 165, 82}},
    {"s_boss_6_brick4", {{-32, -32}, {32, -32}, {-32, 32}, {32, 32}}, 64, 64, 64, 64, kPurple},
    {"s_boss_6_brick5", {{-32, -32}, {32, -32}, {32, 32}, {96, 32}}, 64, 128, 64, 64, kCyan},
    {"s_boss_6_brick6", {{32, -32}, {96, -32}, {-32, 32}, {32, 32}}, 64, 128, 64, 64, kGreen},
    {"s_boss_6_brick7", {{-96, 32}, {-32, 32}, {32, 32}, {96, 32}}, 128, 128, 0, 64, kRed},
};

// Same order as kShapes: `next` picks a type here, and that type hands the same index to
// set_shape.
const char* const kPieceTypes[7] = {"boss_6_brick1", "boss_6_brick2", "boss_6_brick3", "boss_6_brick4",
                                    "boss_6_brick5", "boss_6_brick6", "boss_6_brick7"};

// The angle as a quarter turn 0 to 3.
int quarter(double angle) {
  // The second remainder wraps negative angles: -90 gives q = -1, and -1 + 4 = 3.
  const long q = std::lround(angle / 90);
  return static_cast<int>(((q % 4) + 4) % 4);
}

boss_6* the_boss(const World& w) { return w.first<boss_6>(); }

void landing_bursts(Instance& at, int big, Color ccc) {
  World& w = at.world();
  sp_ptc_debris_exp(at, 1, s_flash_kill, 0.3);
  sp_ptc_debris(at, 10, kWhite, kGrey, kCyan, 12);
  for (long i = 0, n = w.rng().irandom(big); i < n; ++i) throw_debris_big(w, at.x, at.y, 20, ccc, 2);
}

}  // namespace

double blocks_column_x(const GameState& s, int i) { return s.edge_l + 32 + kCell * i; }
double blocks_row_y(int k) { return kRoomHeight + 32 - kCell * k; }
// Origins go on the lines between columns, so cell offsets of 32 and 96 to either side fall on
// column centres.
double blocks_drop_x(const GameState& s, double x) { return s.edge_l + kCell * std::ceil(x / kCell); }
// Rounds away from the floor: an origin 100 above it goes to 128, and one already at 128 stays.
// Cells 32 to either side then sit at 96 and 160, the centres of rows 2 and 3.
double blocks_landing_y(double y) { return kRoomHeight - kCell * std::ceil((kRoomHeight - y) / kCell); }

// ---- the boss ----

void boss_6::create() {
  World& w = world();
  Random& r = w.rng();
  GameState& s = gs();
  dir2 = r.choose({1.0, -1.0});
  cre = 0;
  create_boss("s_boss_blocks", 4000, kWhite, 30);
  boss = 6;
  sound().play(snd::blocks_boss_entry);
  // The fight is a puzzle: the plane's weapon runs out at once.
  if (cha_pl* plane = w.first<cha_pl>()) {
    plane->mode_t = 2;
    plane->ttt = 2;
  }
  next = static_cast<double>(r.irandom(3));  // the first piece is a T, J, L or O
  for (int i = 0; i < 10; ++i) {
    // A hidden floor of landed cells, so the first piece lands by the same test as later ones.
    // With `check` already 1, these cells never count their own row.
    auto* floor = w.create<boss_6_brick0>(blocks_column_x(s, i), blocks_row_y(0));
    floor->check = 1;
    floor->image_alpha = 0;
  }
  auto* t = w.create<boss_6_tip>(x, y);
  t->image_index = next;
  tip = t->id();
  if (s.boss_best[6] >= kNeverBeaten) spawn(game(), "ui_tip_tetris", kRoomCentre, 600);
}

void boss_6::step() {
  boss_mother::step();
  if (!alive() || entering()) return;
  hover();
  // Checked before the move, so the boss can stand up to 2 outside the band until the next frame
  // turns it back.
  keep_within(kReach, dir2);
  spd = std::min(spd + 0.1, 2.0);
  x += spd * dir2;
  World& w = world();
  // The blast cooldown runs down like the contact shield, so each overflow can hurt.
  if (cha_pl* plane = w.first<cha_pl>(); plane && plane->hp_t > 0) plane->hp_t -= 1;
  // `cre` goes back to 0 in the piece's destroyed(), so the next drop waits until this piece has
  // landed or blown up.
  if (approx_eq(cre, 0)) drop_piece();
  if (boss_6_tip* t = w.find<boss_6_tip>(tip)) {
    t->x = x;
    // The boss shifts its picture for recoil only while drawing, so the widget has to apply the
    // same shift itself.
    t->y = y - recoil;
    t->image_index = next;
  }
  smoke();
  pulse_damage();
}

void boss_6::drop_piece() {
  const int which = std::clamp(static_cast<int>(next), 0, 6);
  spawn(game(), kPieceTypes[which], x, y + kDropY);
  next = static_cast<double>(world().rng().irandom(6));
  recoil = 30;
  cre = 1;
}

void boss_6::smoke() {
  World& w = world();
  if (image_index == 1) boss_smoke(game(), x + 48, y + 27, 12);
  if (image_index != 2) return;
  boss_smoke(game(), x + 48, y + 27, 6);
  if (one_in(w, 3)) sp_ptc_debris_laser(w, 1, kYellow, kGreen, kDarkGreen, 140, 200, x - 169, y - 73);
  if (one_in(w, 4)) sp_ptc_debris_laser(w, 1, kMagenta, kPurple, kPurple, -30, 20, x + 194, y - 47);
}

void boss_6::pulse_damage() {
  World& w = world();
  auto* pulse = w.collision_circle<boss_6_ptc>(x, y, std::abs(sprite_width()), false);
  if (!pulse) return;
  // At level 15 the boss has 4000 x 2 = 8000 hit points, worth eight single rows.
  if (hit_boss(*this, kRowClearHp * pulse->bonus, 5, false)) return;
  sp_ptc_debris(*this, 15, kYellow, kRed, kRed, 25);
}

// ---- pieces ----

void boss_6_brick_mother::create() {
  const GameState& s = gs();
  depth = kBossPartDepth;
  image_speed = 0;
  image_index = 0;
  block = 1;
  back = 0;
  sc = 0;
  set_vspeed(1 + s.level / 15);
  hp = hp_max = hp1 = kPieceHp;
  hpt = 0;
  sound().play(snd::blocks_piece_drop);
  // Later sideways moves are whole cells, so a piece put on a grid line here stays in step with
  // the columns.
  x = blocks_drop_x(s, x);
  // For four frames the piece cannot be steered, and if it is destroyed in that time destroyed()
  // treats it as an overflow, not a landing.
  ttt = 4;
  image_xscale = image_yscale = 0;
  sp_ptc_debris_lt(*this, 15, kWhite, kYellow, kYellow, 180, 359);
}

void boss_6_brick_mother::set_shape(int which) {
  const Shape& sh = kShapes[which];
  shape = which;
  sprite = world().sprites().id_of(sh.picture);
  x1 = sh.x1;
  x2 = sh.x2;
  y1 = sh.y1;
  y2 = sh.y2;
  ccc = sh.ccc;
}

boss_6_brick_mother::Extents boss_6_brick_mother::extents_at(double angle) const {
  // A quarter turn carries right to top, up to left, left to bottom and down to right. The first
  // shape's 64, 128, 64, 64 (left, right, top, bottom) becomes 64, 64, 128, 64.
  switch (quarter(angle)) {
    case 1: return {y1, y2, x2, x1};
    case 2: return {x2, x1, y2, y1};
    case 3: return {y2, y1, x1, x2};
    default: return {x1, x2, y1, y2};
  }
}

void boss_6_brick_mother::cell(int i, double& cx, double& cy) const {
  // Must turn the same way as extents_at: the first shape's cell (96, 32) at 90 degrees goes to
  // (32, -96), whose top edge is the top extent of 128.
  const Shape& sh = kShapes[std::clamp(shape, 0, 6)];
  const double dx = sh.cells[i][0], dy = sh.cells[i][1];
  double rx = dx, ry = dy;
  switch (quarter(image_angle)) {
    case 1: rx = dy, ry = -dx; break;
    case 2: rx = -dx, ry = -dy; break;
    case 3: rx = -dy, ry = dx; break;
    default: break;
  }
  cx = x + rx;
  cy = y + ry;
}

bool boss_6_brick_mother::free_at(double px) const {
  World& w = world();
  // Tests the whole piece at its present height and angle, moved to px. Only landed cells block
  // it; the walls are left to the clamp in push_by_plane.
  return w.instance_place<boss_6_brick0>(*this, px, y, true) == nullptr;
}

void boss_6_brick_mother::step() {
  if (!the_boss(world()) || shape < 0) return;
  image_xscale = image_yscale = std::min(image_xscale + 0.2, 1.0);
  // hp1 is not renewed during this wait, so a hit taken meanwhile turns the piece in its first
  // steerable frame.
  if (ttt > 0) {
    ttt -= 1;
    return;
  }
  turn_by_shots();
  push_by_plane();
  // Renewed during the turn cooldown too, so hits in those frames are dropped, not saved for a
  // later turn.
  hp1 = hp;
}

void boss_6_brick_mother::turn_by_shots() {
  if (hpt > 0) {
    hpt -= 1;
    return;
  }
  if (approx_eq(hp, hp1)) return;
  // Any loss, however large, gives one quarter turn. The cooldown and sound also come when the
  // turn is refused below.
  hpt = 15;
  sound().play(snd::blocks_piece_turn);
  const double before = image_angle;
  image_angle = std::fmod(image_angle + 90, 360);
  // Read after the turn, so the clearance asked for on both sides is that of the new position.
  const Extents e = extents();
  // Its own place too: a turn must not leave it inside the stack.
  if (!free_at(x) || !free_at(x + e.r) || !free_at(x - e.l)) image_angle = before;
}

void boss_6_brick_mother::push_by_plane() {
  World& w = world();
  const GameState& s = gs();
  const Extents e = extents();
  auto push_sound = [this] {
    if (!sound().playing(snd::blocks_piece_push)) sound().play(snd::blocks_piece_push);
  };
  // A plane above takes precedence over one at the side. The room below is not tested: if the push
  // reaches the stack, a landed cell catches the piece and puts it back on the grid.
  if (w.collision_rectangle<cha_pl>(x - e.l, y - e.t - 30, x + e.r, y, false)) {
    y += 20;
    push_sound();
  } else if (w.collision_rectangle<cha_pl>(x - e.l - 20, y - e.t, x - e.l, y + e.b, false)) {
    // The far side and the place it lands in must both be clear.
    if (free_at(x + e.r) && free_at(x + kCell)) {
      x += kCell;
      push_sound();
    }
  } else if (w.collision_rectangle<cha_pl>(x + e.r, y - e.t, x + e.r + 20, y + e.b, false)) {
    if (free_at(x - e.l) && free_at(x - kCell)) {
      x -= kCell;
      push_sound();
    }
  }
  // Runs even without a push, because a turn beside a wall can carry cells outside the playfield.
  x = std::max(std::min(x, s.edge_r - e.r), s.edge_l + e.l);
}

void boss_6_brick_mother::draw() {
  if (!the_boss(world())) {
    destroy();
    return;
  }
  enemy_cha_mother::draw();
}

void boss_6_brick_mother::destroyed() {
  World& w = world();
  // Without a boss the piece leaves no cells and no blast, just its bursts.
  boss_6* b = the_boss(w);
  if (shape < 0) return;
  if (b) {
    if (ttt <= 0) {
      for (int i = 0; i < 4; ++i) {
        double cx = 0, cy = 0;
        cell(i, cx, cy);
        w.create<boss_6_brick0>(cx, cy);
      }
    } else {
      // It met the stack as it appeared: the stack has reached the chute.
      w.create<boss_6_boom>(kRoomCentre, y);
    }
    b->cre = 0;
  }
  // 330 is slightly more than half the 640 that ten columns span.
  if (std::abs(x - kRoomCentre) < 330 && y < kRoomHeight) {
    if (b) sound().play(snd::blocks_piece_land);
    landing_bursts(*this, 2, ccc);
  }
}

// ---- landed cells ----

void boss_6_brick0::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_6_brick0");
  depth = kBossPartDepth + 1;
  image_speed = 0;
  image_index = one_in(w, 11) ? static_cast<double>(w.rng().irandom_range(1, 2)) : 0;
  block = 1;
  back = 0;
  sc = 0;
  hp = hp_max = kCellHp;
  ccc = kWhite;
  check = 0;
  ttt = 0;
  yyy = 0;
}

void boss_6_brick0::step() {
  World& w = world();
  if (!the_boss(w)) {
    destroy();
    return;
  }
  land_pieces();
  // Counted once, on arrival. Rows fall whole, so an unfilled row can only be filled by new cells,
  // and those do their own count.
  if (approx_eq(check, 0)) check_row();
  // A clear must pass through the cell's centre, while a blast takes the cell from up to 64 away.
  if (w.collision_point<boss_6_exp>(x, y, false) || w.collision_circle<boss_6_boom>(x, y, kCell, false)) {
    destroy();
    return;
  }
  if (ttt > 0) {
    ttt -= 1;
    // With row 2 cleared, a row 3 cell goes from 160 above the floor to 96; cells lower than yyy
    // stay.
    if (ttt <= 0 && approx_le(y, yyy)) y += kCell;
  }
}

void boss_6_brick0::land_pieces() {
  World& w = world();
  // The probe lies 2 inside the cell's top and sides, so a piece passing down the next column is
  // not caught.
  auto* piece = w.collision_line<boss_6_brick_mother>(x - 30, y - 30, x + 30, y - 30, true);
  if (!piece || piece->shape < 0) return;
  // y must be on the grid before destroy(), since the piece's new cells take their places from it.
  piece->y = blocks_landing_y(piece->y);
  piece->destroy();
}

void boss_6_brick0::check_row() {
  World& w = world();
  const GameState& s = gs();
  int n = 0;
  for (int i = 0; i < 10; ++i) n += w.collision_point<boss_6_brick0>(blocks_column_x(s, i), y, false) != nullptr;
  check = n;
  if (n == 10) w.create<boss_6_exp>(s.edge_l, y);
}

void boss_6_brick0::draw() {
  if (image_alpha > 0) enemy_cha_mother::draw();
}

void boss_6_brick0::destroyed() {
  if (y > -32) landing_bursts(*this, 1, ccc);
}

// ---- row clears ----

void boss_6_exp::create() {
  World& w = world();
  sprite = w.sprites().id_of("s_boss_6_exp");
  image_xscale = 640;
  image_speed = 0;
  depth = kBossPartDepth - 2;
  // A second line on the same row removes itself, so a row pays once.
  if (w.collision_point<boss_6_exp>(x, y, false, this)) {
    destroy();
    return;
  }
  ttt = 4;
  bonus = 1;
  bonus_t = 0;
}

void boss_6_exp::step() {
  World& w = world();
  // The upper clear goes first because firing drops the cells above it; a lower one firing first
  // would shift the rows an upper line still marks.
  if (w.collision_line<boss_6_exp>(x + 1, y, x + 1, y - kRoomHeight, false, this)) {
    bonus_t += 1;
    return;
  }
  if (approx_le(ttt, 0)) {
    // A clear takes about five frames, four counting and one firing. The second waits about 5 and
    // gets 1 + floor(5 / 4) = 2; the third waits about 10 and gets 3.
    bonus = 1 + std::floor(bonus_t / 4);
    fire();
    return;
  }
  ttt -= 1;
}

void boss_6_exp::fire() {
  World& w = world();
  GameState& s = gs();
  // Comes before the count below, which must find no other clear: the words appear once, with the
  // last and highest bonus.
  destroy();
  sp_ptc_debris_exp(*this, 3, s_flash_blast, 0.8);
  sp_ptc_debris(*this, 13, kYellow, kOrange, kRed, 25);
  if (!approx_eq(bonus, 1) && w.count<boss_6_exp>() == 0) {
    const std::string label = game().text("enemy_cha_mother", "text0");
    float_words(w, kRoomCentre, 500, label + std::to_string(static_cast<long long>(bonus)));
  }
  auto* pulse = w.create<boss_6_ptc>(kRoomCentre, kRoomHeight / 2);
  // The pulse grows by half steps: four rows at once send 1000, 1500, 2000 and 2500.
  pulse->bonus = 1 + (bonus - 1) / 2;
  auto* flash = w.create<ptc_shine>(x, y);
  flash->ccc = kWhite;
  s.shake = 21;
  w.each<boss_6_brick0>([this](boss_6_brick0& c) {
    // The drop is over in three frames, before the next clear finishes its own countdown and
    // overwrites both fields.
    c.yyy = y;
    c.ttt = 3;
  });
}

void boss_6_exp::draw() {
  // Flickers between 0.5 and 1 during the countdown; a waiting line holds at 0.5, its ttt still 4.
  image_alpha = 0.5 + 0.5 * std::fmod(ttt, 2);
  draw_self();
}

void boss_6_exp::destroyed() {
  sound().play(snd::blocks_row_clear);
  sound().play(snd::blocks_row_zap);
  sound().play(snd::blocks_row_thump);
}

// ---- the pulse and the blast ----

void boss_6_ptc::create() {
  sprite = world().sprites().id_of("s_boss_6_ptc");
  image_xscale = 45;
  image_yscale = 75;
}

void boss_6_ptc::set_field(const std::string& name, double value) {
  if (name == "bonus") bonus = value;
}

void boss_6_boom::create() {
  sprite = world().sprites().id_of("s_boss_6_boom");
  image_xscale = 45;
  image_yscale = 65;
  image_speed = 0;
  depth = kBossPartDepth - 3;
  ttt = 2;
  sound().play(snd::blocks_overflow);
  sound().play(snd::big_explosion);
}

void boss_6_boom::step() {
  World& w = world();
  GameState& s = gs();
  if (cha_pl* plane = w.first<cha_pl>()) {
    s.shake = 21;
    // The blast lasts two frames; the first raises hp_t, so the second does no further harm.
    if (plane->hp_t <= 0) {
      auto* flash = w.create<ptc_shine>(x, y);
      flash->ccc = kWhite;
      plane->hp_t = 60 + s.skill[1];
      if (plane->hp > 1) plane->hp -= 1;
      else plane->destroy();
    }
  }
  ttt -= 1;
  if (ttt <= 0) destroy();
}

void boss_6_boom::draw() {
  image_alpha = std::max(0.0, ttt / 2);
  draw_self();
}

void boss_6_boom::destroyed() {
  sp_ptc_debris_exp(*this, 4, s_flash_blast, 0.8);
  sp_ptc_debris(*this, 12, kYellow, kOrange, kRed, 25);
}

// ---- the next-piece widget ----

void boss_6_tip::create() {
  sprite = world().sprites().id_of("s_boss_6_tip");
  image_speed = 0;
  image_xscale = image_yscale = 5;
  depth = kBossPartDepth - 1;
}

void boss_6_tip::step() {
  if (!the_boss(world())) destroy();
}

}  // namespace zv
