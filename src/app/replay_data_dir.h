#pragma once
// A replay runs in a folder of its own, holding the save the session started with, so
// playing it back never touches the player's progress. The folder goes with this object.
#include <string>
#include <vector>

namespace zv {

class ReplayDataDir {
 public:
  ReplayDataDir() = default;
  ReplayDataDir(const ReplayDataDir&) = delete;
  ReplayDataDir& operator=(const ReplayDataDir&) = delete;
  ~ReplayDataDir();

  // False with the reason when no folder could be made or the save not written.
  bool create(const std::vector<std::string>& save_lines, std::string& error);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The save file's lines as the session found them at launch; none when there is none.
std::vector<std::string> save_lines_of(const std::string& save_path);

}  // namespace zv
