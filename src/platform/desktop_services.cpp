#include "platform/desktop_services.h"

#include <memory>

#include "platform/data_dir.h"
#include "platform/desktop_share.h"
#include "platform/file_notifications.h"
#include "platform/house_adverts.h"

namespace zv {

namespace {

constexpr double kSecondsPerDay = 86400;

// True for "none"; otherwise notes the unknown name.
bool known_or_none(const std::string& service, const std::string& name, std::vector<std::string>* problems) {
  if (name == "none") return true;
  if (problems)
    problems->push_back("services: no " + service + " service called \"" + name + "\"; using none");
  return false;
}

}  // namespace

PlatformServices make_platform_services(const ServiceChoice& c, const DesktopServicesSetup& setup,
                                        std::vector<std::string>* problems) {
  PlatformServices s = PlatformServices::unavailable();
  auto now_ole = setup.now_ole;
  if (c.adverts == "house") {
    HouseAdvertsSetup h;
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
  if (c.notifications == "file" && !setup.data_dir.empty()) {
    s.notifications = std::make_unique<FileNotifications>(join_path(setup.data_dir, FileNotifications::kFile),
                                                           now_ole ? now_ole() : 0);
  } else if (c.notifications != "file") {
    known_or_none("notifications", c.notifications, problems);
  }
  known_or_none("games", c.games, problems);
  known_or_none("store", c.store, problems);
  return s;
}

}  // namespace zv
