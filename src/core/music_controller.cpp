#include "core/music_controller.h"

#include "core/rooms.h"
#include "core/sound_gate.h"
#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

namespace {

enum Track { begin, fight, boss, shop, end };

struct ModeRule {
  Track track;
  double fade_at;   // ttt at which the other tracks start fading
  int fade_ms;      // how long their fade takes
  int fade_in_ms;   // 0: the track starts at full gain
};

const ModeRule kRules[5] = {
    {begin, 75, 500, 0},     // home
    {fight, 15, 500, 1500},  // runs
    {boss, 105, 1500, 1500}, // boss encounter
    {shop, 15, 500, 1500},   // shop and garage
    {end, 15, 500, 3000},    // game over
};

}  // namespace

void trg_bgm::create() {
  if (gs().sound == 0) {
    destroy();
    return;
  }
  switch (world().room()) {
    case room_home: mode = 0; ttt = 75; break;
    case room_game:
    case room_bsmd: mode = 1; ttt = 15; break;
    case room_shop_up:
    case room_shop_garage:
      mode = 3;
      ttt = 15;
      if (sound().playing(kMusicTracks[shop])) destroy();  // keep it playing between shop and garage
      break;
    case room_over: mode = 4; ttt = 15; break;
    default: break;
  }
}

void trg_bgm::step() {
  int m = static_cast<int>(mode);
  if (m >= 0 && m < 5) {
    const ModeRule& r = kRules[m];
    if (approx_eq(ttt, r.fade_at)) {
      for (int t = 0; t < 5; ++t)
        if (t != r.track && sound().playing(kMusicTracks[t])) sound().set_gain(kMusicTracks[t], 0, r.fade_ms);
    }
    if (approx_eq(ttt, 0)) {
      for (int t = 0; t < 5; ++t)
        if (t != r.track) sound().stop(kMusicTracks[t]);
      const char* mine = kMusicTracks[r.track];
      if (!sound().playing(mine)) {
        sound().start_music(mine, r.fade_in_ms == 0 ? 1 : 0);
        if (r.fade_in_ms > 0) sound().set_gain(mine, 1, r.fade_in_ms);
      }
    }
  }
  if (approx_eq(ttt, 0)) {
    destroy();
    return;
  }
  ttt -= 1;
}

}  // namespace zv
