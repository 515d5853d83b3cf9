/*
 * Keeps achievement progress and score tables in memory and mirrors them to two INI files in the
 * data folder. The constructor reads both files; after that memory is what counts, and a post that
 * changes something rewrites its whole file. Requests do not answer directly: they queue an event,
 * which the caller collects with take_events. With an empty data folder everything still works in
 * memory, but nothing is read or saved.
 */
#include "platform/local_game_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {

std::string numbered(const char* prefix, size_t n) { return prefix + std::to_string(n); }

// Reads `name` into `ini`; a file that exists but cannot be read, or only in part,
// is kept aside (never over an earlier one) so the next write does not bury what
// was in it. What could be read is carried on.
void load_or_set_aside(const std::string& path, IniFile& ini) {
  if (path.empty() || !path_exists(path)) return;
  if (ini.load_file(path) && !ini.last_load().partial()) return;
  if (keep_damaged_copy(path).empty() && !path_exists(path + ".damaged"))
    std::rename(path.c_str(), (path + ".damaged").c_str());  // not a regular file: moved out of the way
  if (!ini.last_load().usable()) ini.clear();
}

}  // namespace

LocalGameServices::LocalGameServices(LocalGameServicesSetup setup) : setup_(std::move(setup)) {
  // Without a clock posts are dated 0; calling an empty std::function in post_score would throw.
  if (!setup_.now_ole) setup_.now_ole = [] { return 0.0; };
  load();
}

void LocalGameServices::load() {
  const std::string& dir = setup_.data_dir;
  if (dir.empty()) return;
  IniFile a;
  load_or_set_aside(join_path(dir, kAchievementsFile), a);
  for (const std::string& sec : a.sections()) {
    std::string id = a.read_string(sec, "id", "");
    double p = a.read_real(sec, "percent", 0);
    if (id.empty()) continue;
    progress_.push_back({id, std::clamp(p, 0.0, 100.0)});
  }
  IniFile l;
  load_or_set_aside(join_path(dir, kLeaderboardsFile), l);
  for (const std::string& sec : l.sections()) {
    std::string id = l.read_string(sec, "id", "");
    // Of two sections with the same id the first is kept and the later one is ignored whole.
    if (id.empty() || board(id)) continue;
    Leaderboard b{id, {}};
    // Rows are read up to the first missing number: with value0, value1 and value3 in the file,
    // value3 is not reached.
    for (size_t i = 0; l.has(sec, numbered("value", i)); ++i) {
      // NAN as the default makes a missing number fail the finite test below, which drops that row
      // without ending the scan.
      double v = l.read_real(sec, numbered("value", i), NAN);
      double d = l.read_real(sec, numbered("date", i), 0);
      if (std::isfinite(v)) b.rows.push_back({v, d});
    }
    boards_.push_back(std::move(b));
  }
  // A hand-edited file may list rows in any order or too many of them.
  for (Leaderboard& b : boards_) {
    const bool low = lowest_first(b.id);
    // post_score finds its place by scanning sorted rows, so the order must hold from here on. The
    // stable sort keeps equal values in file order, the same rule post_score follows for ties.
    std::stable_sort(b.rows.begin(), b.rows.end(), [low](const LeaderboardRow& x, const LeaderboardRow& y) {
      return low ? x.value < y.value : x.value > y.value;
    });
    // Cut only after sorting, so the rows lost are the lowest ranked.
    if (b.rows.size() > static_cast<size_t>(kRowsKept)) b.rows.resize(kRowsKept);
  }
}

bool LocalGameServices::save_achievements() const {
  if (setup_.data_dir.empty()) return false;
  IniFile a;
  for (size_t i = 0; i < progress_.size(); ++i) {
    a.write_string(numbered("achievement", i), "id", progress_[i].id);
    a.write_real(numbered("achievement", i), "percent", progress_[i].percent);
  }
  return a.save_file(join_path(setup_.data_dir, kAchievementsFile));
}

