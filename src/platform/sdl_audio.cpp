#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zv {

namespace {

void wait_for_nonzero_tick() {
  // The mixer stores the pause tick as the channel's paused flag, so a pause at
  // tick 0 would read as "not paused".
  while (SDL_GetTicks() == 0) SDL_Delay(1);
}

int volume_of(double gain) { return static_cast<int>(std::lround(clamp_gain(gain) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may have been opened at another rate or channel count than asked.
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_rate_ = freq;
  device_format_ = format;
  device_channels_ = channels;
  channels_ = Mix_AllocateChannels(kChannels);
  if (channels_ > kChannels) channels_ = kChannels;
  owner_.fill(-1);
  ending_.fill(Ending::none);
  // The ramps scale 16-bit stereo samples; on another device format channels start and stop as they are.
  ramps_ = device_format_ == AUDIO_S16SYS && device_channels_ == 2;
  for (Channel& c : channel_) c.ramp.set_length(device_rate_ * kRampMs / 1000);
  open_ = true;
  if (can_stream()) {
    constexpr size_t kSilentBytes = 2048 * 4;
    silence_.reset(new uint8_t[kSilentBytes]());
    silent_chunk_ = Mix_QuickLoad_RAW(silence_.get(), kSilentBytes);
  }
  return true;
}

// Streams give 44.1 kHz stereo int16; on any other device music is made whole and converted.
bool SdlAudio::can_stream() const {
  return device_rate_ == 44100 && device_format_ == AUDIO_S16SYS && device_channels_ == 2;
}

void SdlAudio::close() {
  stop_worker();
  if (open_) {
    fade_out_all();
    Mix_HaltChannel(-1);
    for (auto& s : sounds_)
      if (s) free_chunk(*s);
    sounds_.clear();
    if (silent_chunk_) Mix_FreeChunk(silent_chunk_);
    silent_chunk_ = nullptr;
    silence_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }
}

SdlAudio::Sound* SdlAudio::find(SoundId id) {
  if (id < 0 || static_cast<size_t>(id) >= sounds_.size()) return nullptr;
  return sounds_[static_cast<size_t>(id)].get();
}

const SdlAudio::Sound* SdlAudio::find(SoundId id) const {
  if (id < 0 || static_cast<size_t>(id) >= sounds_.size()) return nullptr;
  return sounds_[static_cast<size_t>(id)].get();
}

void SdlAudio::free_chunk(Sound& s) {
  if (s.chunk) Mix_FreeChunk(s.chunk);  // a quick-loaded chunk leaves the bytes alone
  s.chunk = nullptr;
  s.bytes.reset();
}

void SdlAudio::make_chunk(Sound& s, const SoundSamples& samples) {
  size_t frames = samples.stereo.size() / 2;
  if (frames == 0 || samples.rate <= 0) return;
  size_t src_len = frames * 2 * sizeof(int16_t);
  if (src_len > 0x7fffffffu / 8) return;  // longer than any sound of ours; SDL sizes are int

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, samples.rate, device_format_,
                        static_cast<Uint8>(device_channels_), device_rate_) < 0)
    return;
  size_t capacity = cvt.needed ? src_len * static_cast<size_t>(cvt.len_mult) : src_len;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[capacity]);
  std::memcpy(bytes.get(), samples.stereo.data(), src_len);
  size_t len = src_len;
  if (cvt.needed) {
    cvt.buf = bytes.get();
    cvt.len = static_cast<int>(src_len);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0) return;
    len = static_cast<size_t>(cvt.len_cvt);
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.get(), static_cast<Uint32>(len));
  if (!chunk) return;
  s.bytes = std::move(bytes);
  s.chunk = chunk;
}

void SdlAudio::make(Sound& s) {
  std::call_once(s.made, [&] {
    if (s.stream) {
      s.stream->prepare();
    } else if (s.recipe.render) {
      make_chunk(s, s.recipe.render());
    }
  });
}

