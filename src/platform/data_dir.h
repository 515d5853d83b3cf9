#pragma once
// The folder of the save file, the photos and the settings override, and the few
// file operations the game needs in it.
#include <string>

namespace zv {

// $XDG_DATA_HOME/zorvane, else $HOME/.local/share/zorvane (XDG ignores a relative
// XDG_DATA_HOME). Empty when no home folder is known.
std::string default_data_dir();

// $HOME, else the user's entry in the password database; empty when neither is known.
std::string home_dir();

// Creates the folder and its parents (private to the user); true when it exists
// as a folder afterwards.
bool ensure_dir(const std::string& path);

bool file_exists(const std::string& path);  // a regular file
bool path_exists(const std::string& path);  // anything at all
// True when the file is gone afterwards, including when it was never there.
bool remove_file(const std::string& path);

// Keeps the file at `path` as it is now under path.damaged (path.damaged2 ...
// path.damaged9 when that name is taken by another file), never replacing a
// file already there. The path kept under, or empty when it could not be kept.
std::string keep_damaged_copy(const std::string& path);

// dir/name (just name when dir is empty), or empty when `name` could leave the
// folder or names none: empty, ".", or containing "/", a backslash, ".." or a NUL.
// Every file operation above fails on "".
std::string join_path(const std::string& dir, const std::string& name);

}  // namespace zv
