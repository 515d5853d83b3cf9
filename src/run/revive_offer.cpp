/*
 * Holds the run still while the player chooses, then either restarts it or lets it end.
 * open_revive_offer() creates the heart, whose create() builds the title and the buttons around
 * it, and then freezes the fight and lowers its music. The heart's draw() is also its clock and
 * leaves for room_over when `ttt` runs out. revive() destroys the heart, which stops that clock,
 * and thaws the same world, so the fight goes on from where it stood with a new plane.
 */
#include "run/revive_offer.h"

#include <cmath>

#include "core/game_colors.h"
#include "core/rooms.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "core/spawn.h"
#include "effects/shine.h"
#include "engine/named_type.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "player/plane.h"
#include "player/shield_bubble.h"
#include "run/revive_buttons.h"
#include "run/run_freeze.h"

namespace zv {

namespace {

constexpr double kHeartScale = 5;
constexpr double kDuckedGain = 0.3;
constexpr int kFadeMs = 500;
constexpr double kLeadIn = 20;
constexpr double kReviveShield = 90;

const char* const kFightTracks[] = {"sd_bgm_fight", "sd_bgm_boss"};
const NamedType kBackButton("bt_back");

void put_text(Draw& d, FontId font, double x, double y, const std::string& s, Color c, double scale, double alpha = 1) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = scale;
  st.color = c;
  st.alpha = alpha;
  d.text(x, y, s, st);
}

std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v + kTolerance))); }

void fade_fight_music(SoundGate& s, double gain) {
  for (const char* track : kFightTracks)
    if (s.playing(track)) s.set_gain(track, gain, kFadeMs);
}

}  // namespace

// Frames 1 to 26 swell from about 5.02 to 5.43; from 27 on the parity of the frame decides, giving
// 5.25, 4.75, 5.25 and 4.75.
double heartbeat_scale(double time) {
  if (time >= 27 - kTolerance) return std::lround(time) % 2 == 1 ? 5.25 : 4.75;
  return kHeartScale + time / 60;
}

void ui_big_heart::create() {
  GameState& s = gs();
  // The wallet is written before the wait begins, so the gold held at this point is kept if the
  // app is closed during the offer.
  save_fields({&s.gold});
  depth = kOfferDepth;
  sprite = world().sprites().id_of("s_ui_big_heart");
  image_speed = 0;
  txt0 = text("text0");
  ttt = kOfferFrames;
  time = 0;
  image_xscale = image_yscale = kHeartScale;

  World& w = world();
  w.create<ui_logo_continue>(kRoomCentre, y - 330);
  w.create<bt_relive_coin>(kRoomCentre - 100, y + 300);
  w.create<bt_relive_free>(kRoomCentre + 100, y + 300);
  spawn(game(), "bt_back", kRoomCentre, y + 500);

  sound().play(snd::revive_offer);
  screen_fade_in(w);
}

void ui_big_heart::draw() {
  GameState& s = gs();
  Draw& d = world().draw();
  const FontId f = font();
  const bool cjk = s.language == 1;

  draw_self();
  time += 1;
  image_xscale = image_yscale = heartbeat_scale(time);
  // The reset follows the scale, so frame 30 still gets its 4.75 and the next draw starts again at
  // frame 1.
  if (time >= 30 - kTolerance) time = 0;

  // The first frame shows 10, since 300 / 30 is exact; 299 already shows 9, and 0 stands for the
  // last 29 frames.
  const std::string secs = whole(std::floor(ttt / 30));
  put_text(d, f, x + 5, y + (cjk ? -5 : 5), secs, kDarkGrey, 5, 0.5);
  put_text(d, f, x + 5, y + (cjk ? -15 : -10), secs, kGrey, 5);
  put_text(d, f, x + 5, y - 25, secs, kWhite, 5);

  const std::string score = whole(s.score), best = txt0 + whole(s.best);
  put_text(d, f, x, y - 250 + (cjk ? 4 : 5), score, kGrey, 1.5);
  put_text(d, f, x, y - 250, score, kWhite, 1.5);
  put_text(d, f, x, y - 190 + (cjk ? 2 : 5), best, kGrey, 1);
  put_text(d, f, x, y - 190, best, kWhite, 1);

  // A layer on top (a tip, say) holds the clock.
  if (!approx_eq(s.ui, 0)) return;
  // The early return above skips only the countdown, so the heart goes on beating while the clock
  // is held.
  ttt -= 1;
  if (ttt <= kTolerance) world().goto_room(room_over);
}

void ui_logo_continue::create() {
  depth = kOfferDepth;
  sprite = world().sprites().id_of("s_ui_logo_continue");
  image_speed = 0;
}

void open_revive_offer(Game& g) {
  World& w = *g.world;
  w.create<ui_big_heart>(kRoomCentre, kOfferY);
  freeze_run(w);
  g.sound.loops_pause(1);
  fade_fight_music(g.sound, kDuckedGain);
}

void revive(Game& g) {
  World& w = *g.world;
  GameState& s = g.gs;
  s.re += 1;
  w.activate_all();
  w.room_speed = 15;
  // 20 frames at a room speed of 15 last about 1.3 seconds.
  s.pause = kLeadIn;
  fade_fight_music(g.sound, 1);
  s.combo = 0;

  spawn(g, "bt_pause", kRoomCentre + 280, 50);
  auto* plane = w.create<cha_pl>(kRoomCentre, kPlaneStartY);
  plane->shield = kReviveShield;
  // A skill[4] of 0 brings the plane back with 1 hit point, a 3 with 7.
  plane->hp = 1 + 2 * s.skill[4];
  auto* bubble = w.create<buff_shield>(plane->x, plane->y - 2);
  // Plane and bubble each keep a shield time of their own, so both get the same 90; ins_s lets the
  // plane find its bubble by id.
  bubble->ttt = kReviveShield;
  plane->ins_s = bubble->id();

  // This list mirrors what ui_big_heart::create() builds: a piece added there needs its removal
  // here too, or it would stay over the resumed run.
  w.each<ui_big_heart>([](ui_big_heart& h) { h.destroy(); });
  w.each<ui_logo_continue>([](ui_logo_continue& l) { l.destroy(); });
  w.each<bt_relive_coin>([](bt_relive_coin& b) { b.destroy(); });
  w.each<bt_relive_free>([](bt_relive_free& b) { b.destroy(); });
  destroy_all(w, kBackButton);
  auto* flash = w.create<ptc_shine>(0, 0);
  flash->ccc = kBlack;
  flash->depth = kFadeInDepth;
  flash->ttt = 1;
}

}  // namespace zv