// Anything loaded while the worker runs would move the table under it.
void SdlAudio::stop_worker() {
  if (!worker_.joinable()) return;
  stopping_ = true;
  worker_.join();
  stopping_ = false;
}

SdlAudio::Sound& SdlAudio::fresh_sound(SoundId id) {
  stop_worker();
  if (static_cast<size_t>(id) >= sounds_.size()) sounds_.resize(static_cast<size_t>(id) + 1);
  auto& slot = sounds_[static_cast<size_t>(id)];
  GainRamp gain;
  if (slot) {
    halt_settled(*slot);  // the mixer must be done with the bytes before they go
    free_chunk(*slot);
    gain = slot->gain;
  }
  slot = std::make_unique<Sound>();
  slot->gain = gain;
  return *slot;
}

void SdlAudio::load(SoundId id, const SoundSamples& samples) {
  // Ids are dense from 0, so a huge one is a mistake and must not allocate a huge table.
  if (!open_ || id < 0 || id >= kMaxSounds) return;
  Sound& s = fresh_sound(id);
  make(s);  // nothing to make: marks it made
  make_chunk(s, samples);
}

void SdlAudio::load_recipe(SoundId id, const SoundRecipe& recipe) {
  if (!open_ || id < 0 || id >= kMaxSounds) return;
  Sound& s = fresh_sound(id);
  if (recipe.stream && silent_chunk_) {
    s.stream = recipe.stream();
  } else {
    s.recipe = recipe;
  }
}

void SdlAudio::prepare_in_background() {
  if (!open_ || worker_.joinable()) return;
#ifdef __EMSCRIPTEN__
  // The page has no threads; each sound is made the first time it plays.
  return;
#endif
  // Effects first: they are wanted within seconds, music only once the splash is over.
  worker_ = std::thread([this] {
    for (bool music : {false, true})
      for (auto& s : sounds_) {
        if (stopping_) return;
        if (s && static_cast<bool>(s->stream) == music) make(*s);
      }
#ifdef __GLIBC__
    // The renders' scratch memory is free now; hand it back rather than keep it resident.
    malloc_trim(0);
#endif
  });
}

void SdlAudio::stream_block(int, void* bytes, int len, void* channel_data) {
  auto* c = static_cast<Channel*>(channel_data);
  if (len <= 0) return;
  auto* out = static_cast<int16_t*>(bytes);
  size_t frames = static_cast<size_t>(len) / 4;
  // A track faded out keeps its place in the song.
  if (c->ramp.silent_ahead()) {
    std::memset(out, 0, frames * 4);
    return;
  }
  c->stream->read(out, frames);
  c->ramp.apply(out, frames);
}

void SdlAudio::ramp_block(int, void* bytes, int len, void* channel_data) {
  if (len > 0) static_cast<Channel*>(channel_data)->ramp.apply(static_cast<int16_t*>(bytes), static_cast<size_t>(len) / 4);
}

bool SdlAudio::begin_channel(int ch, SoundStream* stream, bool fade_in) {
  Channel& c = channel_[static_cast<size_t>(ch)];
  ending_[static_cast<size_t>(ch)] = Ending::none;
  c.stream = stream;
  c.ramp.start(fade_in);
  // The effect goes on before the channel plays, so not even the first block escapes it.
  if (stream) return Mix_RegisterEffect(ch, stream_block, nullptr, &c) != 0;
  return !ramps_ || Mix_RegisterEffect(ch, ramp_block, nullptr, &c) != 0;
}

void SdlAudio::halt_channel(int ch) {
  Mix_HaltChannel(ch);  // takes the mixer's lock: its effects are gone once this returns
  owner_[static_cast<size_t>(ch)] = -1;
  ending_[static_cast<size_t>(ch)] = Ending::none;
  channel_[static_cast<size_t>(ch)].stream = nullptr;
}

