/*
 * Moves and draws three photos that hang in one row. The death photo leads: its draw runs the
 * swipe, which shifts its own x and then places both neighbours from it. After that each photo
 * compares its x with the room's centre and grows or shrinks, and the one that grows hands its
 * file to the share buttons. The photos test room and layer on each draw, so setting `ui` back to
 * 0 is enough to hide them and stop the swiping.
 */
#include "menus/photo_gallery.h"

#include <algorithm>
#include <cmath>

#include "core/game_colors.h"
#include "core/photo_files.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "menus/photo_album.h"
#include "menus/photo_button.h"
#include "menus/share_buttons.h"
#include "platform/data_dir.h"

namespace zv {

namespace {

constexpr double kPhotoDepth = ui_depth(-30);  // above the hidden widgets, below the share buttons
// The spacing of 301 plus the same 20 units of give as the narrow limit.
constexpr double kWideLimit = 321;   // a neighbour on that side can be swiped to the centre
constexpr double kNarrowLimit = 20;  // none: a nudge only
constexpr double kReturnSpeed = 10;
constexpr double kMaxFling = 100;
constexpr double kFlingDecay = 5;
constexpr double kSwipeTop = 150, kSwipeBottom = 800;
constexpr int kTitleBlink = 11;
constexpr Color kTitleShadow{204, 74, 34};

}  // namespace

void photo_widget::create() {
  depth = kPhotoDepth;
  persistent = true;
  // All three start large; the first gallery draw shrinks those away from the centre.
  image_xscale = image_yscale = kFocusedScale;
  image_alpha = 1;
}

void photo_widget::step() {
  if (photo_outlived(*this)) destroy();
}

void photo_widget::destroyed() { free_photo(world(), photo); }

// There is no separate focus flag: the scale is the state, so it may only be set to one of the two
// scale constants.
bool photo_widget::focused() const { return approx_eq(image_xscale, kFocusedScale); }

bool photo_widget::in_gallery() const { return world().room() == room_over && approx_eq(gs().ui, 2); }

void photo_widget::draw_in_gallery() {
  if (!in_gallery()) return;
  World& w = world();
  // Neighbours stand 301 apart and the reach is 150 to each side, so two photos are never near at
  // once.
  const bool near = std::fabs(x - kRoomCentre) <= kFocusReach;
  // Acts only on a change of focus, so the depth moves by one step and back instead of drifting
  // every frame.
  if (!near && focused()) {
    image_xscale = image_yscale = kSmallScale;
    image_alpha = 0.7;
    depth += 1;
  } else if (near && !focused()) {
    image_xscale = image_yscale = kFocusedScale;
    image_alpha = 1;
    depth -= 1;
    set_share_photo(w, photo);
  }
  if (approx_eq(image_alpha, 1)) {
    if (const Sprite* frame = w.sprites().find("s_photo_frame")) {
      SpriteDraw how;
      how.xscale = 17 * image_xscale;
      how.yscale = 16.5 * image_yscale;
      w.draw().sprite(*frame, x, y - 3, how);
    }
  }
  picture = photo_picture(w, photo);
  const int shown = picture < 0 && photo == kDeathPhoto ? death_photo_stand_in(w) : picture;
  if (const Sprite* pic = w.sprites().get(shown)) draw_photo(w.draw(), *pic, x, y, image_xscale, 0, image_alpha);
}

void ui_photo0::create() {
  photo_widget::create();
  photo = kDeathPhoto;
  Game& g = game();
  // Moving right brings the odd boss's photo, on the left, to the centre, so its file decides the
  // right limit; the even one decides the left.
  right = xstart + (file_exists(g.data_path(kOddBossPhoto)) ? kWideLimit : kNarrowLimit);
  left = xstart - (file_exists(g.data_path(kEvenBossPhoto)) ? kWideLimit : kNarrowLimit);
  reload_texts();
}

void ui_photo0::reload_texts() { txt0 = text("text0"); }

void ui_photo0::swipe() {
  GameState& s = gs();
  // Past a limit the finger is ignored and the row returns 10 units a draw, landing exactly on the
  // limit. Clearing `press` makes a finger still held count as a new touch, so the row does not
  // jump.
  if (x > right) {
    x = std::max(right, x - kReturnSpeed);
    if (approx_eq(x, right)) s.msx = s.press = 0;
  } else if (x < left) {
    x = std::min(left, x + kReturnSpeed);
    if (approx_eq(x, left)) s.msx = s.press = 0;
  } else {
    const TouchPoint& t = world().touch(0);
    if (t.held && t.y >= kSwipeTop && t.y <= kSwipeBottom) {
      // The first frame of a touch only notes the finger's place, which gives a movement of 0.
      if (approx_eq(s.press, 0)) {
        xxx = t.x;
        s.press = 1;
      }
      s.msx = std::clamp(t.x - xxx, -kMaxFling, kMaxFling);
      xxx = t.x;
    } else {
      s.press = 0;
      // After release the speed fades by 5 a draw: 12 goes to 7, 2, then 0. The test for under 5
      // keeps it from changing sign.
      s.msx = std::fabs(s.msx) < kFlingDecay ? 0 : s.msx - std::copysign(kFlingDecay, s.msx);
    }
    x += s.msx;
  }
  World& w = world();
  w.each<ui_photo1>([this](ui_photo1& p) { p.x = x - kPhotoSpacing; });
  w.each<ui_photo2>([this](ui_photo2& p) { p.x = x + kPhotoSpacing; });
}

void ui_photo0::draw() {
  if (!in_gallery()) return;
  swipe();
  draw_in_gallery();
  if (++ttt >= kTitleBlink) {
    ttt = 0;
    ccc = 1 - ccc;
  }
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 1.5;
  st.color = kTitleShadow;
  Draw& d = world().draw();
  d.text(kRoomCentre, 80 + (approx_eq(gs().language, 1) ? 2 : 3), txt0, st);
  st.color = approx_eq(ccc, 0) ? kYellow : kOrange;
  d.text(kRoomCentre, 80, txt0, st);
}

void ui_photo1::create() {
  photo_widget::create();
  photo = kOddBossPhoto;
}

void ui_photo2::create() {
  photo_widget::create();
  photo = kEvenBossPhoto;
}

void bt_back_photo::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_back");
  image_speed = 0;
  // Placed from the y given at creation, so this must come before the key's own shift by 10.
  create_share_buttons(world(), x, y - 120);
  y += 10;
  mode = 2;
}

void bt_back_photo::action() {
  World& w = world();
  destroy_share_buttons(w);
  destroy();
  gs().ui = 0;
  show_screen_widgets(w);
}

}  // namespace zv
