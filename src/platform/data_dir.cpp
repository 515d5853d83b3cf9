/*
 * Finds the home and data folders and wraps the POSIX file calls, reporting failure as false or an
 * empty string. An empty path counts as failure, so what join_path() refuses can be passed
 * straight on. keep_damaged_copy() is the involved one: it tries up to nine names, with a hard
 * link first and a byte copy where linking fails.
 */
#include "platform/data_dir.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zv {

namespace {

bool is_dir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A byte copy into a name that must not exist yet (O_EXCL), for file systems
// without hard links.
bool copy_exclusive(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps the open from hanging should the name have become a pipe since it was
  // checked.
  int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      // write() may take only part of the buffer, so the loop goes on from `done`; a result of 0
      // counts as failure, or the loop might never end.
      ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
    if (!ok) break;
  }
  // fsync() and close() stand before `&& ok` so that they run even after a failure, and an error
  // reported only at this point still spoils the copy.
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  // A partial copy is removed, so no half file passes for the kept one.
  if (!ok) ::unlink(to.c_str());
  return ok;
}

}  // namespace

std::string home_dir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf() gives -1 when it knows no limit, hence the fallback size. pw_dir may point into this
  // buffer, so it is copied into the returned string before the buffer goes.
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  return {};
}

std::string keep_damaged_copy(const std::string& path) {
  struct stat src;
  if (path.empty() || ::stat(path.c_str(), &src) != 0 || !S_ISREG(src.st_mode)) return {};
  for (int n = 1; n <= 9; ++n) {
    std::string aside = path + ".damaged" + (n == 1 ? "" : std::to_string(n));
    struct stat st;
    // lstat() also sees a dangling link, so such a name counts as taken. The same device and inode
    // mean an earlier hard link to this very file, which needs no second one.
    if (::lstat(aside.c_str(), &st) == 0) {
      // Kept before, and the write that should have followed did not happen.
      if (::stat(aside.c_str(), &st) == 0 && same_file(st, src)) return aside;
      continue;
    }
    // A second name for the same bytes: instant whatever the size, and link() never
    // replaces an existing file.
    if (::link(path.c_str(), aside.c_str()) == 0 || (errno != EEXIST && copy_exclusive(path, aside)))
      return aside;
  }
  return {};
}

std::string default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/zorvane";
  std::string home = home_dir();
  if (home.empty()) return {};
  return home + "/.local/share/zorvane";
}

bool ensure_dir(const std::string& path) {
  if (path.empty()) return false;
  if (is_dir(path)) return true;
  // Each prefix ending before a '/', then the whole path.
  for (size_t i = 1; i <= path.size(); ++i) {
    // For /a/b this creates /a and then /a/b; starting at 1 skips the empty prefix before the
    // leading slash.
    if (i < path.size() && path[i] != '/') continue;
    std::string prefix = path.substr(0, i);
    // EEXIST is accepted even when the name is a plain file; the next mkdir() or the final
    // is_dir() then fails.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return is_dir(path);
}

bool file_exists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool path_exists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool remove_file(const std::string& path) {
  if (path.empty() || is_dir(path)) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string join_path(const std::string& dir, const std::string& name) {
  // The length of 3 is needed to include the NUL, where a plain C string would end.
  if (name.empty() || name == "." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
      name.find("..") != std::string::npos)
    return {};
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace zv