void SdlAudio::end_channel(int ch, Ending how) {
  auto& ending = ending_[static_cast<size_t>(ch)];
  if (!ramps_ || Mix_Paused(ch)) {  // nothing to fade, or silent already
    if (how == Ending::halt) {
      halt_channel(ch);
    } else if (!Mix_Paused(ch)) {
      wait_for_nonzero_tick();
      Mix_Pause(ch);
    }
    return;
  }
  channel_[static_cast<size_t>(ch)].ramp.fade_out();
  if (ending != Ending::halt) ending = how;
}

// In a browser the mixer runs on this very thread, between frames: a wait would never end.
bool SdlAudio::can_wait_for_fades() const {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return ramps_;
#endif
}

void SdlAudio::fade_out_all() {
  if (!can_wait_for_fades()) return;
  bool any = false;
  for (int ch = 0; ch < channels_; ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch)) {
      channel_[static_cast<size_t>(ch)].ramp.fade_out();
      any = true;
    }
  // A few mixer blocks at most; bounded in case the device has stalled.
  for (int waited = 0; any && waited < 200; ++waited) {
    any = false;
    for (int ch = 0; ch < channels_; ++ch)
      if (Mix_Playing(ch) && !Mix_Paused(ch) && !channel_[static_cast<size_t>(ch)].ramp.silent()) any = true;
    if (any) SDL_Delay(1);
  }
}

void SdlAudio::halt_settled(const Sound& s) {
  for (int ch = 0; ch < channels_; ++ch) {
    if (!Mix_Playing(ch)) continue;
    Channel& c = channel_[static_cast<size_t>(ch)];
    bool holds = s.stream ? c.stream == s.stream.get() : (s.chunk && Mix_GetChunk(ch) == s.chunk);
    if (!holds) continue;
    if (can_wait_for_fades() && !Mix_Paused(ch)) {
      c.ramp.fade_out();
      // A few mixer blocks at most; bounded in case the device has stalled.
      for (int waited = 0; waited < 200 && !c.ramp.silent(); ++waited) SDL_Delay(1);
    }
    halt_channel(ch);
  }
}

