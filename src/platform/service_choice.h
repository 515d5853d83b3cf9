#pragma once
// Which implementation stands behind each platform service, from section [services]
// of assets/config/zorvane.ini, overridden key by key by settings.ini in the data
// folder. "none" is always there: the service reports itself unavailable.
#include <string>
#include <vector>

namespace zv {

class IniFile;

struct ServiceChoice {
  std::string adverts = "none";        // none, house
  std::string games = "none";          // none, local
  std::string share = "none";          // none, desktop
  std::string notifications = "none";  // none, file
  std::string store = "none";          // none, desktop
};

void apply_service_choice(const IniFile& ini, ServiceChoice& choice);
ServiceChoice load_service_choice(const std::string& assets_dir, const std::string& data_dir);

}  // namespace zv
