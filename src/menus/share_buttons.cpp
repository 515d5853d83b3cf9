/*
 * A press runs action(), which gives the sharing service its anchor and then calls the button's
 * own share(). That leads to share_image() or share_to_app(), which build the path from `photo`
 * and pass on where the service saved a copy. `photo` is chosen when the button is created and
 * stays until set_share_photo() replaces it, so a later change of focus alone does not alter it.
 */
#include "menus/share_buttons.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/photo_files.h"
#include "core/screen_layout.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "menus/photo_gallery.h"
#include "platform/data_dir.h"
#include "platform/ini_file.h"
#include "platform/services.h"

namespace zv {

namespace {

constexpr const char* kBoxTitle = "Zorvane";
constexpr double kSavedMessageY = 805;  // three lines between the photo and the buttons
constexpr double kSavedMessageFrames = 120;

ShareService* share_service(Game& g) { return g.services ? g.services->share.get() : nullptr; }

// The tolerance is added before the floor, so a score that rounding left a hair under a whole
// number shows as that number and not as one less.
std::string score_text(double score) { return format_real(std::floor(score + kTolerance)); }

// The folder and the file on lines of their own, ~ for the home folder, so the path fits.
std::string shown_path(const std::string& path) {
  std::string shown = path;
  const std::string home = home_dir();
  // The comparison takes in the slash after the home folder, so with home /home/u the path
  // /home/u/pics/a.png becomes ~/pics/a.png, while /home/u2/a.png stays as it is.
  if (!home.empty() && path.compare(0, home.size() + 1, home + "/") == 0) shown = "~" + path.substr(home.size());
  const size_t slash = shown.rfind('/');
  if (slash == std::string::npos || slash == 0) return shown;
  return shown.substr(0, slash) + "\n" + shown.substr(slash + 1);
}

// The file a new button shares: the focused photo.
std::string focused_photo(World& w) {
  // The first focused photo wins; with none in focus, or no gallery open, the answer falls through
  // to kEvenBossPhoto.
  if (ui_photo0* p = w.first<ui_photo0>(); p && p->focused()) return kDeathPhoto;
  if (ui_photo1* p = w.first<ui_photo1>(); p && p->focused()) return kOddBossPhoto;
  return kEvenBossPhoto;
}

}  // namespace

void share_button::create() {
  bt_mother::create();
  mode = 2;
  // bt_share_wx looks up "s_bt_share_wx", so renaming a button type means renaming its sprite too.
  sprite = world().sprites().id_of(std::string("s_") + type().name);  // each button's picture bears its name
  image_speed = 0;
  photo = focused_photo(world());
  reload_texts();
}

void share_button::reload_texts() {
  txt0 = text("text0");
  txt1 = text("text1");
  txt2 = text("text2");
}

void share_button::action() {
  if (game().finish_screenshots) game().finish_screenshots();
  // The anchor is given in halved room units, 686 by 80 becoming 343 by 40, and must be set before
  // share() because the sharing calls carry no position.
  if (ShareService* s = share_service(game()))
    s->set_anchor(static_cast<int>(std::lround(x / 2)), static_cast<int>(std::lround(y / 2)),
                  static_cast<int>(std::lround(width / 2)), static_cast<int>(std::lround(height / 2)));
  share();
}

void share_button::share_image() {
  Game& g = game();
  ShareService* s = share_service(g);
  if (!s || g.data_dir.empty() || !s->share_image(g.data_path(photo))) return;  // nothing to tell
  tell_where_saved(s->saved_to());
}

void share_button::tell_where_saved(const std::string& where) {
  if (where.empty()) return;
  auto* m = world().create<trg_words_lit>(kRoomCentre, kSavedMessageY);
  m->word = game().text("bt_share_save", "text0") + "\n" + shown_path(where);
  m->ttt = kSavedMessageFrames;
  m->spd = 0.25;
}

void share_button::share_to_app(int app, const std::string& text) {
  Game& g = game();
  ShareService* s = share_service(g);
  if (!s) return;
  const std::string& url = gs().store_address;
  // Without a data folder the path is empty, but the text and the address still go to the app,
  // whereas share_image() gives up.
  const std::string path = g.data_dir.empty() ? std::string() : g.data_path(photo);
  if (!s->share_to(static_cast<ShareApp>(app), path, text, url)) {
    s->message_box(kBoxTitle, txt2);
    return;
  }
  tell_where_saved(s->saved_to());
}

void bt_share_wb::share() {
  if (game().device_region() != "CN") {
    share_image();
    return;
  }
  share_to_app(static_cast<int>(ShareApp::weibo), txt0 + " " + score_text(gs().score) + " " + txt1);
}

void bt_share_tw::share() {
  // The address follows txt1 directly, so any space between them has to come from txt1.
  share_to_app(static_cast<int>(ShareApp::twitter),
               txt0 + " " + score_text(gs().score) + " " + txt1 + gs().store_address);
}

void create_share_buttons(World& w, double x, double y) {
  w.create<bt_share_wx>(x - 200, y);
  w.create<bt_share_wb>(x - 100, y);
  w.create<bt_share_fb>(x, y);
  w.create<bt_share_tw>(x + 100, y);
  w.create<bt_share_save>(x + 200, y);
}

void destroy_share_buttons(World& w) {
  w.each<bt_share_wx>([&w](Instance& b) { w.destroy(&b); });
  w.each<bt_share_wb>([&w](Instance& b) { w.destroy(&b); });
  w.each<bt_share_fb>([&w](Instance& b) { w.destroy(&b); });
  w.each<bt_share_tw>([&w](Instance& b) { w.destroy(&b); });
  w.each<bt_share_save>([&w](Instance& b) { w.destroy(&b); });
}

// Only buttons that exist now are changed; one created later starts from focused_photo() again.
void set_share_photo(World& w, const std::string& file) {
  auto set = [&file](share_button& b) { b.photo = file; };
  w.each<bt_share_wx>(set);
  w.each<bt_share_wb>(set);
  w.each<bt_share_fb>(set);
  w.each<bt_share_tw>(set);
  w.each<bt_share_save>(set);
}

}  // namespace zv
