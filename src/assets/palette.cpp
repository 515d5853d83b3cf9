/*
 * Maps single characters to colours through a table of slots into an entry list, and fills such a
 * map from text. Parsing splits the text into lines and words, checks each line in turn and hands
 * the good ones to set(), while rejected lines become messages and leave the palette as it was.
 */
#include "assets/palette.h"

#include <cctype>

#include "assets/text_lines.h"

namespace zv {

// The transparent entry is written directly because set() refuses its key.
Palette::Palette() { entries_.push_back({'.', Rgba{0, 0, 0, 0}, "transparent"}); index_['.'] = 1; }

bool Palette::usable_key(char key) {
  unsigned char c = static_cast<unsigned char>(key);
  return c > 32 && c < 127 && key != '.' && key != '#';
}

bool Palette::set(char key, Rgba colour, const std::string& name) {
  if (!usable_key(key)) return false;
  int& slot = index_[static_cast<unsigned char>(key)];
  if (slot > 0) {
    entries_[static_cast<size_t>(slot - 1)].colour = colour;
    // An empty name keeps the earlier one, so a colour can be changed alone.
    if (!name.empty()) entries_[static_cast<size_t>(slot - 1)].name = name;
  } else {
    entries_.push_back({key, colour, name});
    slot = static_cast<int>(entries_.size());
  }
  return true;
}

// The pointer goes into entries_, so a later set() that adds a key may invalidate it.
const Rgba* Palette::find(char key) const {
  unsigned char c = static_cast<unsigned char>(key);
  if (c >= index_.size() || index_[c] == 0) return nullptr;
  return &entries_[static_cast<size_t>(index_[c] - 1)].colour;
}

Rgba Palette::operator[](char key) const {
  const Rgba* c = find(key);
  return c ? *c : Rgba{255, 0, 255, 255};
}

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool parse_colour(const std::string& text, Rgba& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  uint8_t v[4] = {0, 0, 0, 255};
  // Each pair of digits fills one channel: "#ff8000" gives 255, 128, 0, and alpha stays 255 as no
  // fourth pair exists.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = hex_digit(text[i + 1]), lo = hex_digit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

Palette parse_palette(const std::string& text, const std::string& file, std::vector<AssetMessage>& messages) {
  Palette palette;
  std::vector<std::string> lines = split_lines(text);
  std::vector<bool> seen(128, false);
  for (size_t i = 0; i < lines.size(); ++i) {
    int line_no = static_cast<int>(i) + 1;
    std::string line = trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> w = split_words(line);
    Rgba colour;
    if (w.size() < 2 || w[0].size() != 1) {
      messages.push_back({file, line_no, "expected: KEY #rrggbb NAME"});
    } else if (!Palette::usable_key(w[0][0])) {
      messages.push_back({file, line_no, "'" + w[0] + "' cannot be a colour key"});
    } else if (!parse_colour(w[1], colour)) {
      // The first valid definition wins. A line with a bad colour does not mark its key, so a
      // later good line can still define it. The earlier key check keeps this index below 128.
      messages.push_back({file, line_no, "bad colour '" + w[1] + "' (want #rrggbb or #rrggbbaa)"});
    } else if (seen[static_cast<unsigned char>(w[0][0])]) {
      messages.push_back({file, line_no, "key '" + w[0] + "' is defined twice"});
    } else {
      seen[static_cast<unsigned char>(w[0][0])] = true;
      palette.set(w[0][0], colour, w.size() > 2 ? w[2] : std::string());
    }
  }
  return palette;
}

}  // namespace zv
