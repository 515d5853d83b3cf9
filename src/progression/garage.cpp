/*
 * Runs the plane shop: a controller, a ring of plane items, one select button and its price tag.
 * The controller creates the button, which creates the tag and the first item; from then on the
 * ring fills itself. An item that reaches the centre calls `offer`, which copies its price, texts
 * and colours into the button and sets the pictures of button and tag. The button's picture is
 * then the state that `action` branches on, to select, buy or refuse.
 */
#include "progression/garage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/music_controller.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "effects/shine.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/card_strip.h"
#include "menus/free_coins.h"
#include "menus/home_screen.h"
#include "menus/menu_screen.h"
#include "platform/services.h"
#include "player/bullets.h"
#include "progression/carousel.h"
#include "progression/plane_table.h"

namespace zv {

namespace {

// Scales of the ring are relative to the plane's size in play.
constexpr double kCentredScale = 3 * kPlayScale, kSideScale = 1.5 * kPlayScale, kSideAlpha = 0.7;
constexpr double kOwnedAnimation = 0.5;
constexpr double kTextWidth = 600;  // every garage text fits the playfield with a margin
constexpr double kItemDepth = ui_depth(-5);

// Wraps `create` for one class, so that the makers share one function type and fit in a table.
template <class T>
Instance* make_item(World& w, double x, double y) {
  return w.create<T>(x, y);
}

using ItemMaker = Instance* (*)(World&, double, double);
// The position is the plane number: entry 7 must make plane 7, since the ring creates items by
// index but looks them up by `avt`. A mismatch would leave the ring taking a neighbour for absent
// and creating it again.
const ItemMaker kItemMakers[kPlaneCount] = {
    make_item<bt_avt0>,  make_item<bt_avt1>,  make_item<bt_avt2>,  make_item<bt_avt3>,  make_item<bt_avt4>,
    make_item<bt_avt5>,  make_item<bt_avt6>,  make_item<bt_avt7>,  make_item<bt_avt8>,  make_item<bt_avt9>,
    make_item<bt_avt10>, make_item<bt_avt11>, make_item<bt_avt12>, make_item<bt_avt13>, make_item<bt_avt14>,
    make_item<bt_avt15>, make_item<bt_avt16>, make_item<bt_avt17>, make_item<bt_avt18>, make_item<bt_avt19>,
    make_item<bt_avt20>, make_item<bt_avt21>, make_item<bt_avt22>, make_item<bt_avt23>, make_item<bt_avt24>,
};

bool plane_item_exists(World& w, int avt) {
  bool found = false;
  w.each<mother_avt>([&](mother_avt& m) { found |= m.avt == avt; });
  return found;
}

bool cjk(const GameState& s) { return approx_eq(s.language, 1); }

// The shadow drop of the garage's texts: 5 units, 2 in the CJK layout.
void draw_pair(GameObject& self, double x, double y, const std::string& text, double scale, HAlign align, Color c,
               Color shadow, double drop, double max_width = kTextWidth) {
  if (text.empty()) return;
  Draw& d = self.world().draw();
  TextStyle st;
  st.font = self.font();
  st.halign = align;
  const double w = d.text_width(text, st.font) * scale;
  // Text wider than the limit is scaled down to it: 400 units at scale 1.6 make 640, so with a
  // limit of 600 the scale becomes 1.5.
  st.xscale = st.yscale = w > max_width && w > 0 ? scale * max_width / w : scale;
  st.color = shadow;
  d.text(x, y + drop, text, st);
  st.color = c;
  d.text(x, y, text, st);
}

std::string price_text(double cost) {
  char buf[32];
  // Rounded up, so the tag does not show less than the cost: 99.2 reads 100.
  std::snprintf(buf, sizeof buf, "%.0f", std::ceil(cost));
  return buf;
}

// A floating message, long in some languages, broken into lines that fit the playfield.
std::string fitted_message(World& w, FontId font, const std::string& text) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = 1.5;  // the floating message's scale
  return join_lines(wrap_text(w.draw(), text, st, kTextWidth));
}

}  // namespace

