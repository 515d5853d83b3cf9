/*
 * Hands the status report to the hosting page as a parsed, frozen object; outside Emscripten
 * publishing does nothing.
 */
#include "platform/page_status.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zv {

bool page_status_readable() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

void publish_page_status(const std::string& json) {
#ifdef __EMSCRIPTEN__
  EM_ASM({ Module.zvStatus = Object.freeze(JSON.parse(UTF8ToString($0))); }, json.c_str());
#else
  (void)json;
#endif
}

}  // namespace zv