int SdlAudio::free_channel() const {
  // A paused channel still counts as playing, so paused sounds keep their place.
  for (int ch = 0; ch < channels_; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

void SdlAudio::play(SoundId id, bool loop) {
  Sound* s = open_ ? find(id) : nullptr;
  if (!s) return;
  make(*s);
  if (s->stream) {
    play_stream(id, *s);
    return;
  }
  if (!s->chunk) return;
  int ch = free_channel();
  if (ch < 0) return;  // every channel busy: this play is dropped
  // Volume first: the channel must not start loud and be turned down a moment later.
  Mix_Volume(ch, channel_volume(*s));
  // A loop's samples start wherever its wave is; a one-shot fades in on its own.
  if (!begin_channel(ch, nullptr, loop) || Mix_PlayChannel(ch, s->chunk, loop ? -1 : 0) < 0) {
    Mix_UnregisterAllEffects(ch);
    return;
  }
  owner_[static_cast<size_t>(ch)] = id;
}

// A stream has one place in the song, so a track plays once at a time: playing it
// again starts it over. It always loops, as every track does.
void SdlAudio::play_stream(SoundId id, Sound& s) {
  halt_settled(s);  // once halted, the mixer no longer reads the stream
  s.stream->rewind();
  int ch = free_channel();
  if (ch < 0) return;
  Mix_Volume(ch, channel_volume(s));
  if (!begin_channel(ch, s.stream.get(), true) || Mix_PlayChannel(ch, silent_chunk_, -1) < 0) {
    Mix_UnregisterAllEffects(ch);
    return;
  }
  owner_[static_cast<size_t>(ch)] = id;
}

bool SdlAudio::is_playing(SoundId id) const {
  if (!open_ || id < 0) return false;
  for (int ch = 0; ch < channels_; ++ch)
    if (owner_[static_cast<size_t>(ch)] == id && Mix_Playing(ch)) return true;
  return false;
}

void SdlAudio::stop(SoundId id) {
  if (!open_ || id < 0) return;
  for (int ch = 0; ch < channels_; ++ch) {
    if (owner_[static_cast<size_t>(ch)] != id) continue;
    end_channel(ch, Ending::halt);
    owner_[static_cast<size_t>(ch)] = -1;
  }
}

void SdlAudio::stop_all() {
  if (!open_) return;
  for (int ch = 0; ch < channels_; ++ch)
    if (Mix_Playing(ch)) end_channel(ch, Ending::halt);
  owner_.fill(-1);
}

void SdlAudio::pause(SoundId id) {
  if (!open_ || id < 0) return;
  for (int ch = 0; ch < channels_; ++ch)
    if (owner_[static_cast<size_t>(ch)] == id && Mix_Playing(ch)) end_channel(ch, Ending::pause);
}

void SdlAudio::pause_all() {
  if (!open_) return;
  for (int ch = 0; ch < channels_; ++ch)
    if (Mix_Playing(ch)) end_channel(ch, Ending::pause);
}

void SdlAudio::resume_all() {
  if (!open_) return;
  for (int ch = 0; ch < channels_; ++ch) {
    auto& ending = ending_[static_cast<size_t>(ch)];
    if (ending == Ending::halt) continue;
    if (ending == Ending::pause || Mix_Paused(ch)) channel_[static_cast<size_t>(ch)].ramp.fade_in();
    ending = Ending::none;
    if (Mix_Paused(ch)) Mix_Resume(ch);
  }
}

int SdlAudio::channel_volume(const Sound& s) const {
  return volume_of(s.gain.value() * (s.music ? music_volume_ : effects_volume_));
}

void SdlAudio::apply_volume(SoundId id) {
  const Sound* s = find(id);
  if (!s) return;
  int v = channel_volume(*s);
  for (int ch = 0; ch < channels_; ++ch)
    if (owner_[static_cast<size_t>(ch)] == id) Mix_Volume(ch, v);
}

void SdlAudio::set_gain(SoundId id, double gain, int ms) {
  Sound* s = open_ ? find(id) : nullptr;
  if (!s) return;
  s->gain.set(gain, ms);
  if (ms <= 0) apply_volume(id);
}

void SdlAudio::set_volumes(double music, double effects) {
  music_volume_ = clamp_gain(music);
  effects_volume_ = clamp_gain(effects);
  if (!open_) return;
  for (int ch = 0; ch < channels_; ++ch) {
    const Sound* s = find(owner_[static_cast<size_t>(ch)]);
    if (s) Mix_Volume(ch, channel_volume(*s));
  }
}

void SdlAudio::mark_music(SoundId id) {
  if (Sound* s = open_ ? find(id) : nullptr) s->music = true;
}

double SdlAudio::gain(SoundId id) const {
  const Sound* s = find(id);
  return s ? s->gain.value() : 1.0;
}

void SdlAudio::update(double elapsed_ms) {
  if (!open_) return;
  // Channels on their way out go once their fade has reached silence.
  for (int ch = 0; ch < channels_; ++ch) {
    auto& ending = ending_[static_cast<size_t>(ch)];
    if (ending == Ending::none) continue;
    if (!Mix_Playing(ch)) {
      ending = Ending::none;  // it ended on its own meanwhile
    } else if (channel_[static_cast<size_t>(ch)].ramp.silent()) {
      if (ending == Ending::halt) {
        halt_channel(ch);
      } else {
        wait_for_nonzero_tick();
        Mix_Pause(ch);
        ending = Ending::none;
      }
    }
  }
  for (size_t i = 0; i < sounds_.size(); ++i)
    if (sounds_[i] && sounds_[i]->gain.advance(elapsed_ms)) apply_volume(static_cast<SoundId>(i));
}

}  // namespace zv