// ---- controller ----

void trg_shop_garage::create() {
  Game& g = game();
  GameState& s = gs();
  World& w = world();
  open_menu_screen(g);
  // The scroll lives in the game state and may hold a value from another ring, so it is cleared
  // before the items read it.
  s.msx = 0;
  s.press = 0;
  w.create<bt_plane_slt>(kRoomCentre, kGarageButtonY);
  w.create<ui_logo_shop_garage>(kRoomCentre, 130);
  w.create<trg_bgm>(0, 0);
  set_up_card_strip(*this, ttt);
}

void trg_shop_garage::step() {
  touch_sparkle(world());
  carousel_swipe(world(), gs(), xxx);
}

void trg_shop_garage::draw() { draw_card_strip(*this, ttt); }

void ui_logo_shop_garage::create() {
  ui_mother::create();
  depth = kItemDepth;
  sprite = world().sprites().id_of("s_ui_logo_shop_garage");
  image_speed = 0;
}

// ---- ring items ----

mother_avt* create_plane_item(World& w, int avt, double x, double y) {
  if (avt < 0 || avt >= kPlaneCount) return nullptr;
  // The cast relies on every maker's class deriving from `mother_avt`.
  return static_cast<mother_avt*>(kItemMakers[avt](w, x, y));
}

void mother_avt::reload_texts() {
  // A plane with condition 1 keeps its condition in "text0", which moves the other three keys up
  // by one. `create` must therefore set `condition` before calling this.
  if (condition == 1) {
    condition_text = text("text0");
    name = text("text1");
    word1 = text("text2");
    word2 = text("text3");
  } else {
    name = text("text0");
    word1 = text("text1");
    word2 = text("text2");
  }
}

void mother_avt::create() {
  const GameState& s = gs();
  // `avt` must already be set here: it picks the table row, the lock and the sprite.
  const PlaneInfo& p = plane_info(avt);
  depth = kItemDepth;
  sprite = world().sprites().id_of("s_plane" + std::to_string(avt));
  image_speed = 0;
  lock = s.avt_lock[static_cast<size_t>(avt)];
  cost = p.price;
  condition = plane_condition(avt);
  c1 = p.line;
  c2 = p.line_shadow;
  c3 = p.name;
  c4 = p.name_shadow;
  spd = p.spd;
  reload_texts();
  // An item created at the centre is marked centred at once, so its first step does not report
  // `entered` and offer it a second time.
  if (approx_eq(x, kRoomCentre)) {
    image_xscale = image_yscale = kCentredScale;
    centred = true;
    offer(true);
  } else {
    image_xscale = image_yscale = kSideScale;
    image_alpha = kSideAlpha;
  }
}

void mother_avt::step() {
  World& w = world();
  CarouselRing ring;
  ring.count = kPlaneCount;
  ring.exists = [&](int i) { return plane_item_exists(w, i); };
  ring.create = [&](int i, double nx, double ny) { create_plane_item(w, i, nx, ny); };
  switch (carousel_item_step(*this, avt, ring, centred)) {
    case CarouselMove::entered:
      image_xscale = image_yscale = kCentredScale;
      offer(false);
      break;
    case CarouselMove::left:
      image_xscale = image_yscale = kSideScale;
      image_speed = 0;
      break;
    default:
      break;
  }
  // Opacity 0 is left alone, so a hidden item stays hidden.
  if (image_alpha > 0) image_alpha = centred ? 1 : kSideAlpha;
}

