#pragma once
// Writes PNG files on a worker thread, so taking a photo costs the frame only the copy
// of its pixels: encoding a large screen takes longer than several frames. Files are
// written in the order asked, each through save_png (whole or not at all).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/image.h"

namespace zv {

class PngWriter {
 public:
  PngWriter() = default;
  ~PngWriter();  // writes everything still queued
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  void write(std::string path, Image image);
  // Waits until every file asked for so far is written or has failed; for a reader
  // of a photo just taken.
  void finish();
  // The paths whose writing failed since the last call.
  std::vector<std::string> take_failures();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::pair<std::string, Image>> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  std::thread worker_;  // started with the first file
};

}  // namespace zv
