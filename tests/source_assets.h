#pragma once
// The assets folder of the source tree, which the tests read as the game ships it.
#include <string>

inline const std::string kSourceAssets = std::string(ZV_SOURCE_DIR) + "/assets";
