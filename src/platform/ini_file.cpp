// The one translation unit that holds SimpleIni's method bodies.
#define SI_IMPLEMENTATION
#include "platform/ini_file.h"

#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/file_write.h"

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

// Lines end at "\n", "\r\n" or a lone "\r". A line holding a NUL is dropped: the
// parser would stop there and lose every line after it. A header missing its "]"
// is closed at the end of its line, so that it cannot swallow the lines below.
// `cut` marks text that stops short of the file's end: its last line is partial.
std::string mend_lines(const std::string& text, bool cut, bool& repaired) {
  std::string out;
  out.reserve(text.size() + 1);
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string::npos) {
      if (cut) break;
      end = text.size();
    }
    std::string line = text.substr(i, end - i);
    i = end;
    if (i < text.size()) i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
    if (line.find('\0') != std::string::npos) {
      repaired = true;
      continue;
    }
    size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '[' && line.find(']') == std::string::npos) {
      repaired = true;
      line += ']';
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace

std::string format_real(double value) {
  if (!std::isfinite(value)) return {};
  char buf[64];
#ifdef __EMSCRIPTEN__
  // Its C++ library has no floating-point to_chars: the shortest printf form that
  // reads back as the same number (its C library always uses the "C" locale).
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
#else
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
#endif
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
#ifdef __EMSCRIPTEN__
  // No floating-point from_chars there; strtod, held to what from_chars would take.
  const std::string digits(b, e);
  if (digits.empty() || digits.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  char* end = nullptr;
  v = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size() || !std::isfinite(v)) return false;
#else
  auto res = std::from_chars(b, e, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != e || !std::isfinite(v)) return false;
#endif
  value = v;
  return true;
}

struct IniFile::Impl {
  CSimpleIniA ini{/*utf8=*/true, /*multi_key=*/false, /*multi_line=*/false};
  IniLoad load;
  Impl() { ini.SetQuotes(true); }
  bool save(std::string& out);
  bool parse(const std::string& text, bool cut) {
    ini.Reset();
    std::string mended = mend_lines(text, cut, load.repaired);
    if (ini.LoadData(mended.data(), mended.size()) < 0) {
      ini.Reset();
      load.read = FileRead::failed;
    }
    return load.usable();
  }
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

void IniFile::clear() {
  impl_->ini.Reset();
  impl_->load = IniLoad{};
}

bool IniFile::load_string(const std::string& text) {
  impl_->load = IniLoad{FileRead::ok, false};
  return impl_->parse(text, false);
}

bool IniFile::load_file(const std::string& path, size_t max_bytes) {
  std::string text;
  impl_->load = IniLoad{read_regular_file(path, max_bytes, text), false};
  if (!impl_->load.usable()) {
    impl_->ini.Reset();
    return false;
  }
  return impl_->parse(text, impl_->load.read == FileRead::too_large);
}

const IniLoad& IniFile::last_load() const { return impl_->load; }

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

// A value that begins and ends with a double quote is written as it stands, and reading
// it back would take those quotes for its own: such values are written inside quotes.
bool IniFile::Impl::save(std::string& out) {
  struct Quoted {
    const char *section, *key;
    std::string value;
  };
  std::vector<Quoted> quoted;
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& s : sections) {
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(s.pItem, keys);
    for (const auto& k : keys) {
      const char* v = ini.GetValue(s.pItem, k.pItem, nullptr);
      std::string value = v ? v : "";
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') quoted.push_back({s.pItem, k.pItem, value});
    }
  }
  for (const Quoted& q : quoted) ini.SetValue(q.section, q.key, ("\"" + q.value + "\"").c_str());
  const bool ok = ini.Save(out, false) >= 0;
  for (const Quoted& q : quoted) ini.SetValue(q.section, q.key, q.value.c_str());
  return ok;
}

std::string IniFile::to_string() const {
  std::string out;
  if (!impl_->save(out)) return {};
  return out;
}

bool IniFile::save_file(const std::string& path) const {
  std::string text;
  if (!impl_->save(text)) return false;
  return write_file_atomically(path, text);
}

}  // namespace zv
