/*
 * Builds a list of possible asset folders in order of preference and returns the first that holds
 * lang/en.ini.
 */
#include "app/asset_dir.h"

#include <cstdlib>
#include <vector>

#include "platform/data_dir.h"

namespace zv {

std::string find_asset_dir(const std::string& exe_dir) {
  std::vector<std::string> candidates;
  if (const char* env = std::getenv("ZORVANE_ASSETS")) candidates.push_back(env);
  // With an empty exe_dir these would become absolute paths such as "/assets".
  if (!exe_dir.empty()) {
    candidates.push_back(exe_dir + "/../share/zorvane/assets");
    candidates.push_back(exe_dir + "/assets");
  }
  candidates.push_back(ZV_SOURCE_ASSETS);
  candidates.push_back(ZV_INSTALL_ASSETS);
  // A ZORVANE_ASSETS folder without lang/en.ini is passed over, and the search goes on.
  for (const std::string& c : candidates)
    if (!c.empty() && file_exists(c + "/lang/en.ini")) return c;
  return "";
}

}  // namespace zv
