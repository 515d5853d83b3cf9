/*
 * Looks texts up in one ini file, held through a pointer so the header needs only a forward
 * declaration.
 */
#include "core/lang_file.h"

#include "platform/ini_file.h"

namespace zv {

LangFile::LangFile() : ini_(std::make_unique<IniFile>()) {}
LangFile::~LangFile() = default;
LangFile::LangFile(LangFile&&) noexcept = default;
LangFile& LangFile::operator=(LangFile&&) noexcept = default;

bool LangFile::open(const std::string& path) {
  // A fresh object drops the previous language's entries, even when the load fails.
  ini_ = std::make_unique<IniFile>();
  return ini_->load_file(path);
}

std::string LangFile::text(const std::string& section, const std::string& key) const {
  return ini_->read_string(section, key, "");
}

}  // namespace zv
