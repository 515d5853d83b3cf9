#pragma once
#include <string>

namespace zv {

// The folder holding sprites/, sounds/, lang/ and config/: $ZORVANE_ASSETS, beside an
// installed executable (../share/zorvane/assets), beside the executable, or the source
// tree the game was built from. Empty when none holds the language files.
std::string find_asset_dir(const std::string& exe_dir);

}  // namespace zv
