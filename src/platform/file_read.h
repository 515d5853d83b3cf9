#pragma once
// Reading a file the game did not write itself (save, language files, scripts, asset
// sources): only a regular file, and never more than a bound, so a FIFO, a device
// or a huge file can neither hang the game nor exhaust its memory.
#include <cstddef>
#include <string>

namespace zv {

enum class FileRead {
  ok,
  missing,      // nothing at that path
  not_regular,  // a folder, FIFO, device or socket (links are followed)
  too_large,    // `out` holds the first max_bytes
  failed,       // there, but it could not be opened or read
};

// Replaces `out` with what was read.
FileRead read_regular_file(const std::string& path, size_t max_bytes, std::string& out);

// "is not a regular file" and the like, to follow a file's name in a message.
const char* describe(FileRead r);

}  // namespace zv
