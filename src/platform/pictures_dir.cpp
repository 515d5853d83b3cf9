/*
 * Works out the pictures folder from the environment, the text of user-dirs.dirs and the home
 * folder. pictures_dir gathers these inputs and pictures_dir_from takes the first that gives a
 * usable path. Whether the folder exists is not checked.
 */
#include "platform/pictures_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/data_dir.h"

namespace zv {

namespace {

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path in quotes; "$HOME/" alone means
// the folder is switched off. Nothing else in the value is expanded.
std::string from_user_dirs(const std::string& text, const std::string& home) {
  std::istringstream in(text);
  std::string line, found;
  while (std::getline(in, line)) {
    line = trim(line);
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string v = line.substr(key.size());
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') continue;
    v = v.substr(1, v.size() - 2);
    if (v.compare(0, 5, "$HOME") == 0) {
      std::string rest = v.substr(5);
      // With home /home/u, "$HOME/Pics" gives /home/u/Pics, while "$HOMEX/Pics" is refused because
      // no slash follows.
      if (home.empty() || rest.empty() || rest[0] != '/' || rest == "/") continue;
      // The last usable line wins; a refused line leaves an earlier result standing.
      found = home + rest;
    } else if (!v.empty() && v[0] == '/') {
      found = v;
    }
  }
  return found;
}

std::string read_text(const std::string& path) {
  std::ifstream f(path);
  std::ostringstream out;
  out << f.rdbuf();
  return out.str();
}

}  // namespace

std::string pictures_dir_from(const char* env, const std::string& user_dirs, const std::string& home) {
  if (env && env[0] == '/') return env;
  std::string listed = from_user_dirs(user_dirs, home);
  if (!listed.empty()) return listed;
  return home.empty() ? std::string() : home + "/Pictures";
}

std::string pictures_dir() {
  std::string home = home_dir();
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME counts as unset and falls back to ~/.config.
  std::string config_dir = config && config[0] == '/' ? config : (home.empty() ? "" : home + "/.config");
  std::string user_dirs = config_dir.empty() ? "" : read_text(config_dir + "/user-dirs.dirs");
  return pictures_dir_from(std::getenv("XDG_PICTURES_DIR"), user_dirs, home);
}

}  // namespace zv
