/*
 * Builds the set of unavailable services, with all five pointers filled, and drains the queued
 * advert answers.
 */
#include "platform/services.h"

#include <utility>

namespace zv {

// Swapping with a fresh vector empties the queue, so each event is handed out once.
std::vector<AdvertEvent> UnavailableAdverts::take_events() {
  std::vector<AdvertEvent> out;
  out.swap(events_);
  return out;
}

PlatformServices PlatformServices::unavailable() {
  PlatformServices s;
  s.adverts = std::make_unique<UnavailableAdverts>();
  s.games = std::make_unique<UnavailableGameServices>();
  s.share = std::make_unique<UnavailableShare>();
  s.notifications = std::make_unique<UnavailableNotifications>();
  s.store = std::make_unique<UnavailableAppStore>();
  return s;
}

}  // namespace zv
