/*
 * Reads the sound files one by one, parses each and adds its definitions to the bank, gathering
 * messages as it goes. An unreadable file is skipped, while an unlistable folder ends the load.
 */
#include "assets/sound_loader.h"

#include <unordered_map>

#include "assets/sound_source.h"
#include "assets/text_lines.h"

namespace zv {

SoundLoadReport load_sounds(const std::string& assets_dir, SoundBank& bank) {
  SoundLoadReport report;
  std::string dir = assets_dir + "/sounds";
  std::vector<std::string> files;
  if (!list_text_files(dir, files)) {
    report.messages.push_back({dir, 0, "cannot list the sound folder"});
    return report;
  }
  std::unordered_map<std::string, std::string> origin;
  for (const std::string& path : files) {
    std::string text;
    if (!read_text_file(path, text)) {
      report.messages.push_back({path, 0, "cannot read the file"});
      continue;
    }
    for (const SoundDefinition& def : parse_sound_source(text, path, report.messages)) {
      auto it = origin.find(def.name);
      if (it != origin.end()) {
        report.messages.push_back({path, def.line, def.name + " is also defined in " + it->second +
                                                       "; the later one is kept"});
      } else {
        // A name defined twice counts once.
        ++report.loaded;
      }
      // Updated on duplicates too, so a third definition's message names the second one's file.
      origin[def.name] = path;
      bank.add(def);
    }
  }
  return report;
}

}  // namespace zv
