#pragma once
// INI text files: the save file, the language files and the settings. Sections
// and keys are looked up without regard to ASCII case and keep the case they
// were written with. Values are trimmed; a value in double quotes loses the
// quotes, which is also how a string with outer spaces is written.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_read.h"

namespace zv {

// Shortest text that reads back as exactly the same number ("1", "0.1", "1e+16").
// Empty for a value that is not finite.
std::string format_real(double value);
// Accepts a whole finite number and nothing else: no trailing text, no "nan" or "inf".
bool parse_real(const std::string& text, double& value);

// How the last load went.
struct IniLoad {
  FileRead read = FileRead::missing;  // ok after load_string
  // Lines holding a NUL byte were dropped, or a section header without its closing
  // bracket was closed at the end of its line.
  bool repaired = false;
  bool usable() const { return read == FileRead::ok || read == FileRead::too_large; }
  // What is held is not all the file said: writing it back would lose something.
  bool partial() const { return read == FileRead::too_large || repaired; }
};

class IniFile {
 public:
  static constexpr size_t kMaxFileBytes = 1u << 20;

  IniFile();
  ~IniFile();
  IniFile(IniFile&&);
  IniFile& operator=(IniFile&&);
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Both replace what was held and return last_load().usable(). A file that is
  // missing, not a regular file or unreadable leaves the object empty. Of a file
  // larger than `max_bytes` the whole lines within the bound are read. Damage is
  // mended line by line so that every line still readable is read (see IniLoad).
  bool load_file(const std::string& path, size_t max_bytes = kMaxFileBytes);
  bool load_string(const std::string& text);
  const IniLoad& last_load() const;
  void clear();

  // The default when the key is missing or its value is not a finite number in full.
  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  bool has(const std::string& section, const std::string& key) const;

  // False, and nothing changes, for a value that could not be read back as
  // written: a real that is not finite, a string with a line break, or a key or
  // section name that would break the file's lines.
  bool write_real(const std::string& section, const std::string& key, double value);
  bool write_string(const std::string& section, const std::string& key, const std::string& value);

  // In file order.
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(const std::string& section) const;

  std::string to_string() const;
  // Writes path.tmp, flushes it to disk and renames it over path, so the old file
  // stays whole until the new one is complete. On failure the old file is
  // untouched, no temporary file is left and the result is false.
  bool save_file(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
