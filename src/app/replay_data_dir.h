#pragma once
// A replay runs in a folder of its own, holding the save and the other data files the
// session started with, so playing it back never touches the player's progress. The
// folder goes with this object.
#include <string>
#include <vector>

#include "app/replay_file.h"

namespace zv {

class ReplayDataDir {
 public:
  ReplayDataDir() = default;
  ReplayDataDir(const ReplayDataDir&) = delete;
  ReplayDataDir& operator=(const ReplayDataDir&) = delete;
  ~ReplayDataDir();

  // False with the reason when no folder could be made or a file not written.
  bool create(const Replay& r, std::string& error);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A text file's lines as the session found them at launch; none when there is none.
std::vector<std::string> save_lines_of(const std::string& save_path);
// Those of replayed_data_files() that the folder holds.
std::vector<ReplayDataFile> data_files_of(const std::string& data_dir);

}  // namespace zv
