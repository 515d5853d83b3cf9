/*
 * Splits text into lines and words, parses numbers strictly, and reads and lists asset files. The
 * parsers and readers report failure through their bool result and leave the output value
 * untouched when they fail, so callers can keep a default in it.
 */
#include "assets/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/file_read.h"

namespace zv {

// Blank lines inside the text are kept, so index + 1 is the true line number.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // A final newline ends a line rather than starting another: "a\nb\n" splits into a, b and an
  // empty piece, which is dropped here. An empty text gives no lines.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

bool parse_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old error has to be
  // wiped first.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // The bounds fit a 32-bit int, which makes the cast below exact.
  if (errno != 0 || *end != '\0' || v < -1000000000L || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod accepts words such as "inf" and "nan"; isfinite turns them away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Accepts 1 to 64 characters.
bool valid_name(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

bool read_text_file(const std::string& path, std::string& out, size_t max_bytes) {
  std::string text;
  if (read_regular_file(path, max_bytes, text) != FileRead::ok) return false;
  out = std::move(text);
  return true;
}

bool list_text_files(const std::string& dir, std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return false;
  for (; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::path& p = it->path();
    std::error_code type_ec;
    // An entry whose type cannot be determined is passed over without failing the whole listing.
    if (p.extension() == ".txt" && it->is_regular_file(type_ec)) paths.push_back(p.string());
  }
  // Directory order is unspecified. Sorting makes the outcome repeatable when two files define the
  // same sprite.
  std::sort(paths.begin(), paths.end());
  return true;
}

}  // namespace zv
