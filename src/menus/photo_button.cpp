/*
 * Shows the run's photos as a small stack on the game-over screen and opens the gallery from it.
 * Creation loads up to three photos into the sprite bank and keeps their picture numbers, with -1
 * for none; drawing reads those numbers, and destruction frees the pictures. A press sets
 * game-state `ui` to 2, which blocks further presses until it is 0 again.
 */
#include "menus/photo_button.h"

#include "core/game_colors.h"
#include "core/photo_files.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/numbers.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "menus/photo_album.h"
#include "menus/photo_gallery.h"
#include "platform/data_dir.h"
#include "player/plane.h"

namespace zv {

namespace {

constexpr double kStackScale = 0.2;
// Over the results panel (-25), which it overlaps, and under the gift row's dimming (-26).
constexpr double kPhotoButtonDepth = ui_depth(-25.5);
constexpr double kFrameScale = 3.3;
constexpr int kCaptionBlink = 30;
constexpr Color kCaptionShadow{64, 40, 16};

// The frame goes first so that the photo lies on it; without a frame picture the photo is still
// drawn.
void draw_framed(World& w, int picture, double x, double y, double angle) {
  Draw& d = w.draw();
  if (const Sprite* frame = w.sprites().find("s_photo_frame")) {
    SpriteDraw how;
    how.xscale = how.yscale = kFrameScale;
    how.angle = angle;
    d.sprite(*frame, x, y - 1, how);
  }
  if (const Sprite* photo = w.sprites().get(picture)) draw_photo(d, *photo, x, y, kStackScale, angle, 1);
}

}  // namespace

// True once a plane exists outside the game-over room, which means play is under way again; the
// button then removes itself.
bool photo_outlived(const GameObject& o) {
  return o.world().room() != room_over && o.world().count<cha_pl>() > 0;
}

void bt_photo::create() {
  bt_mother::create();
  depth = kPhotoButtonDepth;
  Game& g = game();
  const bool odd = file_exists(g.data_path(kOddBossPhoto)), even = file_exists(g.data_path(kEvenBossPhoto));
  spr1 = odd ? load_photo(g, kOddBossPhoto) : -1;
  spr0 = load_photo(g, kDeathPhoto);
  spr2 = even ? load_photo(g, kEvenBossPhoto) : -1;
  // The frame gives the button its touch area; the stack is drawn by hand.
  sprite = world().sprites().id_of("s_photo_frame");
  image_xscale = image_yscale = kFrameScale;
  image_speed = 0;
  reload_texts();
}

void bt_photo::reload_texts() { txt0 = text("text0"); }

void bt_photo::pressed() {
  if (approx_eq(gs().ui, 0) && world().room() == room_over) open_gallery();
}

void bt_photo::open_gallery() {
  World& w = world();
  Game& g = game();
  gs().ui = 2;
  sound().play(snd::alert);
  // Hides the screen's widgets before the gallery's own objects are created.
  hide_screen_widgets(w);
  const double y = kRoomHeight / 2 - kGalleryRise;
  // The count checks keep a second copy of a photo from appearing. The middle one is made even
  // without a death photo on disk; the side ones need their files.
  if (w.count<ui_photo0>() == 0) w.create<ui_photo0>(kRoomCentre, y);
  if (w.count<ui_photo1>() == 0 && file_exists(g.data_path(kOddBossPhoto)))
    w.create<ui_photo1>(kRoomCentre - kPhotoSpacing, y);
  if (w.count<ui_photo2>() == 0 && file_exists(g.data_path(kEvenBossPhoto)))
    w.create<ui_photo2>(kRoomCentre + kPhotoSpacing, y);
  w.create<bt_back_photo>(kRoomCentre, kRoomHeight - 110);
}

void bt_photo::step() {
  if (photo_outlived(*this)) destroy();
}

void bt_photo::destroyed() {
  World& w = world();
  free_photo(w, kDeathPhoto);
  free_photo(w, kOddBossPhoto);
  free_photo(w, kEvenBossPhoto);
}

void bt_photo::draw() {
  if (world().room() != room_over || !opaque()) return;
  World& w = world();
  if (spr1 >= 0) draw_framed(w, spr1, x - 35, y, 15);
  draw_framed(w, spr0 >= 0 ? spr0 : death_photo_stand_in(w), x, y - 15, 5);
  if (spr2 >= 0) draw_framed(w, spr2, x + 25, y - 10, -5);

  ttt -= 1;
  // The counter runs from 30 to 1, so the caption is yellow for 15 draws (30 to 16) and orange for
  // 15 (15 to 1).
  if (ttt <= 0) ttt = kCaptionBlink;
  TextStyle st;
  st.font = font();
  st.xscale = st.yscale = 0.8;
  st.color = ttt > 15 ? kYellow : kOrange;
  draw_text_shadowed(w.draw(), x - 10, y - 150, txt0, st, kCaptionShadow);
}

}  // namespace zv
