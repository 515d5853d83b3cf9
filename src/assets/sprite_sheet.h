#pragma once
// One contact sheet of every sprite for review: each sprite's frames side by side
// under a label with its name and size, on a dark checker so transparency shows.
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/sprite.h"

namespace zv {

struct SheetRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SheetEntry {
  int sprite_id = -1;
  int zoom = 1;  // small pictures are enlarged up to 4x, large ones stay at 1x
  std::string label;
  SheetRect label_box;
  std::vector<SheetRect> frames;
};

struct SheetLayout {
  int width = 0, height = 0;
  std::vector<SheetEntry> entries;  // in bank order
};

SheetLayout layout_sprite_sheet(const SpriteBank& bank);
Image make_sprite_sheet(const SpriteBank& bank);

// The enlargement a sprite of this size gets on the sheet.
int sheet_zoom(int width, int height);

}  // namespace zv
