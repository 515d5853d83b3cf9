// zorvane: the game's executable.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zv::Options options;
  std::string error;
  if (!zv::parse_options(args, options, error)) {
    std::fprintf(stderr, "zorvane: %s\n", error.c_str());
    // 2 marks a bad command line, apart from the 1, 3 and 4 that the usage text gives to other
    // failures.
    return 2;
  }
  std::string exe_dir;
  // SDL returns null when it cannot tell the folder; exe_dir then stays empty. The string belongs
  // to the caller, so it is copied before SDL_free releases it.
  if (char* base = SDL_GetBasePath()) {
    exe_dir = base;
    SDL_free(base);
    // SDL ends the path with a separator; "/opt/zorvane/" is passed on as "/opt/zorvane".
    if (!exe_dir.empty() && exe_dir.back() == '/') exe_dir.pop_back();
  }
  return zv::run_app(options, exe_dir);
}
