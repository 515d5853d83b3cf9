// libFuzzer targets: any bytes as plane.ini (zv_fuzz_save_file) or as a language
// file (zv_fuzz_lang_file, built with ZV_FUZZ_LANG). Seed them with real files:
//   build-fuzz/zv_fuzz_save_file -max_total_time=600 corpus-save/ tests/data/saves
//   build-fuzz/zv_fuzz_lang_file -max_total_time=600 corpus-lang/ assets/lang
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "loader_checks.h"

namespace {
std::string scratch_dir() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/zorvane-fuzz-XXXXXX";
    const char* p = mkdtemp(tmpl);
    return std::string(p ? p : "/tmp");
  }();
  return dir;
}

void require(const std::string& broken) {
  if (broken.empty()) return;
  std::fprintf(stderr, "%s\n", broken.c_str());
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  require(check_ini_text(text));
#ifdef ZV_FUZZ_LANG
  require(check_lang_file(scratch_dir(), text));
#else
  require(check_save_file(scratch_dir(), text));
#endif
  return 0;
}
