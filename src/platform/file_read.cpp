/*
 * Reads a regular file into a string, up to a byte bound, and words the outcome for a message. The
 * path is opened first and the type is checked on the open descriptor, so the file checked is the
 * file read. Each return after a successful open closes the descriptor first.
 */
#include "platform/file_read.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

FileRead read_regular_file(const std::string& path, size_t max_bytes, std::string& out) {
  out.clear();
  if (path.empty()) return FileRead::missing;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::missing : FileRead::failed;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return FileRead::failed;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRead::not_regular;
  }
  // The size from fstat is only a hint: the file may grow while it is read.
  out.reserve(st.st_size > 0 && static_cast<size_t>(st.st_size) < max_bytes ? static_cast<size_t>(st.st_size) : max_bytes);
  char buf[8192];
  FileRead result = FileRead::ok;
  for (;;) {
    // At the bound one more byte is tried, to tell a file that just fits from a longer one. With
    // max_bytes 10, a 10-byte file reads 0 here and stays ok; an 11-byte file gives too_large.
    if (out.size() >= max_bytes) {
      char probe;
      ssize_t more = ::read(fd, &probe, 1);
      if (more > 0) result = FileRead::too_large;
      else if (more < 0 && errno == EINTR) continue;
      else if (more < 0) result = FileRead::failed;
      break;
    }
    size_t want = sizeof buf < max_bytes - out.size() ? sizeof buf : max_bytes - out.size();
    ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = FileRead::failed;
      break;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // A failed read leaves no partial text behind, while too_large keeps the bytes within the bound.
  if (result == FileRead::failed) out.clear();
  return result;
}

const char* describe(FileRead r) {
  switch (r) {
    case FileRead::ok: return "was read";
    case FileRead::missing: return "does not exist";
    case FileRead::not_regular: return "is not a regular file";
    case FileRead::too_large: return "is too large";
    case FileRead::failed: return "cannot be read";
  }
  return "cannot be read";
}

}  // namespace zv
