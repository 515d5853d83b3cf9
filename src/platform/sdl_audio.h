#pragma once
// Sound through SDL2_mixer: each sound is a chunk played on mixer channels, so a
// sound may overlap itself; music tracks are long looping sounds. Gains are ramped
// here, once per frame, and applied as channel volumes, times the player's music or
// effects volume.
//
// Sounds given as recipes are made when first played, or before that on a worker
// thread. Music with a stream is never made whole: its channel plays a short silent
// loop whose every block the stream overwrites as the mixer asks for it.
//
// Every channel fades in (loops and music; one-shots fade in their own samples)
// and fades out when stopped or paused: the channel is halted or paused only once
// its ramp is silent, at the next update().
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/simulated_audio.h"
#include "platform/playback_ramp.h"

struct Mix_Chunk;

namespace zv {

class SdlAudio : public Audio {
 public:
  static constexpr int kChannels = 48;
  static constexpr SoundId kMaxSounds = 1 << 16;
  static constexpr int kRampMs = 5;

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when there is no sound device; the caller then plays through SimulatedAudio.
  bool open();
  bool is_open() const { return open_; }

  // Before open() succeeds every call below does nothing (is_playing is false).
  void load(SoundId id, const SoundSamples& samples) override;
  void load_recipe(SoundId id, const SoundRecipe& recipe) override;
  void prepare_in_background() override;
  void play(SoundId id, bool loop) override;
  bool is_playing(SoundId id) const override;
  void stop(SoundId id) override;
  void stop_all() override;
  void pause(SoundId id) override;
  void pause_all() override;
  void resume_all() override;
  void set_gain(SoundId id, double gain, int ms) override;
  double gain(SoundId id) const override;
  void update(double elapsed_ms) override;
  void set_volumes(double music, double effects) override;
  void mark_music(SoundId id) override;

 private:
  struct Sound {
    // The mixer reads these bytes in place (Mix_QuickLoad_RAW does not copy), so
    // they live exactly as long as the chunk.
    std::unique_ptr<uint8_t[]> bytes;
    Mix_Chunk* chunk = nullptr;
    GainRamp gain;
    SoundRecipe recipe;                    // still to be made when it has a maker
    std::unique_ptr<SoundStream> stream;   // music played as it is made
    std::once_flag made;
    bool music = false;
  };
  // What a channel's effects need on the audio thread.
  struct Channel {
    PlaybackRamp ramp;
    SoundStream* stream = nullptr;
  };
  // Game-side state of a channel on its way out.
  enum class Ending : uint8_t { none, halt, pause };
  static void stream_block(int channel, void* bytes, int len, void* channel_data);
  static void ramp_block(int channel, void* bytes, int len, void* channel_data);
  // Sets up the channel's fade and effects; false when the mixer refused them.
  bool begin_channel(int ch, SoundStream* stream, bool fade_in);
  // Fades the channel out and halts or pauses it once silent; at once if it is silent now.
  void end_channel(int ch, Ending how);
  void halt_channel(int ch);
  // Halts every channel of the sound now, waiting out a fade that is under way.
  void halt_settled(const Sound& s);
  // Fades every sounding channel out and waits for the fades; closing the device cuts no sound off.
  void fade_out_all();
  bool can_wait_for_fades() const;
  // Makes a recipe's sound if nobody has yet; any thread.
  void make(Sound& s);
  void make_chunk(Sound& s, const SoundSamples& samples);
  bool can_stream() const;
  void play_stream(SoundId id, Sound& s);
  void stop_worker();
  Sound& fresh_sound(SoundId id);
  Sound* find(SoundId id);
  const Sound* find(SoundId id) const;
  void free_chunk(Sound& s);
  int channel_volume(const Sound& s) const;
  void apply_volume(SoundId id);
  int free_channel() const;
  void close();

  bool open_ = false;
  int channels_ = 0;  // as many as the mixer gave us
  int device_rate_ = 0;
  uint16_t device_format_ = 0;
  int device_channels_ = 0;
  std::vector<std::unique_ptr<Sound>> sounds_;  // by id, grown only by load()
  std::unique_ptr<uint8_t[]> silence_;          // the loop a streamed track's channel plays
  Mix_Chunk* silent_chunk_ = nullptr;
  std::thread worker_;
  std::atomic<bool> stopping_{false};
  std::array<SoundId, kChannels> owner_;  // sound last started on each channel, -1 none
  double music_volume_ = 1, effects_volume_ = 1;
  std::array<Channel, kChannels> channel_;
  std::array<Ending, kChannels> ending_{};
  bool ramps_ = false;
};

}  // namespace zv
