/*
 * Takes the game from launch to its first real screen. Creating trg_begin runs boot_game, which
 * lays out the view, loads the save, sets the unsaved fields and starts the platform services; the
 * splash texts are then picked by the device's language. Each draw counts ttt down, and when it
 * has run out route fires once, using the saved connect value to choose between room_new and
 * room_home.
 */
#include "core/boot.h"

#include <algorithm>
#include <cmath>

#include "core/lang_file.h"
#include "core/language.h"
#include "core/lasting_objects.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/text_boxes.h"
#include "core/text_draw.h"
#include "engine/world.h"
#include "platform/device_facts.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace zv {

// Works from the device's language because the game's own is chosen only later, in route. Chinese
// also depends on the region: zh with TW gives cn_t.ini, while zh with CN or an empty region gives
// cn.ini. A language not listed gets English.
SplashLanguage splash_language(const std::string& language, const std::string& region) {
  if (language == "fr" || language == "de" || language == "it" || language == "ru" || language == "pt" ||
      language == "es")
    return {language + ".ini", ft_euro};
  if (language == "ja") return {"jp.ini", ft_jp};
  if (language == "ko") return {"kr.ini", ft_kr};
  if (language == "zh") {
    if (region == "HK" || region == "TW" || region == "MO") return {"cn_t.ini", ft_cn_t};
    return {"cn.ini", ft_cn};
  }
  return {"en.ini", ft_en};
}

// The second modulo keeps the number in 0 to 10 even for a negative second: 37 gives text04, and
// -1 gives -1 + 11 = 10, so text010.
std::string tip_key(int second) { return "text0" + std::to_string(((second % 11) + 11) % 11); }

void set_boot_values(GameState& gs) {
  gs.shake = 0;
  gs.edge_l = kRoomCentre - kPlayfieldWidth / 2;
  gs.edge_r = kRoomCentre + kPlayfieldWidth / 2;
  gs.double_ = gs.combo = gs.level = gs.bsmd = gs.re = gs.free_re = gs.up = 0;
  gs.font_t = 1;
  gs.new_avt = gs.goto_ = gs.press = gs.msx = gs.re_time = gs.reward = gs.ui = 0;
  gs.comp.fill(0);
  // Copied from a saved field, so the save must be loaded before this runs.
  gs.star_lv = gs.upgrade_level[0];
}

void take_settings(const Settings& settings, GameState& gs) {
  for (size_t b = 1; b <= 8; ++b) {
    gs.achievement_boss[b] = settings.boss_achievements[b - 1];
    gs.leaderboard_boss[b] = settings.boss_time_boards[b - 1];
  }
  gs.leaderboard_score = settings.score_board;
  gs.leaderboard_bsmd = settings.boss_rush_board;
  gs.store_address = settings.store_url;
}

double boot_game(Game& g) {
  GameState& s = g.gs;
  apply_screen_layout(s, *g.world, g.device->display_width, g.device->display_height);
  g.save->load(s);
  double connect = g.save->connect();
  set_boot_values(s);
  if (g.settings) take_settings(*g.settings, s);
  if (g.services) {
    g.services->games->sign_in();
    g.services->adverts->start(g.settings ? g.settings->advert_publisher_id : "");
  }
  create_advert_controller(g);
  create_reminder_controller(g);
  if (g.services) g.services->adverts->load();
  // Built from upgrade_level[3] and skill[7], so it has to follow the load: with 10 and 0 it is 2
  // * (1 + 0.5) = 3.
  s.update_coin_rate();
  return connect;
}

void trg_begin::create() {
  Game& g = game();
  x = kRoomCentre;
  y = 620;
  image_xscale = image_yscale = 1;
  sprite = world().sprites().id_of("s_begin");
  ttt = 80;
  // A desktop has no double-tap-to-right-click translation to switch off.
  connect = boot_game(g);

  SplashLanguage splash = splash_language(g.device->language, g.device->region);
  font = splash.font;
  LangFile lang;
  lang.open(g.lang_path(splash.file));
  word0 = lang.text("trg_begin", tip_key(second_of(g.device->now())));
  word2 = lang.text("trg_begin", "text2");
}

void trg_begin::draw() {
  Draw& d = world().draw();
  draw_self();
  if (const Sprite* logo = world().sprites().find("s_logo_kestrowl")) d.sprite(*logo, x, y - 370, SpriteDraw{});

  // Counts draws, not steps: 80 draws bring ttt to 0 and the next one routes.
  if (ttt > 0) {
    ttt -= 1;
  } else if (!routed) {
    route();
  }

  TextStyle style;
  style.font = font;
  style.color = Color{192, 192, 192};
  // The box runs from under the picture to near the room's foot: a tip too tall to be
  // centred at 900 moves down just enough to clear the picture.
  const TextBox& box = text_box("trg_begin", "text0");
  const std::string tip = wrapped_text(d, word2 + word0, font, box, box.scale);
  const double top = kRoomHeight - 10 - box.height;
  // This y hides the object's own y, which placed the logo above.
  const double y = std::max(900.0, top + d.text_height(tip, font) * box.scale / 2);
  draw_text_shadowed(d, kRoomCentre, y, tip, style, Color{48, 48, 64});
}

void trg_begin::route() {
  // ttt stays at 0 from here on, so without this flag each further draw would route again.
  routed = true;
  Game& g = game();
  choose_game_language(g);
  bool to_tutorial = connect == 0;
  world().goto_room(to_tutorial ? room_new : room_home);
  create_lasting_objects(g);
  if (to_tutorial) g.save->write_connect(1);
  create_first_planets(g);
}

}  // namespace zv
