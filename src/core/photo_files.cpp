/*
 * Picks a boss photo by parity, so bosses 3 and 5 share screenshot1.png, and leaves saving to a
 * callback.
 */
#include "core/photo_files.h"

#include <cmath>

#include "core/game.h"

namespace zv {

const char* boss_photo_file(double boss) {
  return static_cast<long long>(std::floor(boss)) % 2 != 0 ? kOddBossPhoto : kEvenBossPhoto;
}

void save_photo(Game& g, const std::string& file) {
  if (g.save_screenshot && !g.data_dir.empty()) g.save_screenshot(g.data_path(file));
}

}  // namespace zv
