/*
 * Runs the scrolling list of starting levels and the button that leads to it. The controller turns
 * the finger's vertical movement into one shared speed, gs.msx, and each level button adds that to
 * its own position while drawing, so the list moves as one. A pressed level opens its start panel,
 * refuses or is bought, depending on its own lock and that of the level before it; both are copied
 * from the saved state when the button is made.
 */
#include "menus/level_choose.h"

#include <algorithm>
#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/widget_depth.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/card_strip.h"
#include "menus/home_screen.h"
#include "menus/level_start_panel.h"
#include "menus/panel_text.h"
#include "platform/services.h"

namespace zv {

namespace {

constexpr double kControllerDepth = ui_depth(-29);  // over the list, under the coin counter
constexpr double kLevelDepth = ui_depth(1);
constexpr double kLevelScale = 2;
constexpr double kListSpringUpFrom = 1500;  // let go further down than this, the list rises
constexpr double kUnlockFlashDue = 90;
constexpr double kUnlockFlashShown = 45;
constexpr Color kTitleShadow{7, 110, 116};

const NamedType kTips("trg_tips");

// Gives the makers of the different level classes one signature, so that a plain table can hold
// them.
template <class T>
mother_lv_choose* make_level(World& w, double x, double y) {
  return w.create<T>(x, y);
}

struct LevelPlace {
  double dx;           // from the room's centre
  double from_bottom;  // from the room's bottom edge
  mother_lv_choose* (*make)(World&, double, double);
};

// Needs a row for each starting level, from the lowest on the screen upward: with a larger
// kStartingLevels and no new row, make would be null and the controller would call it.
const LevelPlace kLevelPlaces[kStartingLevels] = {
    {110, 350, &make_level<bt_lv_choose0>},   {-120, 600, &make_level<bt_lv_choose1>},
    {130, 900, &make_level<bt_lv_choose2>},   {-120, 1200, &make_level<bt_lv_choose3>},
    {140, 1500, &make_level<bt_lv_choose4>},  {-120, 1800, &make_level<bt_lv_choose5>},
    {140, 2100, &make_level<bt_lv_choose6>},  {-80, 2400, &make_level<bt_lv_choose7>},
};

// The tolerance lets a value a hair under a whole number, left by rounding, print as that number.
std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v + kTolerance))); }

// The first finger on the screen, or null.
const TouchPoint* held_touch(const World& w) {
  for (int i = 0; i < kMaxTouches; ++i)
    if (w.touch(i).held) return &w.touch(i);
  return nullptr;
}

// Levels are kept as doubles but index arrays, so they are rounded and forced into range first.
int level_index(double L) { return std::clamp(static_cast<int>(std::lround(L)), 0, kStartingLevels - 1); }

void square(Draw& d, double x, double y, double r, Color c, double alpha) {
  d.rect(x - r, y - r, x + r, y + r, c, alpha, false);
}

}  // namespace

double starting_stage(int L) { return 5.0 * L + 3; }
// Level 2 starts at stage 5 * 2 + 3 = 13, with difficulty floor(sqrt(65)) = 8.
double starting_difficulty(int L) { return std::floor(std::sqrt(5 * starting_stage(L))); }
double level_unlock_price(int L) { return 2000.0 * L; }
double level_start_price(int L) { return 500.0 * (L + 1); }

void set_up_level_start(GameState& gs, int L) {
  gs.up = starting_stage(L);
  gs.level = starting_difficulty(L);
  gs.boss = L;
}

std::string starting_level_name(const Game& g, int L) { return g.text("mother_lv_choose", "text" + whole(100 + L)); }

bool guided_tips_running(const World& w) { return any_exists(w, kTips); }

// ---- the level-choose button ----

void bt_lv_skip::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_lv_skip");
  image_speed = 0;
  ttt = 0;
  GameState& s = gs();
  if (approx_eq(s.level_lock, 0)) {
    // The first score above 0 opens the button for good. The lock is saved at once but the picture
    // stays at frame 0 until the flash ends, so presses are refused until then; if the player
    // leaves early, the next visit shows the button open without a flash.
    if (s.score > 0) {
      s.level_lock = 1;
      save_fields({&s.level_lock});
      ttt = kUnlockFlashDue;
    }
    image_index = 0;
  } else {
    image_index = 1;
  }
}

