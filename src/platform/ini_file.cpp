// The one translation unit that holds SimpleIni's method bodies.
#define SI_IMPLEMENTATION
#include "platform/ini_file.h"

#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zv {

namespace {

bool has_line_break_or_nul(const std::string& s) {
  return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool valid_name(const std::string& s, bool is_key) {
  if (has_line_break_or_nul(s)) return false;
  if (s.empty()) return !is_key;  // keys before any section have the empty section
  if (is_blank(s.front()) || is_blank(s.back())) return false;
  if (is_key) return s.find('=') == std::string::npos && s[0] != ';' && s[0] != '#' && s[0] != '[';
  return s.find(']') == std::string::npos;
}

bool read_whole_file(const std::string& path, std::string& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool ok = !std::ferror(f);  // a folder opens but fails to read
  std::fclose(f);
  return ok;
}

void sync_parent_folder(const std::string& path) {
  auto slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done either way; this only makes it durable sooner
  ::close(fd);
}

bool write_file_atomically(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;  // nothing was created, so nothing to remove
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  sync_parent_folder(path);
  return true;
}

}  // namespace

std::string format_real(double value) {
  if (!std::isfinite(value)) return {};
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

bool parse_real(const std::string& text, double& value) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && is_blank(*b)) ++b;
  while (e > b && is_blank(e[-1])) --e;
  if (b < e && *b == '+') {  // from_chars takes no sign but '-'
    ++b;
    if (b < e && *b == '-') return false;
  }
  double v = 0;
  auto res = std::from_chars(b, e, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != e || !std::isfinite(v)) return false;
  value = v;
  return true;
}

struct IniFile::Impl {
  CSimpleIniA ini{/*utf8=*/true, /*multi_key=*/false, /*multi_line=*/false};
  Impl() { ini.SetQuotes(true); }
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;
// A moved-from file is left empty, not hollow.
IniFile::IniFile(IniFile&& other) : impl_(std::make_unique<Impl>()) { impl_.swap(other.impl_); }
IniFile& IniFile::operator=(IniFile&& other) {
  impl_.swap(other.impl_);
  other.clear();
  return *this;
}

void IniFile::clear() { impl_->ini.Reset(); }

bool IniFile::load_string(const std::string& text) {
  impl_->ini.Reset();
  if (impl_->ini.LoadData(text.data(), text.size()) < 0) {
    impl_->ini.Reset();
    return false;
  }
  return true;
}

bool IniFile::load_file(const std::string& path) {
  std::string text;
  if (!read_whole_file(path, text)) {
    impl_->ini.Reset();
    return false;
  }
  return load_string(text);
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
  const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  double out = def;
  if (!v || !parse_real(v, out)) return def;
  return out;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  return v ? std::string(v) : def;
}

bool IniFile::has(const std::string& section, const std::string& key) const {
  return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

bool IniFile::write_real(const std::string& section, const std::string& key, double value) {
  std::string text = format_real(value);
  if (text.empty()) return false;
  return write_string(section, key, text);
}

bool IniFile::write_string(const std::string& section, const std::string& key,
                           const std::string& value) {
  if (!valid_name(section, false) || !valid_name(key, true) || has_line_break_or_nul(value)) return false;
  return impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str()) >= 0;
}

std::vector<std::string> IniFile::sections() const {
  CSimpleIniA::TNamesDepend names;
  impl_->ini.GetAllSections(names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const auto& n : names) out.emplace_back(n.pItem);
  return out;
}

std::vector<std::string> IniFile::keys(const std::string& section) const {
  CSimpleIniA::TNamesDepend names;
  impl_->ini.GetAllKeys(section.c_str(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const auto& n : names) out.emplace_back(n.pItem);
  return out;
}

std::string IniFile::to_string() const {
  std::string out;
  if (impl_->ini.Save(out, false) < 0) return {};
  return out;
}

bool IniFile::save_file(const std::string& path) const {
  std::string text;
  if (impl_->ini.Save(text, false) < 0) return false;
  return write_file_atomically(path, text);
}

}  // namespace zv
