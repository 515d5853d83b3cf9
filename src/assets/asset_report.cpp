/*
 * Turns load messages into text, leaving out the line number when it is 0 or less.
 */
#include "assets/asset_report.h"

namespace zv {

std::string AssetMessage::text() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  return s + ": " + reason;
}

std::string AssetLoadReport::text() const {
  std::string s;
  for (const AssetMessage& m : messages) s += m.text() + "\n";
  return s;
}

}  // namespace zv
