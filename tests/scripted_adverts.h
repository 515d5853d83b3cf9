#pragma once
// An advert service that is always loaded, counts the adverts it was asked to show and
// hands over the events a test queues, as the real service gathers them between frames.
#include <string>
#include <vector>

#include "platform/services.h"

struct ScriptedAdverts : zv::AdvertService {
  int shows = 0;
  std::vector<zv::AdvertEvent> queued;
  void start(const std::string&) override {}
  void load() override {}
  void show() override { ++shows; }
  bool loaded() const override { return true; }
  std::vector<zv::AdvertEvent> take_events() override {
    std::vector<zv::AdvertEvent> out;
    out.swap(queued);
    return out;
  }
};
