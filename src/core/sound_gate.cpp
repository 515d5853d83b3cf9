/*
 * Turns asset names into ids and hands them to the audio device; a call does nothing when the name
 * or device it needs is absent. Starting a sound and loops_pause depend on the sound switch, while
 * stopping, gain and queries do not, so bt_sound can clear the switch first and still stop
 * everything.
 */
#include "core/sound_gate.h"

#include "assets/sound_bank.h"
#include "core/game.h"
#include "engine/audio.h"

namespace zv {

const char* const kLoopingEffects[4] = {"sd_boss3_saw_loop", "sd_enemy_loop_laser", "sd_blt_loop_laser",
                                        "sd_enemy_out_bat"};
const char* const kMusicTracks[5] = {"sd_bgm_begin", "sd_bgm_fight", "sd_bgm_boss", "sd_bgm_shop", "sd_bgm_end"};

// -1 stands for no sound bank, and callers skip any negative id.
int SoundGate::id(const std::string& name) const { return g_.sounds ? g_.sounds->id_of(name) : -1; }

void SoundGate::play(const std::string& name) {
  int s = id(name);
  if (g_.gs.sound == 1 && s >= 0 && g_.audio) g_.audio->play(s, false);
}

void SoundGate::play_once(const std::string& name, bool loop) {
  int s = id(name);
  if (g_.gs.sound == 1 && s >= 0 && g_.audio && !g_.audio->is_playing(s)) g_.audio->play(s, loop);
}

void SoundGate::loops_pause(int how) {
  if (g_.gs.sound != 1 || !g_.audio) return;
  for (const char* name : kLoopingEffects) {
    int s = id(name);
    if (s < 0) continue;
    if (how == 0) g_.audio->pause(s);
    else g_.audio->stop(s);
  }
}

bool SoundGate::playing(const std::string& name) const {
  int s = id(name);
  return s >= 0 && g_.audio && g_.audio->is_playing(s);
}

void SoundGate::stop(const std::string& name) {
  int s = id(name);
  if (s >= 0 && g_.audio) g_.audio->stop(s);
}

void SoundGate::set_gain(const std::string& name, double gain, int ms) {
  int s = id(name);
  if (s >= 0 && g_.audio) g_.audio->set_gain(s, gain, ms);
}

void SoundGate::start_music(const std::string& name, double gain) {
  int s = id(name);
  if (s < 0 || !g_.audio || g_.gs.sound != 1) return;
  // Gain comes before play so that a track started at 0 is not heard at an earlier level; trg_bgm
  // then raises it to 1, over 1500 ms for the fight track.
  g_.audio->set_gain(s, gain, 0);
  g_.audio->play(s, true);
}

void SoundGate::stop_all() {
  if (g_.audio) g_.audio->stop_all();
}
void SoundGate::pause_all() {
  if (g_.audio) g_.audio->pause_all();
}
void SoundGate::resume_all() {
  if (g_.audio) g_.audio->resume_all();
}

}  // namespace zv
