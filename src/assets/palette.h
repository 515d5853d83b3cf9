#pragma once
// The game's one shared palette: each colour has a single character used in sprite
// grids and a name used in the docs. '.' is always transparent.
#include <array>
#include <string>
#include <vector>

#include "assets/asset_report.h"
#include "engine/sprite.h"

namespace zv {

struct PaletteEntry {
  char key = '.';
  Rgba colour;
  std::string name;
};

class Palette {
 public:
  Palette();
  // Adds the colour for `key`, or replaces it. Returns false for a key that can never
  // be a colour: '.', '#', space and anything outside printable ASCII.
  bool set(char key, Rgba colour, const std::string& name = {});
  const Rgba* find(char key) const;
  // For code that draws with the palette: a missing key gives loud magenta, so a
  // broken palette shows in the picture instead of failing.
  Rgba operator[](char key) const;
  const std::vector<PaletteEntry>& entries() const { return entries_; }

  static bool usable_key(char key);

 private:
  std::array<int, 128> index_{};  // entry + 1 by key, 0 when unset
  std::vector<PaletteEntry> entries_;
};

// "#rrggbb" or "#rrggbbaa".
bool parse_colour(const std::string& text, Rgba& out);

// Lines "KEY #rrggbb NAME"; '#' at the start of a line begins a comment. A bad line is
// reported and skipped.
Palette parse_palette(const std::string& text, const std::string& file, std::vector<AssetMessage>& messages);

}  // namespace zv
