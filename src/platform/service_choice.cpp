/*
 * Fills a ServiceChoice in layers: the struct's own defaults, then the assets file, then
 * settings.ini, each pass running over the same five keys. The order of the passes decides which
 * value wins, and a file that fails to load leaves the earlier choices standing.
 */
#include "platform/service_choice.h"

#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {

constexpr const char* kSection = "services";

// An empty result, which is also the fallback passed in, leaves value untouched.
void read_into(const IniFile& ini, const char* key, std::string& value) {
  std::string v = ini.read_string(kSection, key, std::string());
  if (!v.empty()) value = v;
}

}  // namespace

void apply_service_choice(const IniFile& ini, ServiceChoice& c) {
  read_into(ini, "adverts", c.adverts);
  read_into(ini, "games", c.games);
  read_into(ini, "share", c.share);
  read_into(ini, "notifications", c.notifications);
  read_into(ini, "store", c.store);
}

ServiceChoice load_service_choice(const std::string& assets_dir, const std::string& data_dir) {
  ServiceChoice c;
  IniFile ini;
  if (ini.load_file(assets_dir + "/config/zorvane.ini")) apply_service_choice(ini, c);
  if (!data_dir.empty() && ini.load_file(join_path(data_dir, "settings.ini"))) apply_service_choice(ini, c);
  return c;
}

}  // namespace zv
