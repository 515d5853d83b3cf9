/*
 * Queues images under a mutex for one worker thread, which saves them in order and records the
 * paths that failed. The destructor lets the worker empty the queue before joining it.
 */
#include "platform/png_writer.h"

#include "platform/png_file.h"

namespace zv {

PngWriter::~PngWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PngWriter::write(std::string path, Image image) {
#ifdef __EMSCRIPTEN__
  // The page has no threads: the file is written now.
  if (!save_png(path, image)) failures_.push_back(path);
  return;
#endif
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.emplace_back(std::move(path), std::move(image));
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void PngWriter::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A job leaves the queue before it is saved, so an empty queue alone does not mean the last file
  // is done.
  done_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::vector<std::string> PngWriter::take_failures() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failures_, {});
}

void PngWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to write
    auto job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    // Saving runs unlocked, so write() can queue more images meanwhile.
    lock.unlock();
    bool ok = save_png(job.first, job.second);
    job.second = Image();
    lock.lock();
    writing_ = false;
    if (!ok) failures_.push_back(job.first);
    done_.notify_all();
  }
}

}  // namespace zv
