/*
 * Builds the set of platform services from the names in the configuration. The set starts with the
 * unavailable services, and a slot is replaced only when its name matches one built here; any
 * other name goes to known_or_none, which lets "none" pass silently and reports the rest. The
 * setup supplies the folders, callbacks and ids that the chosen services are given.
 */
#include "platform/desktop_services.h"

#include <memory>

#include "platform/data_dir.h"
#include "platform/desktop_app_store.h"
#include "platform/desktop_share.h"
#include "platform/file_notifications.h"
#include "platform/house_adverts.h"
#include "platform/local_game_services.h"
#include "platform/settings.h"

namespace zv {

namespace {

constexpr double kSecondsPerDay = 86400;

// True for "none"; otherwise notes the unknown name.
bool known_or_none(const std::string& service, const std::string& name, std::vector<std::string>* problems) {
  if (name == "none") return true;
  // The list is optional: with a null pointer an unknown name still falls back to none, just
  // without a line about it.
  if (problems)
    problems->push_back("services: no " + service + " service called \"" + name + "\"; using none");
  return false;
}

std::unique_ptr<GameServices> local_game_services(const DesktopServicesSetup& setup) {
  LocalGameServicesSetup l;
  l.data_dir = setup.data_dir;
  l.now_ole = setup.now_ole;
  // Without ids the local provider is still created, but with no achievements and no boards.
  if (const Settings* s = setup.ids) {
    // Read back in this order: the upgrade tracks, then the planes, then the bosses.
    for (const std::string& id : s->upgrade_achievements) l.achievements.push_back(id);
    for (const std::string& id : s->plane_achievements) l.achievements.push_back(id);
    for (const std::string& id : s->boss_achievements) l.achievements.push_back(id);
    l.boards = {s->score_board, s->boss_rush_board};
    // A boss time board goes into both lists, so an id in lowest_first is also one of the boards.
    for (const std::string& id : s->boss_time_boards) {
      l.boards.push_back(id);
      l.lowest_first.push_back(id);
    }
  }
  return std::make_unique<LocalGameServices>(std::move(l));
}

std::unique_ptr<AppStore> desktop_app_store(const DesktopServicesSetup& setup) {
  // This opener reports failure without starting anything, which keeps a headless run inside the
  // process.
  if (setup.headless) return std::make_unique<DesktopAppStore>([](const std::string&) { return false; });
  return std::make_unique<DesktopAppStore>();
}

}  // namespace

PlatformServices make_platform_services(const ServiceChoice& c, const DesktopServicesSetup& setup,
                                        std::vector<std::string>* problems) {
  PlatformServices s = PlatformServices::unavailable();
  auto now_ole = setup.now_ole;
  if (c.adverts == "house") {
    HouseAdvertsSetup h;
    // Days become seconds, so 1.5 gives 129600. The clock is captured by value because the closure
    // outlives this call; a missing clock reads as 0.
    h.now_seconds = [now_ole] { return now_ole ? now_ole() * kSecondsPerDay : 0.0; };
    s.adverts = std::make_unique<HouseAdverts>(h);
  } else {
    known_or_none("adverts", c.adverts, problems);
  }
  if (c.share == "desktop") {
    DesktopShareSetup d;
    d.pictures_dir = setup.pictures_dir;
    d.now_ole = now_ole;
    d.set_clipboard = setup.set_clipboard;
    d.message_box = setup.message_box;
    s.share = std::make_unique<DesktopShare>(d);
  } else {
    known_or_none("share", c.share, problems);
  }
  // "file" with an empty data folder matches neither branch: notifications stay unavailable and no
  // problem is noted, since the name itself is known.
  if (c.notifications == "file" && !setup.data_dir.empty()) {
    s.notifications = std::make_unique<FileNotifications>(join_path(setup.data_dir, FileNotifications::kFile),
                                                           now_ole ? now_ole() : 0);
  } else if (c.notifications != "file") {
    known_or_none("notifications", c.notifications, problems);
  }
  if (c.games == "local") s.games = local_game_services(setup);
  else known_or_none("games", c.games, problems);
  if (c.store == "desktop") s.store = desktop_app_store(setup);
  else known_or_none("store", c.store, problems);
  return s;
}

}  // namespace zv