void mother_avt::offer(bool at_creation) {
  World& w = world();
  const GameState& s = gs();
  // Either may be absent, and each is filled independently of the other.
  bt_plane_slt* b = w.first<bt_plane_slt>();
  ui_cost* tag = w.first<ui_cost>();
  const bool owned = approx_eq(lock, 1);
  double pic = pic_selected;
  if (owned) {
    image_speed = at_creation ? kOwnedAnimation : spd;
    const bool selected = approx_eq(s.avt, avt);
    pic = selected ? pic_selected : pic_owned;
    if (tag) {
      tag->image_index = tag_selected;
      // An owned plane that is not the selected one hides the tag, which draws only at `slt` 1.
      tag->slt = selected ? 1 : 0;
    }
  } else if (condition == 0) {
    pic = pic_for_coins;
    if (tag) {
      tag->image_index = tag_price;
      tag->slt = 1;
      tag->cost = price_text(cost);
    }
  } else {
    image_speed = at_creation ? kOwnedAnimation : spd;
    pic = pic_boss;
    if (tag) {
      tag->image_index = tag_condition;
      tag->slt = 1;
      tag->cost = condition_text;
    }
  }
  if (!b) return;
  b->image_index = pic;
  b->avt = avt;
  b->ins = id();
  b->cost = cost;
  b->name = name;
  b->word1 = word1;
  b->word2 = word2;
  b->c1 = c1;
  b->c2 = c2;
  b->c3 = c3;
  b->c4 = c4;
}

// ---- select button ----

void bt_plane_slt::create() {
  bt_mother::create();
  World& w = world();
  const GameState& s = gs();
  sprite = w.sprites().id_of("s_bt_plane_slt");
  image_speed = 0;
  image_index = pic_selected;
  ccc = kOrange;
  tag = w.create<ui_cost>(x, kPriceTagY)->id();
  w.create_by_name("bt_shop_up", x - 180, y - 150);
  w.create_by_name("bt_back", x + 180, y - 150);
  w.create<bt_coin_free>(x + 60, y - 150);
  // Rounds and clamps the stored number, so 30 would open on plane 24 and not outside the maker
  // table.
  const int selected = static_cast<int>(clamp(std::round(s.avt), 0, kPlaneCount - 1));
  // Comes after the tag, because creating an item at the centre calls `offer`, which looks the tag
  // up at once.
  create_plane_item(w, selected, kRoomCentre, kGarageItemY);
}

void bt_plane_slt::step() {
  bt_mother::step();
  ttt += 1;
  // True once in five steps, when colour and tip offset switch together.
  if (std::fmod(ttt, 5) < 1) {
    ccc = ccc == kOrange ? kYellow : kOrange;
    tip = tip == 0 ? 10 : 0;
  }
}

void bt_plane_slt::action() {
  Game& g = game();
  GameState& s = g.gs;
  World& w = world();
  ui_cost* price_tag = w.find<ui_cost>(tag);
  auto show_selected = [&] {
    image_index = pic_selected;
    if (price_tag) {
      price_tag->image_index = tag_selected;
      price_tag->slt = 1;
    }
  };
  // `offer` chose this picture from the centred plane's lock and condition, so it tells what a
  // press means.
  switch (static_cast<int>(image_index)) {
    case pic_selected:
      plane_select(g, avt);
      break;
    case pic_owned:
      plane_select(g, avt);
      show_selected();
      sound().play(snd::confirm);
      break;
    case pic_for_coins:
      // Equal is enough: 500 gold buys a plane of 500 and leaves 0.
      if (s.gold >= cost) {
        recount_free_coins(w);
        s.gold -= cost;
        sound().play(snd::confirm);
        // Paid and owned are saved before the plane is selected, so no file ever flies a
        // plane that was not paid for.
        s.avt_lock[static_cast<size_t>(avt)] = 1;
        save_fields({&s.gold, &s.avt_lock[static_cast<size_t>(avt)]});
        plane_select(g, avt);
        show_selected();
        // The item copied its lock at creation; without this it would offer itself for coins again
        // the next time it reaches the centre.
        if (mother_avt* item = w.find<mother_avt>(ins)) item->lock = 1;
      } else {
        shake = 12;
        sound().play(snd::alert);
        trg_words* m = w.create<trg_words>(kRoomCentre, 150);
        m->word = fitted_message(w, font(), text("text1"));
        m->spd = 1;
      }
      break;
    case pic_boss: {
      shake = 12;
      trg_words* m = w.create<trg_words>(kRoomCentre, 500);
      m->word = fitted_message(w, font(), win_message(g, avt));
      m->spd = 1;
      m->ttt = 75;
      sound().play(snd::refuse);
      break;
    }
    default:
      break;
  }
}

