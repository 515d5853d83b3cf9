/*
 * Schedules a tagged reminder and withdraws those still pending when deliveries come in, finding
 * them by their data text.
 */
#include "menus/reminders.h"

#include "engine/numbers.h"
#include "platform/device_facts.h"
#include "platform/services.h"

namespace zv {

namespace {

NotificationService* notifications(Game& g) { return g.services ? g.services->notifications.get() : nullptr; }

}  // namespace

void trg_push::create() {
  Game& g = game();
  NotificationService* n = notifications(g);
  // Without a service or clock nothing is scheduled; the object still goes on its next step.
  if (!n || !g.device) return;
  n->schedule(0, g.device->now() + kReminderDelayDays, kReminderTitle, g.text("ui_board_blue_text", "text2"),
              kReminderData);
}

void trg_repush::step() {
  NotificationService* n = notifications(game());
  if (!n) return;
  // The object may destroy itself during a delivery, so `alive` is checked before each further
  // one.
  for (size_t i = 0, count = n->take_delivered().size(); i < count && alive(); ++i) delivered();
}

void trg_repush::delivered() {
  NotificationService* n = notifications(game());
  if (n)
    for (const Notification& p : n->list())
      if (p.data == kReminderData) n->cancel(p.id);
  // From 1, the first delivery lowers the count to 0 and the second destroys the object.
  if (approx_eq(ttt, 0)) destroy();
  else ttt -= 1;
}

}  // namespace zv
