#include "core/text_draw.h"

#include <cstdint>

namespace zv {

namespace {

// Byte length of the UTF-8 sequence that starts with c.
size_t utf8_len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

uint32_t code_point_at(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = utf8_len(c);
  if (n == 1 || i + n > s.size()) return c;
  uint32_t cp = c & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Chinese and Japanese text may break between any two characters; Korean, like the
// Latin scripts, breaks at spaces.
bool breaks_anywhere(const std::string& s, size_t i) {
  uint32_t cp = code_point_at(s, i);
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

}  // namespace

void draw_text_shadowed(Draw& d, double x, double y, const std::string& utf8, const TextStyle& style,
                        Color shadow) {
  TextStyle back = style;
  back.color = shadow;
  d.text(x, y + kShadowDrop * style.yscale, utf8, back);
  d.text(x, y, utf8, style);
}

std::vector<std::string> wrap_text(Draw& d, const std::string& utf8, const TextStyle& style, double max_width) {
  std::vector<std::string> lines;
  std::string line;
  auto width = [&](const std::string& s) { return d.text_width(s, style.font) * style.xscale; };

  size_t i = 0;
  bool pending_space = false;
  while (i < utf8.size()) {
    char c = utf8[i];
    if (c == '#' || c == '\n') {
      lines.push_back(line);
      line.clear();
      pending_space = false;
      ++i;
      continue;
    }
    if (c == ' ') {
      pending_space = !line.empty();
      ++i;
      continue;
    }
    // The next unbreakable piece: a word, or one character of a script without spaces.
    size_t j = i;
    if (breaks_anywhere(utf8, i)) {
      j += utf8_len(static_cast<unsigned char>(utf8[i]));
    } else {
      while (j < utf8.size() && utf8[j] != ' ' && utf8[j] != '#' && utf8[j] != '\n' && !breaks_anywhere(utf8, j))
        j += utf8_len(static_cast<unsigned char>(utf8[j]));
    }
    std::string piece = utf8.substr(i, j - i);
    std::string candidate = line + (pending_space ? " " : "") + piece;
    if (!line.empty() && width(candidate) > max_width) {
      lines.push_back(line);
      line = piece;
    } else {
      line = candidate;
    }
    pending_space = false;
    i = j;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace zv
