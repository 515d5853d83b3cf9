#pragma once
// Rewarded adverts of our own for a machine without an advert network: the game's own
// advert (drawn by the game) loads after a short delay, stays on screen for a few
// seconds and then closes, always paying its reward; the next one then loads. Time comes from the caller's
// clock, so a headless run moves it frame by frame.
#include <functional>

#include "platform/services.h"

namespace zv {

struct HouseAdvertsSetup {
  std::function<double()> now_seconds;
  double load_delay = 2;  // seconds from load() to "loaded"
  double duration = 5;    // seconds on screen
};

class HouseAdverts : public AdvertService {
 public:
  explicit HouseAdverts(HouseAdvertsSetup setup);

  void start(const std::string&) override {}
  void load() override;
  // Without a loaded advert this reports "shown: failed" and nothing else.
  void show() override;
  bool loaded() const override { return state_ == State::loaded; }
  std::vector<AdvertEvent> take_events() override;
  AdvertScreen screen() const override;

 private:
  enum class State { idle, loading, loaded, showing };
  double now() const;
  void advance();

  HouseAdvertsSetup setup_;
  State state_ = State::idle;
  double due_ = 0;  // when loading or showing ends
  int shown_ = 0;
  std::vector<AdvertEvent> events_;
};

}  // namespace zv
