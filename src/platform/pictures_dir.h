#pragma once
// The user's pictures folder, as the XDG user directories name it: $XDG_PICTURES_DIR,
// else the XDG_PICTURES_DIR line of user-dirs.dirs, else ~/Pictures.
#include <string>

namespace zv {

// From explicit inputs, so every rule can be checked: `env` is $XDG_PICTURES_DIR (may be
// null), `user_dirs` the text of user-dirs.dirs (may be empty). Relative paths are
// ignored, as the XDG rules say. Empty when no home is known and nothing else applies.
std::string pictures_dir_from(const char* env, const std::string& user_dirs, const std::string& home);

// The same, from this process's environment and files.
std::string pictures_dir();

}  // namespace zv
