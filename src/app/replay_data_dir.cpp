#include "app/replay_data_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "platform/file_read.h"
#include "platform/file_write.h"

namespace zv {

ReplayDataDir::~ReplayDataDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool ReplayDataDir::create(const std::vector<std::string>& save_lines, std::string& error) {
  const char* tmp = getenv("TMPDIR");
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorvane-replay-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    error = "cannot make a folder for the replay under " + tmpl.substr(0, tmpl.rfind('/'));
    return false;
  }
  path_ = tmpl;
  if (save_lines.empty()) return true;
  std::string text;
  for (const std::string& l : save_lines) text += l + "\n";
  if (!write_file_atomically(path_ + "/plane.ini", text)) {
    error = "cannot write the replay's save file in " + path_;
    return false;
  }
  return true;
}

std::vector<std::string> save_lines_of(const std::string& save_path) {
  std::vector<std::string> lines;
  std::string text;
  if (read_regular_file(save_path, 1u << 20, text) != FileRead::ok) return lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.find('\0') == std::string::npos) lines.push_back(l);
  }
  return lines;
}

}  // namespace zv
