#pragma once
// Replacing a file whole: the save, screenshots, sheets and sounds.
#include <cstddef>
#include <string>

namespace zv {

// Writes path.tmp, checks that every byte reached the disk (write, flush, fsync,
// close and the size on disk), then renames it over `path`, so the old file stays
// whole until the new one is complete. On any failure, a full disk included, the
// old file is untouched, no temporary file is left and the result is false.
bool write_file_atomically(const std::string& path, const void* bytes, size_t size);
inline bool write_file_atomically(const std::string& path, const std::string& bytes) {
  return write_file_atomically(path, bytes.data(), bytes.size());
}

}  // namespace zv
