/*
 * Fills the sprite bank from the text files and then from the generators, gathering every fault as
 * a message instead of stopping. The palette is read first because both the grid parser and the
 * generators take their colours from it. Both sources pass through one local function, add, which
 * counts names and spots duplicates across files and generators alike.
 */
#include "assets/sprite_loader.h"

#include <filesystem>
#include <unordered_map>
#include <utility>

#include "assets/sprite_generators.h"
#include "assets/sprite_source.h"
#include "assets/text_lines.h"

namespace zv {

namespace {
const char kPaletteFile[] = "palette.txt";
}

// An unreadable file yields a default Palette and a message, so the caller always has an object to
// go on with.
Palette load_palette(const std::string& assets_dir, std::vector<AssetMessage>& messages) {
  std::string path = assets_dir + "/sprites/" + kPaletteFile;
  std::string text;
  if (!read_text_file(path, text)) {
    messages.push_back({path, 0, "cannot read the palette"});
    return Palette();
  }
  return parse_palette(text, path, messages);
}

SpriteLoadReport load_sprites(const std::string& assets_dir, SpriteBank& bank) {
  SpriteLoadReport report;
  Palette palette = load_palette(assets_dir, report.messages);

  // Where each name came from, so a second definition is reported, not silently kept.
  std::unordered_map<std::string, std::string> origin;
  // Counts distinct names, so a redefinition leaves report.loaded unchanged. The origin is
  // overwritten each time: a third definition is reported against the second.
  auto add = [&](Sprite sprite, const std::string& from) {
    auto it = origin.find(sprite.name());
    if (it != origin.end()) {
      report.messages.push_back({from, 0, "sprite " + sprite.name() + " is also defined in " + it->second +
                                              "; the later one is kept"});
    } else {
      ++report.loaded;
    }
    // Must come before the move below, which takes the sprite and its name away.
    origin[sprite.name()] = from;
    bank.add(std::move(sprite));
  };

  std::string dir = assets_dir + "/sprites";
  std::vector<std::string> files;
  if (!list_text_files(dir, files)) report.messages.push_back({dir, 0, "cannot list the sprite folder"});
  for (const std::string& path : files) {
    // The palette shares the folder and the .txt ending, and would otherwise be parsed as sprites.
    if (std::filesystem::path(path).filename() == kPaletteFile) continue;
    std::string text;
    if (!read_text_file(path, text)) {
      report.messages.push_back({path, 0, "cannot read the file"});
      continue;
    }
    for (Sprite& s : parse_sprite_source(text, path, palette, report.messages)) add(std::move(s), path);
  }

  for (const SpriteGenerator& gen : sprite_generators()) {
    std::string from = std::string("generator ") + gen.name;
    // A new context per generator keeps its list of missing parts apart from the others'.
    GeneratorContext ctx(palette, bank);
    Sprite s = gen.make(ctx);
    for (const std::string& part : ctx.missing()) {
      report.messages.push_back({from, 0, "part " + part + " is missing; drawn without it"});
    }
    // A rejected picture never reaches add, so an earlier sprite of that name stays in the bank.
    if (s.name() != gen.name || s.frame_count() == 0 || s.width() <= 0 || s.height() <= 0) {
      report.messages.push_back({from, 0, "made no usable picture"});
      continue;
    }
    add(std::move(s), from);
  }
  return report;
}

}  // namespace zv
