#pragma once
// The platform services the game reaches: rewarded adverts, a game-services
// provider, sharing, local notifications and the app store. Results arrive as
// events the game takes between frames. Each service has an implementation that
// reports itself unavailable, so every caller's failure path is exercised on a
// desktop; a phone build supplies the real ones.
#include <memory>
#include <string>
#include <vector>

namespace zv {

enum class AdvertEventKind { loaded, shown, reward, hidden };

// loaded: 1 loaded, 0 none available; shown: 1 on screen, 0 failed;
// reward: 1 earned, 0 not; hidden: no value.
struct AdvertEvent {
  AdvertEventKind kind;
  int value = 0;
};

// An advert that the game draws itself, from a service with no screen of its own.
struct AdvertScreen {
  bool on_screen = false;
  double seconds_left = 0;  // until it closes
  int number = 0;           // counts the adverts shown, so each may show something else
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void start(const std::string& publisher_id) = 0;
  virtual void load() = 0;
  virtual void show() = 0;
  virtual bool loaded() const = 0;
  virtual std::vector<AdvertEvent> take_events() = 0;
  // While it is on screen the game draws it and takes no touches.
  virtual AdvertScreen screen() const { return {}; }
};

struct AchievementProgress {
  std::string id;
  double percent = 0;
};

struct LeaderboardRow {
  double value = 0;
  double date_ole = 0;  // local date-time of the post
};

struct Leaderboard {
  std::string id;
  std::vector<LeaderboardRow> rows;  // best first
};

// What the provider reports between frames: the answer to request_achievements()
// (entries in the provider's order), or, from a provider whose leaderboards view is
// drawn by the game itself, the request to show it with the boards to show.
struct GameServicesEvent {
  enum class Kind { achievements, leaderboards_view };
  Kind kind = Kind::achievements;
  std::vector<AchievementProgress> entries;
  std::vector<Leaderboard> boards;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void sign_in() = 0;
  virtual bool signed_in() const = 0;
  virtual bool achievements_available() const = 0;
  // Posting is fire-and-forget.
  virtual void post_achievement(const std::string& id, double percent) = 0;
  virtual void request_achievements() = 0;
  virtual std::vector<GameServicesEvent> take_events() = 0;
  virtual void post_score(const std::string& board_id, double value) = 0;
  virtual void show_leaderboards() = 0;
};

// The social apps an image can be shared to with text and a link.
enum class ShareApp { twitter = 1, weibo = 2 };

class ShareService {
 public:
  virtual ~ShareService() = default;
  // Where the share sheet points from, in pixels.
  virtual void set_anchor(int x, int y, int width, int height) = 0;
  // False when the share could not be started.
  virtual bool share_image(const std::string& path) = 0;
  virtual bool share_to(ShareApp app, const std::string& path, const std::string& text,
                        const std::string& url) = 0;
  // False when no box could be shown.
  virtual bool message_box(const std::string& title, const std::string& text) = 0;
  // Where the last image shared was put, when the service keeps a copy the player can
  // open; empty otherwise.
  virtual std::string saved_to() const { return {}; }
};

struct Notification {
  int id = 0;
  double fire_ole = 0;  // local date-time
  std::string title, text, data;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // False when nothing was scheduled. Id 0 lets the service number it.
  virtual bool schedule(int id, double fire_ole, const std::string& title, const std::string& text,
                        const std::string& data) = 0;
  virtual std::vector<Notification> list() const = 0;  // pending ones
  virtual void cancel(int id) = 0;
  virtual std::vector<Notification> take_delivered() = 0;
};

// A store-rating dialog that the game draws itself (a desktop has no system one).
struct RatingDialogRequest {
  std::string title, message, button, url;
};

class AppStore {
 public:
  virtual ~AppStore() = default;
  // False when the page could not be opened.
  virtual bool open_store(const std::string& url) = 0;
  virtual bool show_rating_dialog(const std::string& title, const std::string& message,
                                  const std::string& button, const std::string& url) = 0;
  // Dialogs the game is asked to draw; a store with a system dialog has none.
  virtual std::vector<RatingDialogRequest> take_dialog_requests() { return {}; }
};

class UnavailableAdverts : public AdvertService {
 public:
  void start(const std::string&) override {}
  // Answers every load with "none available".
  void load() override { events_.push_back({AdvertEventKind::loaded, 0}); }
  void show() override {}
  bool loaded() const override { return false; }
  std::vector<AdvertEvent> take_events() override;

 private:
  std::vector<AdvertEvent> events_;
};

class UnavailableGameServices : public GameServices {
 public:
  void sign_in() override {}
  bool signed_in() const override { return false; }
  bool achievements_available() const override { return false; }
  void post_achievement(const std::string&, double) override {}
  // No answer ever comes, as with a provider out of reach.
  void request_achievements() override {}
  std::vector<GameServicesEvent> take_events() override { return {}; }
  void post_score(const std::string&, double) override {}
  void show_leaderboards() override {}
};

class UnavailableShare : public ShareService {
 public:
  void set_anchor(int, int, int, int) override {}
  bool share_image(const std::string&) override { return false; }
  bool share_to(ShareApp, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  bool message_box(const std::string&, const std::string&) override { return false; }
};

class UnavailableNotifications : public NotificationService {
 public:
  bool schedule(int, double, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  std::vector<Notification> list() const override { return {}; }
  void cancel(int) override {}
  std::vector<Notification> take_delivered() override { return {}; }
};

class UnavailableAppStore : public AppStore {
 public:
  bool open_store(const std::string&) override { return false; }
  bool show_rating_dialog(const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
    return false;
  }
};

struct PlatformServices {
  std::unique_ptr<AdvertService> adverts;
  std::unique_ptr<GameServices> games;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<AppStore> store;

  static PlatformServices unavailable();
};

}  // namespace zv
