/*
 * Collects what the games provider and the store have gathered and passes each result to the view
 * or object that wants it.
 */
#include "menus/service_results.h"

#include <vector>

#include "core/game.h"
#include "engine/world.h"
#include "menus/achievements.h"
#include "menus/leaderboards_view.h"
#include "menus/rating_panel.h"
#include "platform/services.h"

namespace zv {

void deliver_service_results(Game& g) {
  // Leaves before anything is taken, so no result is lost for want of a world.
  if (!g.services || !g.world) return;
  World& w = *g.world;
  if (GameServices* p = g.services->games.get()) {
    for (const GameServicesEvent& e : p->take_events()) {
      if (e.kind == GameServicesEvent::Kind::leaderboards_view) {
        open_leaderboards_view(g, e.boards);
        continue;
      }
      // Every restore still waiting takes the same answer.
      std::vector<trg_ach*> waiting;
      // The waiting objects are listed first, so `take` is not called during the walk over the
      // world.
      w.each<trg_ach>([&](trg_ach& a) { waiting.push_back(&a); });
      for (trg_ach* a : waiting) a->take(e);
    }
  }
  // Independent of the games provider, which may be absent.
  if (AppStore* store = g.services->store.get())
    for (const RatingDialogRequest& r : store->take_dialog_requests()) open_rating_panel(g, r);
}

}  // namespace zv
