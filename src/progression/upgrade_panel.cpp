/*
 * Shows the upgrade track on offer and sells its next level. bt_upgrade::create builds the stars,
 * the first ring item, the price tag, the text lines and the neighbouring buttons, then offers
 * track 0. The widgets share GameState::star_lv, the level of the track on offer, which must be
 * set before offer_upgrade_track hands them a new track. A purchase raises star_lv, passes the new
 * level to the tag and the ring item, and saves the gold and the level.
 */
#include "progression/upgrade_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/text_boxes.h"
#include "core/widget_depth.h"
#include "effects/star_burst.h"
#include "engine/draw.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/free_coins.h"
#include "menus/offer_rows.h"
#include "progression/upgrade_shop.h"
#include "progression/upgrade_tracks.h"

namespace zv {

namespace {

constexpr double kStarDepth = ui_depth(-21), kStarBurstDepth = ui_depth(-25);
constexpr double kLineScale = 0.9, kPriceScale = 1.2;
constexpr double kRightMargin = 12;

const StarPlace kStarPlaces[5] = {{-128, 268}, {-64, 236}, {0, 220}, {64, 236}, {128, 268}};

// Language 1 gets smaller shadow drops and, for some gain lines, a shift to the right.
bool cjk(const GameObject& o) { return approx_eq(o.gs().language, 1); }

// Rounds up to whole coins. Taking off the tolerance first keeps a tiny floating-point excess over
// a whole number from showing as one coin more.
std::string whole_up(double v) { return std::to_string(static_cast<long long>(std::ceil(v - kTolerance))); }

// A left-aligned line over its shadow, shrunk to end inside the playfield.
// `key` names the text's box in the text-box table, for texts of the language file.
void draw_line(GameObject& o, double tx, double ty, const std::string& text, double scale, Color ink, Color shadow,
               double drop, const char* key = nullptr) {
  if (text.empty()) return;
  // The width left between the text's start and the playfield's right edge, less the margin.
  const double room = o.gs().edge_r - kRightMargin - tx;
  TextStyle st;
  st.font = o.font();
  st.halign = HAlign::left;
  if (key) {
    // With a key, the scale comes from the text's box in the table and the `scale` argument goes
    // unused. The box is narrowed to the room left so the line cannot run past the edge.
    TextBox box = text_box(o.type().name, key);
    box.width = std::min(box.width, room);
    st.xscale = st.yscale = fit_scale(o.world().draw(), text, st.font, box);
  } else {
    st.xscale = st.yscale = fit_scale(o, text, scale, room);
  }
  st.alpha = o.image_alpha;  // hidden with the other widgets under an overlay
  Draw& d = o.world().draw();
  // The shadow is drawn first so that the ink lies over it.
  st.color = shadow;
  d.text(tx, ty + drop, text, st);
  st.color = ink;
  d.text(tx, ty, text, st);
}

// Does nothing when no T exists, so callers need not check which widgets are present.
template <class T, class F>
void with_first(World& w, F&& f) {
  if (T* t = w.first<T>()) f(*t);
}

// The ring item showing track `bf` (the one on offer, even in the gap between two items).
mother_ui_buff* item_of_track(World& w, int bf) {
  // Among items of the same track the one nearest the centre wins; null when the ring holds none.
  mother_ui_buff* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  w.each<mother_ui_buff>([&](mother_ui_buff& i) {
    const double d = std::hypot(i.x - kRoomCentre, i.y - kShopItemY);
    if (i.bf == bf && d < best_d) {
      best = &i;
      best_d = d;
    }
  });
  return best;
}

}  // namespace

// Ten levels share five places: level 7 gives (7 - 1) % 5 = 1, the place of star 2. Levels below 1
// count as 1, which keeps the index from going negative.
StarPlace star_place(double level) {
  const long long l = std::max(1LL, static_cast<long long>(std::llround(level)));
  return kStarPlaces[(l - 1) % 5];
}

// star_lv must already hold the level of track `bf`, because the tag's price is worked out from it
// here.
void offer_upgrade_track(World& w, int bf) {
  const GameState& s = static_cast<Game*>(w.context())->gs;
  with_first<bt_upgrade>(w, [&](bt_upgrade& b) {
    // The button keeps the base price, while the tag gets the price of the next level. A purchase
    // works out its price afresh and does not use this field.
    b.cost = upgrade_track(bf).base_price;
    b.bf = bf;
    b.ttt = 0;
  });
  with_first<ui_cost_up>(w, [&](ui_cost_up& t) { t.cost = upgrade_price(bf, s.star_lv); });
  with_first<ui_lit_buff>(w, [&](ui_lit_buff& l) { l.image_index = bf; });
  with_first<ui_lit_icon>(w, [&](ui_lit_icon& l) { l.image_index = upgrade_track(bf).gain; });
}

// ---- buy button ----

void bt_upgrade::create() {
  bt_mother::create();
  World& w = world();
  sprite = w.sprites().id_of("s_bt_upgrade");
  image_speed = 0;
  reload_texts();
  const double lvs[5] = {3, 2, 4, 1, 5};
  for (double lv : lvs) {
    const StarPlace p = star_place(lv);
    w.create<ui_star>(kRoomCentre + p.dx, p.y)->lv = lv;
  }
  // Made at the centre, this item puts its level into star_lv as it is created, and the offer at
  // the end depends on that.
  create_upgrade_item(w, 0, kRoomCentre, kShopItemY);
  w.create<ui_cost_up>(x - 50, 670);
  w.create<ui_lit_icon>(x - 100, 600);
  w.create<ui_lit_buff>(x - 130, 530);
  w.create_by_name("bt_shop_garage", x - 180, y - 150);
  w.create_by_name("bt_back", x + 180, y - 150);
  w.create<bt_coin_free>(x + 60, y - 150);
  // Comes last because the tag and the lines must exist to receive the offer.
  offer_upgrade_track(w, 0);
}

void bt_upgrade::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
}

