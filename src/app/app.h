#pragma once
#include "app/options.h"

namespace zv {

// Runs the game as the options say; returns the process's exit code.
int run_app(const Options& options, const std::string& exe_dir);

}  // namespace zv