bool LocalGameServices::save_leaderboards() const {
  if (setup_.data_dir.empty()) return false;
  // Built from an empty IniFile, so nothing else the old file held is carried over. Numbering
  // restarts at 0 without gaps, as load() needs.
  IniFile l;
  for (size_t i = 0; i < boards_.size(); ++i) {
    const std::string sec = numbered("board", i);
    l.write_string(sec, "id", boards_[i].id);
    for (size_t r = 0; r < boards_[i].rows.size(); ++r) {
      l.write_real(sec, numbered("value", r), boards_[i].rows[r].value);
      l.write_real(sec, numbered("date", r), boards_[i].rows[r].date_ole);
    }
  }
  return l.save_file(join_path(setup_.data_dir, kLeaderboardsFile));
}

bool LocalGameServices::lowest_first(const std::string& id) const {
  return std::find(setup_.lowest_first.begin(), setup_.lowest_first.end(), id) != setup_.lowest_first.end();
}

// The pointer leads into boards_, so adding a board may invalidate it. Null when the id has no
// board yet.
Leaderboard* LocalGameServices::board(const std::string& id) {
  for (Leaderboard& b : boards_)
    if (b.id == id) return &b;
  return nullptr;
}

void LocalGameServices::post_achievement(const std::string& id, double percent) {
  // NaN has to be turned away here, since clamp would let it through.
  if (id.empty() || !std::isfinite(percent)) return;
  percent = std::clamp(percent, 0.0, 100.0);
  for (Progress& p : progress_) {
    if (p.id != id) continue;
    // With 40 stored, posting 40 or 25 ends here without a disk write; posting 55 is stored and
    // saved.
    if (percent <= p.percent) return;
    p.percent = percent;
    save_achievements();
    return;
  }
  progress_.push_back({id, percent});
  save_achievements();
}

double LocalGameServices::achievement(const std::string& id) const {
  for (const Progress& p : progress_)
    if (p.id == id) return p.percent;
  return 0;
}

void LocalGameServices::request_achievements() {
  GameServicesEvent e;
  e.kind = GameServicesEvent::Kind::achievements;
  // Goes by the configured list: an id never posted is reported as 0, and a posted id outside the
  // list is saved but not reported.
  for (const std::string& id : setup_.achievements) e.entries.push_back({id, achievement(id)});
  events_.push_back(std::move(e));
}

std::vector<GameServicesEvent> LocalGameServices::take_events() {
  std::vector<GameServicesEvent> out;
  out.swap(events_);
  return out;
}

void LocalGameServices::post_score(const std::string& board_id, double value) {
  if (board_id.empty() || !std::isfinite(value)) return;
  Leaderboard* b = board(board_id);
  if (!b) {
    boards_.push_back({board_id, {}});
    b = &boards_.back();
  }
  const bool low = lowest_first(board_id);
  LeaderboardRow row{value, setup_.now_ole()};
  // After the equal ones already there: an earlier post keeps its place.
  auto at = std::find_if(b->rows.begin(), b->rows.end(),
                         [&](const LeaderboardRow& r) { return low ? value < r.value : value > r.value; });
  // On a full table a value no better than the last row lands at index 10 and is dropped without
  // saving.
  if (at - b->rows.begin() >= kRowsKept) return;
  b->rows.insert(at, row);
  if (b->rows.size() > static_cast<size_t>(kRowsKept)) b->rows.resize(kRowsKept);
  save_leaderboards();
}

std::vector<Leaderboard> LocalGameServices::leaderboards() const {
  std::vector<Leaderboard> out;
  for (const std::string& id : setup_.boards) {
    auto it = std::find_if(boards_.begin(), boards_.end(), [&](const Leaderboard& b) { return b.id == id; });
    // A board without scores still appears, with no rows.
    out.push_back(it != boards_.end() ? *it : Leaderboard{id, {}});
  }
  return out;
}

void LocalGameServices::show_leaderboards() {
  GameServicesEvent e;
  e.kind = GameServicesEvent::Kind::leaderboards_view;
  e.boards = leaderboards();
  events_.push_back(std::move(e));
}

}  // namespace zv
