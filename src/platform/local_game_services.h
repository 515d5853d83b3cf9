#pragma once
// A game-services provider of this machine: achievement progress and leaderboards
// kept in two files of the data folder, the player always signed in. Its
// leaderboards view is drawn by the game, so showing it reports the boards as an
// event. A damaged file is set aside (name.damaged) and the provider starts that
// file afresh; the save file is never touched.
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zv {

struct LocalGameServicesSetup {
  std::string data_dir;
  // The achievement entries in the order they are read back.
  std::vector<std::string> achievements;
  // The boards the view shows, in its order; those in `lowest_first` rank the smallest value first.
  std::vector<std::string> boards;
  std::vector<std::string> lowest_first;
  std::function<double()> now_ole;  // date of a post
};

class LocalGameServices : public GameServices {
 public:
  static constexpr int kRowsKept = 10;
  static constexpr const char* kAchievementsFile = "achievements.ini";
  static constexpr const char* kLeaderboardsFile = "leaderboards.ini";

  explicit LocalGameServices(LocalGameServicesSetup setup);

  void sign_in() override {}
  bool signed_in() const override { return true; }
  bool achievements_available() const override { return true; }
  // Progress only ever grows, as with a real provider.
  void post_achievement(const std::string& id, double percent) override;
  void request_achievements() override;
  std::vector<GameServicesEvent> take_events() override;
  void post_score(const std::string& board_id, double value) override;
  void show_leaderboards() override;

  double achievement(const std::string& id) const;  // 0 when never posted
  std::vector<Leaderboard> leaderboards() const;     // every known board, in the view's order

 private:
  struct Progress {
    std::string id;
    double percent;
  };
  void load();
  bool save_achievements() const;
  bool save_leaderboards() const;
  bool lowest_first(const std::string& board) const;
  Leaderboard* board(const std::string& id);

  LocalGameServicesSetup setup_;
  std::vector<Progress> progress_;
  std::vector<Leaderboard> boards_;
  std::vector<GameServicesEvent> events_;
};

}  // namespace zv
