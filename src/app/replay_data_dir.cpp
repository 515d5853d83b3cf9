/*
 * Moves data files between disk and the lists of lines a replay holds. save_lines_of and
 * data_files_of read a session's files into lines, and ReplayDataDir::create writes such lines
 * into a fresh temporary folder that the destructor removes. Lines are held without their endings
 * and written with "\n", so CRLF files come back with plain line ends.
 */
#include "app/replay_data_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "platform/data_dir.h"
#include "platform/file_read.h"
#include "platform/file_write.h"

namespace zv {

// An empty path means create made no folder, so there is nothing to remove. The error_code form is
// used because an exception must not leave a destructor; a failed removal is ignored.
ReplayDataDir::~ReplayDataDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {
// Each line gets a "\n", the last one too, and an empty list makes an empty file.
bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return write_file_atomically(path, text);
}
}  // namespace

// Meant for one call per object: path_ holds a single folder, and only the folder named there is
// removed at the end.
bool ReplayDataDir::create(const Replay& r, std::string& error) {
  const char* tmp = getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp needs the six X's at the end and replaces them in
  // place, which is why the path is built in a string it can write to.
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorvane-replay-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    // Cuts the pattern off the path for the message: "/tmp/zorvane-replay-XXXXXX" is reported as
    // "/tmp".
    error = "cannot make a folder for the replay under " + tmpl.substr(0, tmpl.rfind('/'));
    return false;
  }
  // Set before any file is written, so the destructor also removes the folder when a later step
  // fails.
  path_ = tmpl;
  // A replay with no save lines gets no plane.ini at all, rather than an empty one.
  if (!r.save_lines.empty() && !write_lines(join_path(path_, "plane.ini"), r.save_lines)) {
    error = "cannot write the replay's save file in " + path_;
    return false;
  }
  // The parser admits only the names of replayed_data_files(), so no name leads elsewhere.
  for (const ReplayDataFile& f : r.data_files)
    if (!write_lines(join_path(path_, f.name), f.lines)) {
      error = "cannot write the replay's " + f.name + " in " + path_;
      return false;
    }
  return true;
}

// The result is also empty when the file cannot be read, is not a regular file or is over the
// limit of 1,048,576 bytes, so the caller cannot tell these from an empty file.
std::vector<std::string> save_lines_of(const std::string& save_path) {
  std::vector<std::string> lines;
  std::string text;
  if (read_regular_file(save_path, 1u << 20, text) != FileRead::ok) return lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    // getline removes only the '\n', so the '\r' of a CRLF ending is taken off here.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // A line holding a NUL character is left out whole; the lines around it are kept.
    if (l.find('\0') == std::string::npos) lines.push_back(l);
  }
  return lines;
}

}  // namespace zv

namespace zv {

// A file that exists but yields no lines still gets an entry, and create then writes it as an
// empty file. In this way the replay's folder keeps the difference between an empty file and an
// absent one.
std::vector<ReplayDataFile> data_files_of(const std::string& data_dir) {
  std::vector<ReplayDataFile> files;
  for (const std::string& name : replayed_data_files()) {
    const std::string path = join_path(data_dir, name);
    if (!file_exists(path)) continue;
    files.push_back({name, save_lines_of(path)});
  }
  return files;
}

}  // namespace zv