void bt_plane_slt::draw() {
  if (!opaque()) return;
  const GameState& s = gs();
  const double drop = cjk(s) ? 2 : 5;
  draw_pair(*this, kRoomCentre, 220, name, 1.6, HAlign::center, c3, c4, drop);
  draw_pair(*this, kRoomCentre, 530, word1, 1, HAlign::center, c1, c2, drop);
  draw_pair(*this, kRoomCentre, 600, word2, 1, HAlign::center, c3, c4, drop);
  draw_self();
  if (s.new_avt != 0) draw_pointer();
}

void bt_plane_slt::draw_pointer() {
  GameState& s = gs();
  // `new_avt` 1 to 8 stands for planes 17 to 24, and 0 for nothing to point at.
  const int target = static_cast<int>(s.new_avt) + 16;
  const int side = pointer_side(target, avt);
  if (side == 0) {
    // Reaching the plane clears the field, so `draw` stops calling this until it is set again.
    s.new_avt = 0;
    return;
  }
  Draw& d = world().draw();
  const double py = kGarageItemY;
  // The tip points outward and bobs by `tip`.
  const double tip_x = side < 0 ? s.edge_l + 20 - tip : s.edge_r - 20 + tip;
  // `side` is -1 or 1 here, so the base lies 10 units inward of the tip on both sides.
  const double base_x = tip_x - 10 * side;
  d.triangle(tip_x, py, base_x, py - 8, base_x, py + 8, ccc, 1, false);
  const double text_x = side < 0 ? s.edge_l + 90 : s.edge_r - 90;
  draw_pair(*this, text_x, py, text("text0"), 0.8, HAlign::center, ccc, kEmber, cjk(s) ? 2 : 4, 130);
}

int pointer_side(int target, int centred) {
  if (target == centred) return 0;
  // Planes 17..24 sit near the ring's end: the left is the shorter way from the low numbers.
  return target < centred || std::abs(target - centred) >= 12 ? -1 : 1;
}

std::string win_message(const Game& g, int avt) {
  const std::string secs = plane_win_seconds(avt);
  const std::string phrase = g.text("bt_plane_slt", "text2");
  // Language 1 puts the seconds first and adds no space; the others put them after the phrase,
  // with two apostrophes as the seconds sign.
  if (approx_eq(g.gs.language, 1)) return secs + phrase;
  return phrase + " " + secs + "''" + g.text("bt_plane_slt", "text3");
}

// ---- price tag ----

void ui_cost::create() {
  depth = kItemDepth;
  sprite = world().sprites().id_of("s_ui_cost");
  image_speed = 0;
}

void ui_cost::draw() {
  if (slt != 1 || !opaque()) return;
  const GameState& s = gs();
  const double drop = cjk(s) ? 2 : 4;
  const Sprite* pic = sprite_ptr();
  SpriteDraw how;
  how.frame = static_cast<int>(image_index);
  Draw& d = world().draw();
  switch (static_cast<int>(image_index)) {
    case tag_price:
      if (pic) d.sprite(*pic, x - 50, y, how);
      draw_pair(*this, x - 20, y, cost, 1.3, HAlign::left, kYellow, kEmber, drop, 300);
      break;
    case tag_selected:
      if (pic) d.sprite(*pic, x, y, how);
      break;
    case tag_condition:
      if (pic) d.sprite(*pic, x - 140, y, how);
      // The width limit runs from the text's left edge to 12 units short of the playfield's right
      // side: with x 360 and an edge of 720 it is 720 - 12 - 250 = 458.
      draw_pair(*this, x - 110, y, cost, 1, HAlign::left, kWhite, kGrey, drop, s.edge_r - 12 - (x - 110));
      break;
    default:
      break;
  }
}

}  // namespace zv
