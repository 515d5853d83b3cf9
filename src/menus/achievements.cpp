/*
 * Reports boss defeats and run scores to the game-services provider, opens its leaderboards, and
 * merges the achievement progress it holds with the local game state. A press on `bt_down` creates
 * a `trg_ach`, whose create() sends the request; the answer comes back later through take(), which
 * stores the percentages in `comp`, settles each track and plane, saves what was raised and
 * destroys the object. Without a provider the posts and buttons do nothing.
 */
#include "menus/achievements.h"

#include <cmath>

#include "core/floating_words.h"
#include "core/game_colors.h"
#include "core/screen_layout.h"
#include "core/sound_names.h"
#include "effects/debris_bursts.h"
#include "engine/numbers.h"
#include "engine/world.h"
#include "platform/device_facts.h"
#include "platform/settings.h"

namespace zv {

namespace {

GameServices* provider(Game& g) { return g.services ? g.services->games.get() : nullptr; }

}  // namespace

void post_boss_defeat(Game& g, int boss, double frames) {
  GameServices* p = provider(g);
  if (!p || boss < 1 || boss > 8) return;
  const GameState& s = g.gs;
  // At 30 frames a second, three frames make a tenth: 100 frames give floor(33.3) = 33 tenths,
  // posted as 330 hundredths.
  p->post_score(s.leaderboard_boss[static_cast<size_t>(boss)], 10 * std::floor(frames / 3));
  p->post_achievement(s.achievement_boss[static_cast<size_t>(boss)], 100);
}

void post_run_score(Game& g) {
  GameServices* p = provider(g);
  if (!p) return;
  const GameState& s = g.gs;
  p->post_score(s.bsmd != 0 ? s.leaderboard_bsmd : s.leaderboard_score, s.score);
}

void bt_rank::create() {
  bt_mother::create();
  sprite = world().sprites().id_of("s_bt_rank");
  image_speed = 0;
}

void bt_rank::action() {
  GameServices* p = provider(game());
  if (!p) return;
  if (!p->signed_in()) p->sign_in();
  p->show_leaderboards();
}

void bt_down::create() {
  bt_mother::create();
  mode = 1;
  sprite = world().sprites().id_of("s_bt_down");
  image_speed = 0;
  const DeviceFacts* d = game().device;
  // Missing device facts count as not iOS, so the button goes away then too.
  if (!d || d->os_type != "ios") destroy();
}

void bt_down::action() {
  GameServices* p = provider(game());
  if (p && p->achievements_available()) world().create<trg_ach>(0, 0);
}

void trg_ach::create() {
  visible = false;
  if (GameServices* p = provider(game())) p->request_achievements();
  x = kRoomCentre;
  y = 500;
}

void trg_ach::take(const GameServicesEvent& e) {
  // The alive() test makes a second answer in the same frame harmless, as the object stays in
  // memory until the frame ends.
  if (e.kind != GameServicesEvent::Kind::achievements || !alive()) return;
  Game& g = game();
  GameState& s = g.gs;
  // Entries not returned keep what was read before; they count as a provider behind.
  for (size_t i = 0; i < e.entries.size() && i < s.comp.size(); ++i)
    if (std::isfinite(e.entries[i].percent)) s.comp[i] = e.entries[i].percent;

  GameServices* p = provider(g);
  const Settings* ids = g.settings;
  std::vector<const double*> raised;
  for (int t = 0; t < kMergedTracks; ++t) {
    double& local = s.upgrade_level[static_cast<size_t>(t)];
    // Ten percent stands for one level. With 70 stored and a local level of 5, the level becomes
    // 7; with 30 stored it stays 5 and 50 is posted back. Equal values cause neither a save nor a
    // post.
    const double r = std::round(s.comp[static_cast<size_t>(t)] / 10);
    if (approx_gt(r, local)) {
      local = r;
      raised.push_back(&local);
    } else if (approx_lt(r, local) && p && ids) {
      p->post_achievement(ids->upgrade_achievements[static_cast<size_t>(t)], 10 * local);
    }
  }
  for (int k = 1; k <= kMergedPlanes; ++k) {
    double& owned = s.avt_lock[static_cast<size_t>(k)];
    // Plane k sits at entry 7 + k, so plane 1 reads entry 8 and plane 16 entry 23. A plane is
    // owned or not, hence a partial percentage never unlocks one.
    if (approx_eq(s.comp[static_cast<size_t>(7 + k)], 100)) {
      owned = 1;
      raised.push_back(&owned);
    } else if (approx_eq(owned, 1) && p && ids) {
      p->post_achievement(ids->plane_achievements[static_cast<size_t>(k - 1)], 100);
    }
  }
  if (!raised.empty()) {
    s.update_coin_rate();
    if (g.save) g.save->write(s, raised);
  }

  sound().play(snd::reward_fanfare);
  sp_ptc_debris_exp(*this, 2, s_flash_coin, 0.5);
  sp_ptc_debris(*this, 40, kYellow, kOrange, kOrange, 30);
  trg_words* m = float_words(world(), x, y, text("text0"));
  m->ttt = 90;
  m->spd = 1;
  destroy();
}

}  // namespace zv
