#pragma once
// The app store of a desktop: the store page opens in the system's browser and the
// rating dialog is a panel the game draws. The address is handed to the opener as
// one argument of its own, never through a shell, and only a plain web address is
// handed on at all, so no text of the settings can become a command or an option.
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zv {

// http or https, then printable characters with no spaces, quotes or backslashes.
bool is_plain_web_address(const std::string& url);

// Starts the system's URL opener on `url`; false when it could not be started.
bool launch_url_opener(const std::string& url);

class DesktopAppStore : public AppStore {
 public:
  using Opener = std::function<bool(const std::string& url)>;
  explicit DesktopAppStore(Opener opener = launch_url_opener) : opener_(std::move(opener)) {}

  bool open_store(const std::string& url) override;
  bool show_rating_dialog(const std::string& title, const std::string& message, const std::string& button,
                          const std::string& url) override;
  std::vector<RatingDialogRequest> take_dialog_requests() override;

 private:
  Opener opener_;
  std::vector<RatingDialogRequest> dialogs_;
};

}  // namespace zv
