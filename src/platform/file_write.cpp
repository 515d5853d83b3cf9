#include "platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zv {

namespace {

void sync_parent_folder(const std::string& path) {
  auto slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done either way; this only makes it durable sooner
  ::close(fd);
}

}  // namespace

bool write_file_atomically(const std::string& path, const void* bytes, size_t size) {
  if (path.empty()) return false;
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;  // nothing was created, so nothing to remove
  bool ok = size == 0 || std::fwrite(bytes, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  struct stat st;
  ok = ::fstat(::fileno(f), &st) == 0 && static_cast<size_t>(st.st_size) == size && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  sync_parent_folder(path);
#ifdef __EMSCRIPTEN__
  // The page keeps the data folder in the browser's storage; copy it there now, so a
  // closed tab loses nothing.
  EM_ASM(if (Module.zvPersist) Module.zvPersist(););
#endif
  return true;
}

}  // namespace zv
