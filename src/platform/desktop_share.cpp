/*
 * Saves a shared picture as a new file and, for a share to an app, puts the text and link on the
 * clipboard. share_to goes through share_image, which names the copy with photo_stem and writes it
 * with copy_to_new_file. The resulting path stays in saved_to_ until the next share.
 */
#include "platform/desktop_share.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/data_dir.h"
#include "platform/file_read.h"
#include "platform/png_file.h"

namespace zv {

namespace {

constexpr double kOleUnixEpoch = 25569;  // 1970-01-01 as days since 1899-12-30
constexpr int kMaxNames = 1000;

// Proleptic Gregorian date of a day count from 1970-01-01.
void civil_from_days(long long z, int& y, int& m, int& d) {
  // Counts from 0000-03-01 instead of 1970-01-01. With years starting in March the leap day comes
  // last, so month lengths follow one formula; January and February are moved back to the next
  // calendar year at the end.
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool read_all(const std::string& path, std::vector<char>& out) {
  std::string bytes;
  if (read_regular_file(path, kMaxPngBytes, bytes) != FileRead::ok) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

// Creates `path` only if nothing is there yet, so two copies can never overwrite each other.
bool write_new(const std::string& path, const std::vector<char>& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  // write may take fewer bytes than asked, so the loop goes on from where the last call stopped.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // close stands on the left so that it runs even after a failed write or fsync. A file that is
  // not complete is then removed, which frees its name.
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

}  // namespace

std::string photo_stem(double ole) {
  if (!std::isfinite(ole) || ole < 0 || ole > 2958465) ole = kOleUnixEpoch;  // outside years 1899..9999
  // Rounding to whole seconds comes before the split, so a time just under midnight carries into
  // the next day rather than showing 60 seconds. For 45292.5 the days are 45292 and the rest
  // 43200, giving zorvane-20240101-120000.
  long long seconds = std::llround(ole * 86400.0);
  long long days = seconds / 86400, rest = seconds % 86400;
  int y = 0, m = 0, d = 0;
  civil_from_days(days - static_cast<long long>(kOleUnixEpoch), y, m, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "zorvane-%04d%02d%02d-%02d%02d%02d", y, m, d, static_cast<int>(rest / 3600),
                static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60));
  return buf;
}

std::string copy_to_new_file(const std::string& from, const std::string& dir, const std::string& stem) {
  std::vector<char> bytes;
  if (!file_exists(from) || !read_all(from, bytes) || bytes.empty() || !ensure_dir(dir)) return {};
  // The names tried run from stem.png to stem-1000.png; when all are taken the result is empty.
  for (int n = 1; n <= kMaxNames; ++n) {
    std::string path = join_path(dir, stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
    if (path.empty()) return {};
    if (path_exists(path)) continue;
    if (write_new(path, bytes)) return path;
    if (!path_exists(path)) return {};  // not a name clash: the folder refuses the file
  }
  return {};
}

DesktopShare::DesktopShare(DesktopShareSetup setup) : setup_(std::move(setup)) {}

bool DesktopShare::share_image(const std::string& path) {
  // Cleared first, so a failed share never leaves the path of an earlier one.
  saved_to_.clear();
  if (setup_.pictures_dir.empty()) return false;
  double now = setup_.now_ole ? setup_.now_ole() : kOleUnixEpoch;
  saved_to_ = copy_to_new_file(path, setup_.pictures_dir, photo_stem(now));
  return !saved_to_.empty();
}

bool DesktopShare::share_to(ShareApp, const std::string& path, const std::string& text, const std::string& url) {
  if (!share_image(path)) return false;
  std::string note = text;
  // The link is added only if the text does not already contain it, with a space between unless
  // the text is empty.
  if (!url.empty() && note.find(url) == std::string::npos) note += (note.empty() ? "" : " ") + url;
  if (setup_.set_clipboard) setup_.set_clipboard(note);
  return true;
}

bool DesktopShare::message_box(const std::string& title, const std::string& text) {
  return setup_.message_box && setup_.message_box(title, text);
}

}  // namespace zv
