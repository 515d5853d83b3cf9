/*
 * Sets up the screen after a run: the card strip, the start button, the music, the two offer
 * bands, the photo button and the results. Most of it is created afresh, but the photo button and
 * the results panel are persistent, so each is looked up first and created only when missing.
 * After that the controller only throws sparks at the touches and draws the strip.
 */
#include "menus/game_over_screen.h"

#include "core/game_colors.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "core/spawn.h"
#include "effects/debris_bursts.h"
#include "effects/shine.h"
#include "engine/named_type.h"
#include "engine/world.h"
#include "menus/card_strip.h"
#include "menus/coins_offer.h"
#include "menus/gift_box.h"
#include "menus/home_screen.h"
#include "menus/menu_screen.h"
#include "menus/results_panel.h"
#include "platform/services.h"

namespace zv {

namespace {

const NamedType kPhotoButton("bt_photo");

// The first live instance of a type known by name, or null.
Instance* first_named(World& w, const NamedType& t) {
  // A name without a type gives null. The walk cannot stop early, so later matches are passed over
  // and the first one is kept.
  const TypeDesc* desc = t.get();
  Instance* found = nullptr;
  if (!desc) return nullptr;
  w.each_instance([&](const Instance& inst) {
    if (!found && inst.active() && inst.is_kind_of(*desc)) found = const_cast<Instance*>(&inst);
  });
  return found;
}

}  // namespace

void trg_over::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  open_menu_screen(g);

  // Fixes the strip's length in `ttt`, which the draw below hands back each frame.
  set_up_card_strip(*this, ttt);
  sound().loops_pause(1);
  s.font_t = 1;

  spawn(g, "bt_start", kRoomCentre + 40, 950);
  w.create<trg_bgm>(0, 0);

  w.create<ui_board_blue>(kRoomCentre - 320, 530);
  w.create<ui_board_green>(kRoomCentre - 320, 630);

  // A photo button left from before is only made visible again; spawning without this check would
  // add another persistent one at each visit.
  if (Instance* photo = first_named(w, kPhotoButton))
    photo->image_alpha = 1;
  else if (Instance* made = spawn(g, "bt_photo", s.edge_l + 100, 428))
    made->persistent = true;

  // The results outlive the screen: coming back from the shop shows them again unchecked.
  if (auto* panel = w.first<ui_logo_gameover>()) {
    panel->image_alpha = 1;
  } else {
    w.create<ui_logo_gameover>(kRoomCentre, 130)->persistent = true;
  }
}

void trg_over::step() {
  World& w = world();
  // Each finger makes its own sparks: five on the frame it lands, then two a frame while it is
  // held.
  for (int i = 0; i < kMaxTouches; ++i) {
    const TouchPoint& t = w.touch(i);
    if (t.pressed)
      sp_ptc_debris_laser(w, 5, kYellow, kOrange, kRed, 0, 360, t.x, t.y);
    else if (t.held)
      sp_ptc_debris_laser(w, 2, kYellow, kOrange, kRed, 0, 360, t.x, t.y);
  }
}

void trg_over::draw() { draw_card_strip(*this, ttt); }

}  // namespace zv
