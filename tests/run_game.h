#pragma once
// Runs the game executable as a separate process, with no audio device.
#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs the game with `args` (shell words); its exit code, and what it said in `said`.
// `env` goes before the command, e.g. "DISPLAY=:91".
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
