#pragma once
// Runs the game executable as a separate process, with no audio device.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ini_file.h"

// Runs the game with `args` (shell words); its exit code, and what it said in `said`.
// `env` goes before the command, e.g. "DISPLAY=:91", and may also be shell commands ending
// in ';' (a trap, a ulimit) that then apply to the game. A named string passed second is
// taken for `said`: pass an environment as a literal or an expression.
inline int run_game(const std::string& args, std::string& said, const std::string& env = "") {
  std::string cmd = env + " SDL_AUDIODRIVER=dummy '" + std::string(ZV_TEST_BINARY) + "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  said.clear();
  if (!p) return -1;
  char buf[512];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) said.append(buf, n);
  int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same when what it says does not matter; -1 when it did not exit by itself.
inline int run_game(const std::string& args, const std::string& env = "") {
  std::string cmd = env + " SDL_AUDIODRIVER=dummy '" + std::string(ZV_TEST_BINARY) + "' " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file the game left behind (its save, a state dump), read as settings; empty when missing.
inline zv::IniFile ini_of(const std::string& path) {
  zv::IniFile ini;
  ini.load_file(path);
  return ini;
}