void bt_upgrade::step() {
  bt_mother::step();
  ttt += 1;
  if (upgrade_complete(gs().star_lv))
    image_index = 2;
  else
    image_index = std::fmod(std::floor(ttt / 10), 2);
}

void bt_upgrade::action() {
  World& w = world();
  GameState& s = gs();
  // A completed track answers with words and a fanfare and takes no coins.
  if (upgrade_complete(s.star_lv)) {
    float_words(w, kRoomCentre, 500, txt1);
    sound().play(snd::reward_fanfare);
    return;
  }
  const double price = upgrade_price(bf, s.star_lv);
  // The comparison has a tolerance, so a wallet holding exactly the price is enough. Otherwise the
  // button shakes and nothing is charged.
  if (!approx_ge(s.gold, price)) {
    shake = 12;
    sound().play(snd::alert);
    float_words(w, kRoomCentre, 150, txt0)->spd = 1;
    return;
  }
  recount_free_coins(w);
  s.gold -= price;
  s.star_lv += 1;
  // Tested on the raised level, so the purchase that completes the track is the one that gets the
  // fanfare and the larger burst.
  const bool complete = upgrade_complete(s.star_lv);
  with_first<ui_cost_up>(w, [&](ui_cost_up& t) { t.cost = upgrade_price(bf, s.star_lv); });
  if (mother_ui_buff* item = item_of_track(w, bf)) {
    // The item holds its own copy of the level and writes it back to star_lv when it next enters
    // the centre. Without this line, swiping away and back could bring the old level back. Its ttt
    // tells its next step which burst to play.
    item->level = s.star_lv;
    item->ttt = complete ? 2 : 1;
  }
  sound().play(complete ? snd::reward_fanfare : snd::confirm);
  const StarPlace p = star_place(s.star_lv);
  ptc_star* star = w.create<ptc_star>(kRoomCentre + p.dx, p.y);
  // From level 6 the burst uses the stars' second look, as star 1 itself does at level 1 + 5.
  star->image_index = s.star_lv < 6 ? 1 : 2;
  star->depth = kStarBurstDepth;
  s.upgrade_level[static_cast<size_t>(bf)] = s.star_lv;
  // Gold and level go into one call so that the payment and what it bought are saved together.
  save_fields({&s.gold, &s.upgrade_level[static_cast<size_t>(bf)]});
  s.update_coin_rate();
  ttt = 0;
  image_index = 0;
}

// ---- stars ----

void ui_star::create() {
  sprite = world().sprites().id_of("s_ui_star");
  image_speed = 0;
  depth = kStarDepth;
}

