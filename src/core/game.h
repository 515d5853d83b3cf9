#pragma once
// What every game object can reach: the game state and its save file, the world,
// sound, device facts, platform services and deployment settings. One per process.
#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/fonts.h"
#include "core/lang_file.h"
#include "core/save_file.h"
#include "core/sound_gate.h"
#include "engine/instance.h"

namespace zv {

class World;
class Audio;
class SoundBank;
struct DeviceFacts;
struct PlatformServices;
struct Settings;

struct GameOptions {
  bool dev = false;       // developer keys
  bool autoplay = false;  // a built-in pilot steers the plane
};

struct Game {
  GameState gs;
  std::unique_ptr<SaveFile> save;
  World* world = nullptr;
  Audio* audio = nullptr;
  const SoundBank* sounds = nullptr;
  DeviceFacts* device = nullptr;
  PlatformServices* services = nullptr;
  const Settings* settings = nullptr;
  std::string assets_dir;
  std::string data_dir;
  GameOptions options;
  SoundGate sound{*this};
  FontId font = ft_en;  // the game's font, set by the language choice
  LangFile lang;         // the game's texts, from the file named by gs.txt
  // Told of every object released by name (tests watch the run director with it).
  std::function<void(const std::string& type, double x, double y)> on_spawn;
  // Asks for the screen to be saved as a PNG file at `path` (the app fills it in; the
  // picture is the frame being made). False when it cannot be done; unset: nothing is saved.
  std::function<bool(const std::string& path)> save_screenshot;
  // Told each time the game's texts are opened (the first routing, a language switch), so
  // pictures that carry words can follow the language; unset: nothing happens.
  std::function<void()> on_texts_opened;
  // Screenshots are written off the frame loop: a reader of one waits for this first.
  std::function<void()> finish_screenshots;
  // The player's music and effects volumes in percent. The app applies them to the mixer
  // when told they moved, and keeps them once `done` (the finger let go).
  double music_volume = 100, effects_volume = 100;
  std::function<void(bool done)> on_volumes_changed;
  // Set when the player confirms quitting; the app ends the session after the frame.
  bool quit_requested = false;
  // Set as the first launch's tutorial hands over: the home screen then shows the controls.
  bool controls_due = false;

  // A text of the game's language; empty when missing.
  std::string text(const std::string& section, const std::string& key) const { return lang.text(section, key); }
  std::string device_language() const;
  int device_display_width() const;
  int device_display_height() const;
  std::string device_region() const;

  std::string lang_path(const std::string& file) const { return assets_dir + "/lang/" + file; }
  std::string data_path(const std::string& file) const { return data_dir + "/" + file; }
};

// The game the instance's world belongs to.
Game& game_of(const Instance& inst);
Game& game_of_world(const World& w);

// Base of every game object type: short ways to the shared parts of the game.
struct GameObject : Instance {
  ZV_OBJECT(GameObject, Instance)
  Game& game() const { return game_of(*this); }
  GameState& gs() const { return game_of(*this).gs; }
  SaveFile& save() const { return *game_of(*this).save; }
  SoundGate& sound() const { return game_of(*this).sound; }
  FontId font() const { return game_of(*this).font; }
  std::string text(const std::string& key) const { return game_of(*this).text(type().name, key); }
  // Widgets that survive a screen restart read their texts again here.
  virtual void reload_texts() {}
  // A field set by name when the object is released by name (core/spawn.h).
  virtual void set_field(const std::string& name, double value) {}
  // Writes saved fields of the game state at once.
  void save_fields(std::initializer_list<const double*> fields) const { save().write(gs(), fields); }
};

}  // namespace zv
