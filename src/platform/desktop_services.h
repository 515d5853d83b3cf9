#pragma once
// Builds the platform services the configuration chooses. A name that is not known
// gives the unavailable service and a line in `problems`, so a typing mistake in the
// configuration never stops the game.
#include <functional>
#include <string>
#include <vector>

#include "platform/service_choice.h"
#include "platform/services.h"

namespace zv {

struct Settings;

struct DesktopServicesSetup {
  std::string data_dir;
  std::string pictures_dir;
  std::function<double()> now_ole;  // the device's local date-time
  std::function<bool(const std::string& text)> set_clipboard;
  std::function<bool(const std::string& title, const std::string& text)> message_box;
  const Settings* ids = nullptr;  // the achievements and boards a local provider keeps
  bool headless = false;          // then nothing is launched outside the process
};

PlatformServices make_platform_services(const ServiceChoice& choice, const DesktopServicesSetup& setup,
                                        std::vector<std::string>* problems);

}  // namespace zv
