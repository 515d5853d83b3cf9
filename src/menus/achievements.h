#pragma once
// What the game posts to the game-services provider, the leaderboards button, and
// the restore of progress kept by the provider: `bt_down` asks for the achievement
// progress and each `trg_ach` merges the answer with the save file both ways, the
// higher of the two winning (levels and planes are raised locally, progress that the
// provider lacks is posted to it).
#include "core/button.h"
#include "platform/services.h"

namespace zv {

constexpr int kMergedTracks = 8;   // achievement entries 0..7
constexpr int kMergedPlanes = 16;  // entries 8..23: planes 1..16

// A defeat of boss 1..8 after a fight of `frames`: its achievement, and its time in
// hundredths of a second cut to tenths on its fastest-time board.
void post_boss_defeat(Game& g, int boss, double frames);
// A run's final score on the board of its mode (normal or boss rush), record or not.
void post_run_score(Game& g);

// Opens the provider's leaderboards view, signing the player in first when needed.
struct bt_rank : bt_mother {
  ZV_OBJECT(bt_rank, bt_mother)
  void create() override;
  void action() override;
};

// The restore button of the settings panel; only an iOS build offers it.
struct bt_down : bt_mother {
  ZV_OBJECT(bt_down, bt_mother)
  void create() override;
  void action() override;
};

// Waits, invisibly, for the achievement progress and merges it once.
struct trg_ach : GameObject {
  ZV_OBJECT(trg_ach, GameObject)
  void create() override;
  void draw() override {}
  // Any other kind of result leaves it waiting.
  void take(const GameServicesEvent& e);
};

}  // namespace zv
