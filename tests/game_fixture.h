#pragma once
// A whole game without a screen: world, game state, save file in a fresh folder,
// silent audio, unavailable services, a virtual clock and a recording Draw.
#include <memory>
#include <string>

#include "app/object_table.h"
#include "app/room_table.h"
#include "core/game.h"
#include "engine/recording_draw.h"
#include "engine/simulated_audio.h"
#include "engine/world.h"
#include "platform/device_facts.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "temp_dir.h"

struct GameFixture {
  TempDir dir;
  std::unique_ptr<zv::World> world;
  zv::Game game;
  zv::DeviceFacts device;
  zv::PlatformServices services = zv::PlatformServices::unavailable();
  zv::Settings settings = zv::Settings::defaults();
  zv::SimulatedAudio audio;
  zv::RecordingDraw draw;

  explicit GameFixture(const std::string& lang = "en", const std::string& region = "",
                       const std::string& now = "2026-12-23 12:00:00", int display_w = 720, int display_h = 1280) {
    zv::install_object_types();
    world = std::make_unique<zv::World>(11);
    device.language = lang;
    device.region = region;
    device.display_width = display_w;
    device.display_height = display_h;
    double ole = 0;
    zv::parse_date_time(now, ole);
    device.clock = zv::DeviceClock::virtual_at(ole);
    game.save = std::make_unique<zv::SaveFile>(dir.path() + "/plane.ini");
    game.world = world.get();
    game.audio = &audio;
    game.device = &device;
    game.services = &services;
    game.settings = &settings;
    game.assets_dir = std::string(ZV_SOURCE_DIR) + "/assets";
    game.data_dir = dir.path();
    world->set_context(&game);
    world->set_rooms(zv::room_table());
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->run_frame({}, draw);
      device.clock.advance_seconds(1.0 / 30);
    }
  }
  std::string save_path() const { return dir.path() + "/plane.ini"; }
};
