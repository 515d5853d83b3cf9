#include "platform/house_adverts.h"

#include <algorithm>
#include <utility>

namespace zv {

HouseAdverts::HouseAdverts(HouseAdvertsSetup setup) : setup_(std::move(setup)) {}

double HouseAdverts::now() const { return setup_.now_seconds ? setup_.now_seconds() : 0; }

void HouseAdverts::load() {
  switch (state_) {
    case State::idle:
      state_ = State::loading;
      due_ = now() + setup_.load_delay;
      break;
    case State::loaded:
      // Asked again while one is ready: say so again, as the game may have spent its flag.
      events_.push_back({AdvertEventKind::loaded, 1});
      break;
    case State::loading:
    case State::showing:
      break;
  }
}

void HouseAdverts::show() {
  advance();
  if (state_ != State::loaded) {
    events_.push_back({AdvertEventKind::shown, 0});
    return;
  }
  state_ = State::showing;
  due_ = now() + setup_.duration;
  ++shown_;
  events_.push_back({AdvertEventKind::shown, 1});
}

void HouseAdverts::advance() {
  if (state_ == State::loading && now() >= due_) {
    state_ = State::loaded;
    events_.push_back({AdvertEventKind::loaded, 1});
  } else if (state_ == State::showing && now() >= due_) {
    // Watched to the end: the reward, then the close; the next one starts loading, so a
    // screen that stays open can offer another.
    state_ = State::loading;
    due_ = now() + setup_.load_delay;
    events_.push_back({AdvertEventKind::reward, 1});
    events_.push_back({AdvertEventKind::hidden, 0});
  }
}

std::vector<AdvertEvent> HouseAdverts::take_events() {
  advance();
  std::vector<AdvertEvent> out;
  out.swap(events_);
  return out;
}

AdvertScreen HouseAdverts::screen() const {
  AdvertScreen s;
  s.number = shown_;
  if (state_ == State::showing) {
    s.on_screen = true;
    s.seconds_left = std::max(0.0, due_ - now());
  }
  return s;
}

}  // namespace zv
