#include "core/text_draw.h"

#include <cstdint>
#include <string>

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

// Marks that may not begin a line (closing brackets and punctuation, small kana and
// the iteration marks) and those that may not end one (opening brackets).
constexpr const char* kNoLineStart[] = {"、", "。", "，", "．", "・", "：", "；", "？", "！", "」", "』", "）", "］", "｝",
                                        "〉", "》", "】", "〕", "〙", "〛", "”", "’", "ー", "々", "ゝ", "ゞ", "ヽ", "ヾ",
                                        "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ",
                                        "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "…", "‥", "〜"};
constexpr const char* kNoLineEnd[] = {"「", "『", "（", "［", "｛", "〈", "《", "【", "〔", "〘", "〚", "“", "‘"};

template <size_t N>
bool starts_with_any(const std::string& s, size_t at, const char* const (&marks)[N]) {
  for (const char* m : marks)
    if (s.compare(at, std::char_traits<char>::length(m), m) == 0) return true;
  return false;
}

// Start of the last character of a non-empty string.
size_t last_char_at(const std::string& s) {
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Moves characters from the end of `line` to the front of `next` until neither the
// break leaves `next` starting with a closing mark nor `line` ending with an opening one.
// A line is never emptied this way; false when the break cannot be mended, so that the
// closing mark must hang past the width instead.
bool keep_marks_together(std::string& line, std::string& next) {
  while (!line.empty()) {
    size_t cut = last_char_at(line);
    const bool closing_next = starts_with_any(next, 0, kNoLineStart);
    const bool opening_last = starts_with_any(line, cut, kNoLineEnd);
    if (!closing_next && !opening_last) return true;
    // A word of a spaced script moves whole.
    if (!breaks_anywhere(line, cut)) {
      while (cut > 0 && line[cut - 1] != ' ') {
        size_t before = last_char_at(line.substr(0, cut));
        if (breaks_anywhere(line, before)) break;
        cut = before;
      }
    }
    if (cut == 0) return !closing_next;
    const bool spaced = line[cut - 1] == ' ';
    next = line.substr(cut) + next;
    line.erase(spaced ? cut - 1 : cut);
    if (spaced) return true;  // a space is a fine place to break
  }
  return true;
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
      std::string next = piece;
      if (!pending_space && !keep_marks_together(line, next)) {
        line = candidate;
      } else {
        lines.push_back(line);
        line = next;
      }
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
