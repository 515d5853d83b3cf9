#pragma once
// Local notifications on a desktop: pending reminders are kept in one INI file of the
// data folder, one section each. When the service starts, those whose time has come are
// taken out of the file and delivered; the rest stay pending. A damaged file or entry
// loses at most the reminders it held; the save file is never touched.
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zv {

class FileNotifications : public NotificationService {
 public:
  static constexpr const char* kFile = "reminders.ini";

  // `path` is the file; `now_ole` the local date-time at start-up.
  FileNotifications(std::string path, double now_ole);

  bool schedule(int id, double fire_ole, const std::string& title, const std::string& text,
                const std::string& data) override;
  std::vector<Notification> list() const override { return pending_; }
  void cancel(int id) override;
  std::vector<Notification> take_delivered() override;

 private:
  bool save() const;

  std::string path_;
  std::vector<Notification> pending_;
  std::vector<Notification> delivered_;
};

}  // namespace zv
