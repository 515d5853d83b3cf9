#pragma once
// Sharing on a desktop: a shared photo is copied as a PNG into the user's pictures
// folder under a new name (an older file is never replaced), and a share to a social
// app also puts its text and link on the clipboard for the player to paste. The
// message box is the system's.
#include <functional>
#include <string>

#include "platform/services.h"

namespace zv {

struct DesktopShareSetup {
  std::string pictures_dir;
  std::function<double()> now_ole;  // names the copies by local date-time
  std::function<bool(const std::string& text)> set_clipboard;
  std::function<bool(const std::string& title, const std::string& text)> message_box;
};

class DesktopShare : public ShareService {
 public:
  explicit DesktopShare(DesktopShareSetup setup);

  void set_anchor(int, int, int, int) override {}  // no share sheet to point from
  bool share_image(const std::string& path) override;
  // Succeeds when the image was saved; the clipboard is a convenience on top.
  bool share_to(ShareApp app, const std::string& path, const std::string& text, const std::string& url) override;
  bool message_box(const std::string& title, const std::string& text) override;
  std::string saved_to() const override { return saved_to_; }

 private:
  DesktopShareSetup setup_;
  std::string saved_to_;
};

// "zorvane-YYYYMMDD-HHMMSS" of a local date-time.
std::string photo_stem(double ole);

// Copies `from` to a file of `dir` named stem.png, else stem-2.png, stem-3.png...,
// never replacing one; creates the folder. The new path, or empty on failure.
std::string copy_to_new_file(const std::string& from, const std::string& dir, const std::string& stem);

}  // namespace zv
