/*
 * Keeps reminders in memory and mirrors the pending ones to an INI file. The constructor reads the
 * file and sorts its entries by time into delivered_ and pending_; schedule and cancel then change
 * pending_ and write the file again through save. Delivered reminders wait in memory until
 * take_delivered hands them over.
 */
#include "platform/file_notifications.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ini_file.h"

namespace zv {

namespace {

constexpr const char* kSectionPrefix = "reminder";

// The file keeps one line per value: a line break would split it.
std::string one_line(std::string s) {
  // Each break becomes one space, so the length stays the same.
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

bool read_entry(const IniFile& ini, const std::string& section, Notification& n) {
  // The 8 is the length of kSectionPrefix, and the two must change together.
  if (section.compare(0, 8, kSectionPrefix) != 0) return false;
  double id = ini.read_real(section, "id", 0);
  double fire = ini.read_real(section, "fire", NAN);
  // Missing values fail here too, as the defaults are 0 for the id and NaN for the time. The upper
  // limit keeps the id within an int.
  if (!std::isfinite(fire) || !(id >= 1 && id <= 1e9) || std::floor(id) != id) return false;
  n.id = static_cast<int>(id);
  n.fire_ole = fire;
  n.title = ini.read_string(section, "title", "");
  n.text = ini.read_string(section, "text", "");
  n.data = ini.read_string(section, "data", "");
  return true;
}

}  // namespace

FileNotifications::FileNotifications(std::string path, double now_ole) : path_(std::move(path)) {
  IniFile ini;
  if (!ini.load_file(path_)) return;
  for (const std::string& section : ini.sections()) {
    Notification n;
    if (!read_entry(ini, section, n)) continue;
    bool known = std::any_of(pending_.begin(), pending_.end(), [&](const Notification& p) { return p.id == n.id; }) ||
                 std::any_of(delivered_.begin(), delivered_.end(), [&](const Notification& p) { return p.id == n.id; });
    // When two sections carry the same id, the first one read is kept.
    if (known) continue;
    (n.fire_ole <= now_ole ? delivered_ : pending_).push_back(n);
  }
  // Rewriting the file takes the due reminders out, so the next start does not deliver them again.
  if (!delivered_.empty()) save();
}

bool FileNotifications::schedule(int id, double fire_ole, const std::string& title, const std::string& text,
                                 const std::string& data) {
  if (!std::isfinite(fire_ole)) return false;
  int top = 0;
  for (const Notification& p : pending_) top = std::max(top, p.id);
  bool taken = std::any_of(pending_.begin(), pending_.end(), [id](const Notification& p) { return p.id == id; });
  Notification n;
  // An id that is not positive or is already pending is replaced by one above the highest: with 3
  // and 7 pending, asking for 3 gives 8.
  n.id = id > 0 && !taken ? id : top + 1;
  n.fire_ole = fire_ole;
  n.title = one_line(title);
  n.text = one_line(text);
  n.data = one_line(data);
  // Added before saving because save writes what pending_ holds.
  pending_.push_back(n);
  if (save()) return true;
  pending_.pop_back();  // it would not outlive the process
  return false;
}

void FileNotifications::cancel(int id) {
  auto it = std::remove_if(pending_.begin(), pending_.end(), [id](const Notification& p) { return p.id == id; });
  // An unknown id returns here and the file is not written.
  if (it == pending_.end()) return;
  pending_.erase(it, pending_.end());
  save();
}

std::vector<Notification> FileNotifications::take_delivered() {
  std::vector<Notification> out;
  // The swap empties delivered_, so a second call returns nothing.
  out.swap(delivered_);
  return out;
}

bool FileNotifications::save() const {
  // Starts from an empty file image rather than the old contents, which is how cancelled and
  // delivered sections disappear. A value that cannot be written ends the save before the file is
  // touched.
  IniFile ini;
  for (const Notification& n : pending_) {
    std::string section = kSectionPrefix + std::to_string(n.id);
    if (!ini.write_real(section, "id", n.id) || !ini.write_real(section, "fire", n.fire_ole) ||
        !ini.write_string(section, "title", n.title) || !ini.write_string(section, "text", n.text) ||
        !ini.write_string(section, "data", n.data))
      return false;
  }
  return ini.save_file(path_);
}

}  // namespace zv
