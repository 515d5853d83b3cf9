#pragma once
// Start-up synthesis of every sound: each assets/sounds/*.txt in sorted order, each
// definition rendered into the bank.
#include <string>

#include "assets/asset_report.h"
#include "assets/sound_bank.h"

namespace zv {

// `assets_dir` is the folder holding sounds/. Never throws: faults are in the report.
SoundLoadReport load_sounds(const std::string& assets_dir, SoundBank& bank);

}  // namespace zv
