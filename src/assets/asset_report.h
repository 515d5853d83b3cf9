#pragma once
// What loading the game's text assets found wrong. Loading never stops at a fault:
// the broken item is skipped, told here, and everything else still loads.
#include <string>
#include <vector>

namespace zv {

struct AssetMessage {
  std::string file;  // as given to the parser, usually the path
  int line = 0;      // 1-based; 0 when the fault concerns the whole file
  std::string reason;
  std::string text() const;  // "file:line: reason"
};

struct AssetLoadReport {
  std::vector<AssetMessage> messages;
  int loaded = 0;  // items that made it into the bank
  bool clean() const { return messages.empty(); }
  std::string text() const;  // every message, one a line
};

using SpriteLoadReport = AssetLoadReport;
using SoundLoadReport = AssetLoadReport;

}  // namespace zv
