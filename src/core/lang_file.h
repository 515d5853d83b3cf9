#pragma once
// One language file: sections named after object types, keys text0, text1, ...
// A missing file, section or key reads as an empty text.
#include <memory>
#include <string>

namespace zv {

class IniFile;

class LangFile {
 public:
  LangFile();
  ~LangFile();
  LangFile(LangFile&&) noexcept;
  LangFile& operator=(LangFile&&) noexcept;

  bool open(const std::string& path);
  std::string text(const std::string& section, const std::string& key) const;

 private:
  std::unique_ptr<IniFile> ini_;
};

}  // namespace zv
