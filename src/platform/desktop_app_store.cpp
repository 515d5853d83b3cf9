/*
 * Opens web addresses in the system's own opener, run as a child process, and queues rating
 * dialogs until take_dialog_requests() collects them. Addresses must pass is_plain_web_address()
 * first. The child ids stay in one static list, which is cleared of finished openers at the next
 * launch.
 */
#include "platform/desktop_app_store.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zv {

namespace {

constexpr size_t kLongestAddress = 2000;

bool starts_with(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

const char* opener_program() {
#if defined(__APPLE__)
  return "open";
#else
  return "xdg-open";
#endif
}

// Openers that have finished, collected so none is left a zombie.
std::vector<pid_t>& running_openers() {
  static std::vector<pid_t> pids;
  return pids;
}

void reap_finished_openers() {
  auto& pids = running_openers();
  for (size_t i = 0; i < pids.size();) {
    int status = 0;
    // 0 means still running. The child's id means it has finished and -1 that it cannot be waited
    // for, so both are dropped; after an erase the index stays, as the next entry has moved into
    // its place.
    if (waitpid(pids[i], &status, WNOHANG) != 0) pids.erase(pids.begin() + static_cast<long>(i));
    else ++i;
  }
}

}  // namespace

bool is_plain_web_address(const std::string& url) {
  const char* rest = nullptr;
  // The match is case-sensitive, and an address that is nothing but the scheme is refused below.
  if (starts_with(url, "https://")) rest = url.c_str() + 8;
  else if (starts_with(url, "http://")) rest = url.c_str() + 7;
  if (!rest || *rest == '\0' || url.size() > kLongestAddress) return false;
  // Bytes from 0x7f up fail too, so letters outside ASCII must arrive percent-encoded.
  for (unsigned char c : url)
    if (c <= ' ' || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  return true;
}

bool launch_url_opener(const std::string& url) {
  if (!is_plain_web_address(url)) return false;
#ifdef __EMSCRIPTEN__
  // A page opens an address in a new tab of its own browser.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
#endif
  reap_finished_openers();
  std::string program = opener_program();
  std::string arg = url;
  // The address is a single argument and no shell reads it. argv wants writable strings, hence the
  // local copies.
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // True means only that the opener started, not that a page was shown.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
  running_openers().push_back(pid);
  return true;
}

bool DesktopAppStore::open_store(const std::string& url) { return is_plain_web_address(url) && opener_(url); }

bool DesktopAppStore::show_rating_dialog(const std::string& title, const std::string& message,
                                         const std::string& button, const std::string& url) {
  dialogs_.push_back({title, message, button, url});
  return true;
}

std::vector<RatingDialogRequest> DesktopAppStore::take_dialog_requests() {
  std::vector<RatingDialogRequest> out;
  // The swap empties the queue, so each request is handed out once.
  out.swap(dialogs_);
  return out;
}

}  // namespace zv
