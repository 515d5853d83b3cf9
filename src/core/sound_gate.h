#pragma once
// Every sound of the game goes through here, so the one switch `sound` silences it.
// Sounds are named by their asset name; an unknown name plays nothing.
#include <string>

namespace zv {

struct Game;

// The looping effects that the pause menu pauses and leaving a run stops.
extern const char* const kLoopingEffects[4];
// The music tracks.
extern const char* const kMusicTracks[5];  // begin, fight, boss, shop, end

class SoundGate {
 public:
  explicit SoundGate(Game& g) : g_(g) {}

  // Plays once if sound is on; it may overlap itself.
  void play(const std::string& name);
  // Plays if sound is on and it is not playing already; looping when asked.
  void play_once(const std::string& name, bool loop = false);
  // how 0 pauses the looping effects, anything else stops them (sound on only).
  void loops_pause(int how);

  bool playing(const std::string& name) const;
  void stop(const std::string& name);
  void set_gain(const std::string& name, double gain, int ms);
  void start_music(const std::string& name, double gain);
  void stop_all();
  void pause_all();
  void resume_all();

 private:
  int id(const std::string& name) const;
  Game& g_;
};

}  // namespace zv