void bt_lv_skip::action() {
  if (image_index >= 1) {
    world().goto_room(room_level_choose);
    return;
  }
  if (shake == 0) {
    shake = 12;
    sound().play(snd::refuse);
  }
}

void bt_lv_skip::draw() {
  // The countdown stands still while the guided tips run, so the flash is not spent under their
  // shade. It falls by 5 a draw from 90: after nine draws it is 45 and the squares begin,
  // shrinking as they grow more solid, and nine draws later the button opens.
  if (ttt > 0 && !guided_tips_running(world())) {
    ttt -= 5;
    if (ttt <= kUnlockFlashShown && opaque()) {
      const double alpha = 1 - ttt / kUnlockFlashShown;
      Draw& d = world().draw();
      square(d, x, y, ttt * 5, kYellow, alpha);
      square(d, x, y, ttt * 4, kGreen, alpha);
    }
    if (ttt <= 0) {
      sp_ptc_debris(*this, 30, kYellow, kGreen, kDarkGreen, 20);
      sound().play(snd::reward_fanfare);
      image_index = 1;
    }
  }
  draw_self();
}

// ---- the screen ----

void trg_lv_choose::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  depth = kControllerDepth;
  if (g.services && g.services->adverts) g.services->adverts->load();
  apply_screen_layout(s, w, g.device_display_width(), g.device_display_height());
  // The speed lives in the shared game state, so one left from an earlier visit would set the new
  // list moving.
  s.msx = 0;
  for (const LevelPlace& p : kLevelPlaces) p.make(w, kRoomCentre + p.dx, kRoomHeight - p.from_bottom);
  w.create<bt_back_lv_skip>(kRoomCentre, kRoomHeight - 110);
  screen_fade_in(w);
  set_up_card_strip(*this, ttt);
  txt0 = text("text0");
}

void trg_lv_choose::step() { touch_sparkle(world()); }

void trg_lv_choose::draw() {
  draw_panel_text(*this, kRoomCentre, 120, txt0, 2, kCyan, kTitleShadow, 5, kPlayfieldWidth - 40);
  drag();
  // Unlike the other menu screens, shown whatever layer is open.
  draw_card_strip(*this, ttt, true);
}

void trg_lv_choose::drag() {
  GameState& s = gs();
  const TouchPoint* held = held_touch(world());
  if (held && approx_eq(s.ui, 0)) {
    // The first frame of a touch only records where the finger is, giving a speed of 0; without
    // this the list would jump by the distance from the previous touch.
    if (s.press == 0) {
      last_y = held->y;
      s.press = 1;
    }
    s.msx = std::clamp(held->y - last_y, -kListDragLimit, kListDragLimit);
    last_y = held->y;
    return;
  }
  s.press = 0;
  // After release, or while another layer is open, the list glides to a stop by 5 a frame: 23, 18,
  // 13, 8, 3, 0. Zeroing anything under 5 keeps the speed from swinging around 0.
  s.msx = std::fabs(s.msx) < 5 ? 0 : s.msx - 5 * sign(s.msx);
}

// ---- the level buttons ----

void mother_lv_choose::start_as(int L) {
  const GameState& s = gs();
  // Set before create(), which picks the picture, price and name from the level. The qualified
  // call below runs this class's create() even where a subclass overrides it.
  level = L;
  lock = s.level_choose_lock[static_cast<size_t>(L)];
  // Whether the level before is owned; the first level has none before it, so it is never barred.
  lock2 = L == 0 ? 1 : s.level_choose_lock[static_cast<size_t>(L - 1)];
  mother_lv_choose::create();
}