void ui_star::draw() {
  const double l = gs().star_lv;
  // At level 7, star 2 has reached 2 + 5 and shows frame 2, while star 3 has passed only 3 and
  // shows frame 1. At level 2, star 3 is still on frame 0.
  image_index = approx_ge(l, lv + 5) ? 2 : approx_ge(l, lv) ? 1 : 0;
  draw_self();
}

// ---- price tag ----

void ui_cost_up::create() {
  sprite = world().sprites().id_of("s_ui_cost_up");
  image_speed = 0;
  reload_texts();
}

void ui_cost_up::draw() {
  const double drop = cjk(*this) ? 2 : 5;
  // The words stand at the room's centre, and returning here leaves out both the price and the
  // tag's own picture.
  if (upgrade_complete(gs().star_lv)) {
    TextStyle st;
    st.font = font();
    st.xscale = st.yscale = zv::fit_scale(world().draw(), txt0, st.font, text_box("ui_cost_up", "text0"));
    st.alpha = image_alpha;
    Draw& d = world().draw();
    st.color = kEmber;
    d.text(kRoomCentre, y + drop, txt0, st);
    st.color = kYellow;
    d.text(kRoomCentre, y, txt0, st);
    return;
  }
  draw_line(*this, x + 40, y, whole_up(cost), kPriceScale, kYellow, kEmber, drop);
  draw_self();
}

// ---- description line ----

void ui_lit_buff::create() {
  // Uses the ring's own sprite at quarter size, so the frame number is the track number.
  sprite = world().sprites().id_of("s_ui_buff");
  image_speed = 0;
  image_xscale = image_yscale = 0.25;
  reload_texts();
}

void ui_lit_buff::reload_texts() {
  for (size_t i = 0; i < txt.size(); ++i) txt[i] = text("text" + std::to_string(i));
}

void ui_lit_buff::draw() {
  // The track arrives as a picture frame, a double, so it is rounded and clamped before it indexes
  // the texts.
  const int bf = static_cast<int>(clamp(std::round(image_index), 0, kUpgradeTracks - 1));
  const UpgradeTrack& t = upgrade_track(bf);
  const std::string key = "text" + std::to_string(bf);
  draw_line(*this, x + 35, y, txt[static_cast<size_t>(bf)], kLineScale, t.text, t.shadow, cjk(*this) ? 2 : 4,
            key.c_str());
  draw_self();
}

// ---- gain line ----

void ui_lit_icon::create() {
  sprite = world().sprites().id_of("s_ui_lit_icon");
  image_speed = 0;
}

void ui_lit_icon::draw() {
  const GameState& s = gs();
  // The frame carries the gain kind in the same way and is held within 0..5 before the cast.
  const GainKind kind = static_cast<GainKind>(clamp(std::round(image_index), 0, 5));
  const double l = s.star_lv;
  const bool top = upgrade_complete(l), east = cjk(*this);
  const std::string line = upgrade_gain_line(kind, l, [this](const char* key) { return text(key); });
  // Where the text starts and the icon stands, from the object's place.
  double tx = x + 35, ix = x;
  // This line starts at x - 95 instead of x + 35, and its icon moves along to stay 35 to its left.
  if (kind == gain_life) {
    tx = x - 95;
    ix = x - 130;
  } else if (kind == gain_main_gun && top) {
    tx = x - 60;
    ix = x - 85;
  } else if (kind == gain_bomb && top) {
    tx = x - 35 + (east ? 20 : 0);
    ix = x - 70 + (east ? 20 : 0);
  } else if (kind == gain_main_gun || kind == gain_bomb) {
    tx = x - 45 + (east ? 20 : 0);
    ix = x - 80 + (east ? 20 : 0);
  }
  draw_line(*this, tx, y, line, kLineScale, kWhite, kGrey, east ? 2 : 4);
  // Drawn by hand rather than with draw_self, since the icon stands at ix and not at the object's
  // x. If the sprite is not found, only the text appears.
  const Sprite* pic = world().sprites().get(sprite);
  if (!pic) return;
  SpriteDraw how;
  how.frame = static_cast<int>(kind);
  how.alpha = image_alpha;
  world().draw().sprite(*pic, ix, y, how);
}

}  // namespace zv
