#pragma once
// A whole game without a screen: world, game state, save file in a fresh folder,
// silent audio, unavailable services, a virtual clock and a recording Draw.
#include <memory>
#include <string>

#include "app/object_table.h"
#include "app/room_table.h"
#include "assets/sprite_loader.h"
#include "assets/sound_bank.h"
#include "core/sound_gate.h"
#include "core/sound_names.h"
#include "core/game.h"
#include "engine/recording_draw.h"
#include "engine/simulated_audio.h"
#include "engine/world.h"
#include "platform/device_facts.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shipped_sprites.h"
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
  zv::SoundBank sounds;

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
    // Every track and role as a short silent sound, so tests can see what plays.
    auto add = [&](const char* name, double seconds) {
      zv::SoundSamples smp;
      smp.stereo.assign(static_cast<size_t>(seconds * smp.rate) * 2, 0);
      sounds.add(name, smp);
    };
    for (const char* t : zv::kMusicTracks) add(t, 30);
    for (const char* l : zv::kLoopingEffects) add(l, 1);
    for (const char* r : {zv::snd::press, zv::snd::release, zv::snd::refuse, zv::snd::alert, zv::snd::coin_counter})
      add(r, 0.2);
    sounds.load_into(audio);
    game.sounds = &sounds;
  }

  int plays(const char* name) const { return audio.play_count(sounds.id_of(name)); }
  bool playing(const char* name) const { return audio.is_playing(sounds.id_of(name)); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      draw.begin_frame(world->visible_view(), zv::kBlack);
      world->run_frame({}, draw);
      audio.update(1000.0 / 30);
      device.clock.advance_seconds(1.0 / 30);
    }
  }
  // One frame with these touches.
  void frame(zv::InputTracker& in) {
    draw.begin_frame(world->visible_view(), zv::kBlack);
    world->run_frame(in.next_frame(), draw);
    audio.update(1000.0 / 30);
    device.clock.advance_seconds(1.0 / 30);
  }
  // A touch down in one frame and up in the next, at the same place.
  void tap(zv::InputTracker& in, double x, double y) {
    in.touch(zv::TouchAction::down, 0, x, y);
    frame(in);
    in.touch(zv::TouchAction::up, 0, x, y);
    frame(in);
  }
  std::string save_path() const { return dir.path() + "/plane.ini"; }
};