void mother_lv_choose::create() {
  bt_mother::create();
  const int L = level_index(level);
  sprite = world().sprites().id_of("s_bt_lv_choose" + whole(L));
  image_speed = 0;
  // The resting place, from which scroll() measures how far the list has moved.
  yyy = y;
  cost = level_unlock_price(L);
  image_xscale = image_yscale = kLevelScale;
  depth = kLevelDepth;
  txt1 = starting_level_name(game(), L);
  txt2 = game().text("mother_lv_choose", "text_unlock");
}

void mother_lv_choose::pressed() {
  if (y < kListPressLimit) bt_mother::pressed();
}

void mother_lv_choose::action() {
  if (!approx_eq(lock, 0)) {
    auto* panel = world().create<ui_kuang_lv_choose>(kRoomCentre, kRoomHeight / 2);
    panel->level = level;
    gs().ui = kLevelStartLayer;
    return;
  }
  if (approx_eq(lock2, 0)) {
    if (shake == 0) refuse_from(txt2, kRoomCentre, 300);
    return;
  }
  buy();
}

void mother_lv_choose::buy() {
  GameState& s = gs();
  if (!approx_ge(s.gold, cost)) {
    if (shake == 0) refuse_from(game().text("bt_relive_coin", "text0"), kRoomCentre, 300);
    return;
  }
  const int L = level_index(level);
  s.gold -= cost;
  lock = 1;
  // The next level's button copied its lock2 when it was made, so it has to be told now; otherwise
  // it would stay barred until the screen is entered again.
  world().each<mother_lv_choose>([&](mother_lv_choose& next) {
    if (level_index(next.level) == L + 1) next.lock2 = 1;
  });
  // A reference, because saving takes the addresses of fields in the game state; the button's own
  // lock is only a copy.
  double& bought = s.level_choose_lock[static_cast<size_t>(L)];
  bought = 1;
  save_fields({&s.gold, &bought});
  sound().play(snd::confirm);
  sp_ptc_debris(*this, 30, kCyan, kMagenta, kPurple, 20);
}

void mother_lv_choose::scroll() {
  GameState& s = gs();
  const double offset = y - yyy;
  // Inside the range the button follows the shared speed. Outside it the list stays put while a
  // finger is down, and after release springs back a fixed step per draw. An offset of exactly 0
  // counts as outside, so a new list is first nudged downward.
  if (offset > 0 && offset < kListRange) {
    y += s.msx;
    return;
  }
  if (held_touch(world())) return;
  s.msx = 0;
  y += offset >= kListSpringUpFrom ? -kListSpringBack : kListSpringBack;
}

void mother_lv_choose::draw() {
  scroll();
  Draw& d = world().draw();
  const bool locked = approx_eq(lock, 0);
  SpriteDraw how;
  how.frame = 0;
  how.xscale = image_xscale;
  how.yscale = image_yscale;
  how.alpha = locked ? 0.5 : 1;
  if (const Sprite* pic = world().sprites().get(sprite)) d.sprite(*pic, x, y, how);
  if (!locked) {
    draw_panel_text(*this, x, y + 130, txt1, 0.8, kWhite, kGrey, 2);
    return;
  }
  if (const Sprite* padlock = world().sprites().find("s_ui_bsmd_lock")) d.sprite(*padlock, x, y, SpriteDraw{});
  // Matches action(), which refuses a barred level before looking at the gold, so no price is
  // shown for it.
  if (approx_eq(lock2, 0)) {
    draw_panel_text(*this, x, y + 130, txt2, 0.8, kGrey, kDarkGrey, 2, kPlayfieldWidth / 2);
    return;
  }
  if (const Sprite* coin = world().sprites().find("s_ui_slt")) d.sprite(*coin, x - 60, y + 132, SpriteDraw{});
  draw_panel_text(*this, x, y + 130, whole(cost), 0.8, kWhite, kGrey, 2);
}

// ---- leaving ----

void bt_back_lv_skip::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_back");
  image_speed = 0;
}

// The home screen sets goto_ to 0 when it is created; any other value leads back to the game-over
// screen.
void bt_back_lv_skip::action() { world().goto_room(approx_eq(gs().goto_, 0) ? room_home : room_over); }

}  // namespace zv
