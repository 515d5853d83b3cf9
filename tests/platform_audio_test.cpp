/*
 * Checks sound playback at three depths: a simulated mixer fed milliseconds by hand, the SDL mixer
 * on a dummy or disk device, and the ramp that fades blocks of samples. The simulated tests need
 * no real time, since update() alone moves their positions and gains. With SDL, streams and fades
 * run on the audio thread, so tests that depend on them let real time pass before looking at the
 * result, and tests that need a device skip when it does not open. Samples are interleaved stereo,
 * so n frames are 2 * n values.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "engine/simulated_audio.h"
#include "heard_audio.h"
#include "platform/playback_ramp.h"
#include "platform/sdl_audio.h"

namespace {

using namespace zv;

// The fraction matters: with a whole 33 ms, 30 frames would reach only 990 ms and a one-second
// sound would still be playing.
constexpr double kFrameMs = 1000.0 / 30.0;

// The frame count is truncated before it is doubled, so the buffer holds whole left/right pairs:
// 0.5 s at 44100 gives 22050 frames and 44100 values.
SoundSamples silence(double seconds, int rate = 44100) {
  SoundSamples s;
  s.rate = rate;
  s.stereo.assign(static_cast<size_t>(seconds * rate) * 2, 0);
  return s;
}

void frames(Audio& a, int n) {
  for (int i = 0; i < n; ++i) a.update(kFrameMs);
}

TEST(SimulatedAudio, OneShotEndsWhenItsLengthHasPlayed) {
  SimulatedAudio a;
  a.load(0, silence(1.0));
  a.play(0, false);
  // 29 frames are about 966.7 ms, one frame short of the whole second.
  frames(a, 29);
  EXPECT_TRUE(a.is_playing(0));
  EXPECT_NEAR(a.position(0), 29 / 30.0, 1e-9);
  frames(a, 1);  // 30 frames of 1/30 s add up to a hair under 1 s
  EXPECT_FALSE(a.is_playing(0));
  EXPECT_EQ(a.play_count(0), 1);
}

TEST(SimulatedAudio, OverlappingPlaysEndOneByOne) {
  SimulatedAudio a;
  a.load(3, silence(0.5));
  a.play(3, false);
  a.update(300);
  a.play(3, false);
  EXPECT_EQ(a.instance_count(3), 2);
  a.update(200);  // the first reaches 0.5 s
  EXPECT_EQ(a.instance_count(3), 1);
  EXPECT_TRUE(a.is_playing(3));
  // The second play started 300 ms after the first, so it stands at 200 ms here and needs exactly
  // these 300 ms to end.
  a.update(300);
  EXPECT_FALSE(a.is_playing(3));
  EXPECT_EQ(a.play_count(3), 2);
}

TEST(SimulatedAudio, LoopWrapsAndPlaysUntilStopped) {
  SimulatedAudio a;
  a.load(1, silence(1.0));
  a.play(1, true);
  // 2500 ms over a one-second loop is two whole passes and a half, which leaves the position at
  // 0.5 s.
  a.update(2500);
  EXPECT_TRUE(a.is_playing(1));
  EXPECT_TRUE(a.is_looping(1));
  EXPECT_NEAR(a.position(1), 0.5, 1e-9);
  a.stop(1);
  EXPECT_FALSE(a.is_playing(1));
}

TEST(SimulatedAudio, PauseHoldsOneSoundAndResumeAllMovesIt) {
  SimulatedAudio a;
  a.load(0, silence(2.0));
  a.load(1, silence(2.0));
  a.play(0, true);
  a.play(1, false);
  // Only sound 0 is held. Sound 1 moving 500 ms in the same update shows that the hold belongs to
  // a sound and not to the clock.
  a.pause(0);
  a.update(500);
  EXPECT_TRUE(a.is_playing(0)) << "a paused sound still counts as playing";
  EXPECT_TRUE(a.is_paused(0));
  EXPECT_DOUBLE_EQ(a.position(0), 0);
  EXPECT_NEAR(a.position(1), 0.5, 1e-9);

  a.resume_all();
  a.update(500);
  EXPECT_FALSE(a.is_paused(0));
  EXPECT_NEAR(a.position(0), 0.5, 1e-9);
}

TEST(SimulatedAudio, PauseAllHoldsEverythingAndNewPlaysStillRun) {
  SimulatedAudio a;
  a.load(0, silence(1.0));
  a.load(1, silence(1.0));
  a.play(0, false);
  a.pause_all();
  // Started after pause_all(), so the hold must cover what was playing at that moment and not
  // later plays. The 2000 ms below are twice the length: sound 1 ends while sound 0 has not moved.
  a.play(1, false);
  a.update(2000);
  EXPECT_TRUE(a.is_playing(0));
  EXPECT_FALSE(a.is_playing(1));
  a.resume_all();
  a.update(1000);
  EXPECT_FALSE(a.is_playing(0));
}

TEST(SimulatedAudio, StopAllEndsEverySound) {
  SimulatedAudio a;
  for (int id = 0; id < 3; ++id) {
    a.load(id, silence(1.0));
    // Sound 1 loops and the other two are one-shots, so stop_all() is tried on both kinds.
    a.play(id, id == 1);
  }
  a.stop_all();
  for (int id = 0; id < 3; ++id) EXPECT_FALSE(a.is_playing(id));
}

TEST(SimulatedAudio, RampReachesItsTargetOnTimeAndNotBefore) {
  SimulatedAudio a;
  a.load(0, silence(60));
  EXPECT_DOUBLE_EQ(a.gain(0), 1.0);
  a.play(0, true);
  // Each frame takes 1/15 off the gain, so after 14 frames about 0.067 is left and the fifteenth
  // lands on zero.
  a.set_gain(0, 0.0, 500);  // 15 frames
  double last = 1.0;
  for (int i = 0; i < 14; ++i) {
    a.update(kFrameMs);
    EXPECT_GT(a.gain(0), 0.0) << "frame " << i + 1;
    EXPECT_LT(a.gain(0), last);
    last = a.gain(0);
  }
  a.update(kFrameMs);
  // Compared exactly: the ramp has to finish on its target rather than a rounding error beside it,
  // and the extra frame below must not carry it past.
  EXPECT_EQ(a.gain(0), 0.0);
  a.update(kFrameMs);
  EXPECT_EQ(a.gain(0), 0.0);
}

TEST(SimulatedAudio, RampIsLinearAndARetargetStartsFromWhereItIs) {
  SimulatedAudio a;
  // Sound 2 is neither loaded nor played here, so a gain and its ramp belong to the id and run
  // without a playback.
  a.set_gain(2, 0.0, 1000);
  a.update(250);
  EXPECT_NEAR(a.gain(2), 0.75, 1e-12);
  a.update(250);
  EXPECT_NEAR(a.gain(2), 0.5, 1e-12);
  // The new ramp covers 0.5 to 1.0 in 500 ms, so halfway is 0.75. Starting over from 0 would give
  // 0.5 there, and from full 1.0.
  a.set_gain(2, 1.0, 500);
  a.update(250);
  EXPECT_NEAR(a.gain(2), 0.75, 1e-12);
  a.set_gain(2, 0.3, 0);
  EXPECT_DOUBLE_EQ(a.gain(2), 0.3);
  a.update(1000);
  EXPECT_DOUBLE_EQ(a.gain(2), 0.3) << "an immediate set ends the ramp";
}

TEST(SimulatedAudio, GainIsKeptAcrossPlaysAndHeldInRange) {
  SimulatedAudio a;
  a.load(0, silence(0.1));
  a.set_gain(0, 0.3, 0);
  a.play(0, false);
  // 200 ms outlast the 0.1 s sound, so the next play is a fresh start, and that start must not put
  // the gain back to 1.
  a.update(200);
  a.play(0, false);
  EXPECT_DOUBLE_EQ(a.gain(0), 0.3);
  a.set_gain(0, 4.0, 0);
  EXPECT_DOUBLE_EQ(a.gain(0), 1.0);
  a.set_gain(0, -1.0, 0);
  EXPECT_DOUBLE_EQ(a.gain(0), 0.0);
}

TEST(SimulatedAudio, SoundsNeverLoadedAreStillCounted) {
  SimulatedAudio a;
  // No samples were loaded, so the sound has no length: the first update ends a one-shot, yet the
  // play is still counted.
  a.play(7, false);
  EXPECT_EQ(a.play_count(7), 1);
  EXPECT_TRUE(a.is_playing(7)) << "plays for the frame it was started in";
  a.update(kFrameMs);
  EXPECT_FALSE(a.is_playing(7));
  a.play(8, true);
  a.update(1000);
  EXPECT_TRUE(a.is_playing(8)) << "an empty loop must not divide by zero";
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object, as a string literal
  // does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    // Copied before setenv() runs, since the storage getenv() points into may change once the
    // variable is set.
    if (had_) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Tells a variable that was unset from one set to an empty string, so the destructor removes the
  // first and restores the second.
  bool had_ = false;
  std::string old_;
};

TEST(SdlAudio, WithoutADeviceOpenFailsAndEveryCallIsHarmless) {
  // Declared before the SdlAudio and so destroyed after it: the old driver setting comes back only
  // when the audio object is gone.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  SdlAudio a;
  EXPECT_FALSE(a.open());
  EXPECT_FALSE(a.is_open());
  a.load(0, silence(1.0));
  a.play(0, true);
  EXPECT_FALSE(a.is_playing(0));
  a.set_gain(0, 0.5, 100);
  a.update(kFrameMs);
  a.pause(0);
  a.pause_all();
  a.resume_all();
  a.stop(0);
  a.stop_all();
  // Still the default: had the ramp to 0.5 been taken up, one frame of its 100 ms would have
  // brought the gain to about 0.83.
  EXPECT_DOUBLE_EQ(a.gain(0), 1.0);
}

TEST(SdlAudio, PlaysStopsAndPausesOnTheDummyDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio a;
  if (!a.open()) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  // Long enough that the mixer cannot finish them during the test.
  a.load(0, silence(30.0));
  a.load(1, silence(30.0, 22050));  // converted to the device's rate on load
  a.load(2, SoundSamples{});        // empty: never plays
  a.play(0, false);
  a.play(0, false);
  a.play(1, true);
  a.play(2, false);
  EXPECT_TRUE(a.is_playing(0));
  EXPECT_TRUE(a.is_playing(1));
  EXPECT_FALSE(a.is_playing(2));

  a.pause_all();
  EXPECT_TRUE(a.is_playing(0)) << "paused channels still count as playing";
  a.resume_all();

  // Sound 0 was played twice, so one stop() has to end both overlapping plays and leave sound 1
  // alone.
  a.stop(0);
  EXPECT_FALSE(a.is_playing(0));
  EXPECT_TRUE(a.is_playing(1));

  a.set_gain(1, 0.0, 100);
  a.update(50);
  EXPECT_NEAR(a.gain(1), 0.5, 1e-12);
  a.update(50);
  EXPECT_EQ(a.gain(1), 0.0);

  a.stop_all();
  EXPECT_FALSE(a.is_playing(1));
}

struct SilentLoop : SoundStream {
  void prepare() override {}
  // The buffer holds frames pairs, so without the factor 2 the second half of each block would be
  // left unwritten.
  void read(int16_t* out, size_t frames) override { std::fill(out, out + 2 * frames, int16_t{0}); }
  void rewind() override {}
};

TEST(SdlAudio, MoreOverlapsThanChannelsAreDroppedNotFatal) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio a;
  if (!a.open()) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  a.load(0, silence(30.0));
  a.load(1, silence(30.0));
  // The first kChannels plays take every channel. The five after them, and then sound 1, find none
  // free and are dropped instead of taking over a channel in use.
  for (int i = 0; i < SdlAudio::kChannels + 5; ++i) a.play(0, false);
  a.play(1, false);
  EXPECT_TRUE(a.is_playing(0));
  EXPECT_FALSE(a.is_playing(1));
  a.stop(0);
  // A stopped channel stays taken until the audio thread has played its fade. That needs real
  // time, which the milliseconds given to update() do not supply.
  SDL_Delay(60);  // their fades
  a.update(60);
  a.play(1, false);
  EXPECT_TRUE(a.is_playing(1)) << "stopped channels are free again once faded out";
}

TEST(SdlAudio, MusicAndEffectChannelsFollowTheirVolumeOverEveryRamp) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio a;
  if (!a.open()) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  SoundSamples long_silence;
  long_silence.stereo.assign(44100 * 30 * 2, 0);
  a.load(0, long_silence);
  SoundRecipe song;
  song.seconds = 60;
  // Empty samples would not play, so this track can only be heard through its stream.
  song.render = [] { return SoundSamples{}; };
  song.stream = [] { return std::make_unique<SilentLoop>(); };
  a.load_recipe(1, song);
  a.mark_music(1);
  a.load(2, long_silence);  // music made whole, as on a device the stream cannot feed
  a.mark_music(2);

  // Set before anything plays, as at start: channels open at the volume, not loud.
  a.set_volumes(0.5, 0.25);
  a.play(1, true);  // channel 0
  a.play(0, false);  // channel 1
  a.play(2, true);   // channel 2
  // A volume of -1 only reads the channel. Full is 128, so music at 0.5 gives 64 and the effect at
  // 0.25 gives 32. Channel 2 follows the music volume because its sound is marked as music, though
  // it does not stream.
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  EXPECT_EQ(Mix_Volume(1, -1), 32);
  EXPECT_EQ(Mix_Volume(2, -1), 64);

  // While playing, as a slider is dragged.
  a.set_volumes(1, 0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Volume(1, -1), 0);

  // A ramp the game runs scales under the volume and never undoes it.
  a.set_volumes(0.5, 1);
  a.set_gain(1, 0.5, 100);
  a.update(100);
  // Volume and gain multiply: 128 * 0.5 * 0.5 is 32.
  EXPECT_EQ(Mix_Volume(0, -1), 32);
  a.set_gain(1, 1, 100);
  a.update(100);
  EXPECT_EQ(Mix_Volume(0, -1), 64) << "a ramp back up stops at the player's volume";
  a.set_gain(0, 0.5, 0);
  // The effects volume is 1 here, so only the gain of 0.5 counts: 128 * 0.5 is 64.
  EXPECT_EQ(Mix_Volume(1, -1), 64);

  // Out-of-range volumes are held in range.
  a.set_volumes(-3, 7);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  // 7 is held to 1, and the gain of 0.5 set above still applies, which gives 64 again.
  EXPECT_EQ(Mix_Volume(1, -1), 64);
}

}  // namespace

namespace {
// Counts what the mixer reads, from the audio thread.
struct CountingStream : zv::SoundStream {
  // The counters live in the test because the stream itself is handed to the player. They are
  // atomic since the audio thread adds to them while the test reads.
  std::atomic<long>* read_frames;
  std::atomic<int>* rewinds;
  void prepare() override {}
  void read(int16_t* out, size_t frames) override {
    std::fill(out, out + 2 * frames, int16_t{0});
    *read_frames += static_cast<long>(frames);
  }
  void rewind() override { ++*rewinds; }
};
}  // namespace

TEST(SdlAudio, RecipesAreMadeWhenNeededAndStreamsAreReadAsTheyPlay) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio a;
  if (!a.open()) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  std::atomic<int> renders{0}, rewinds{0};
  std::atomic<long> read_frames{0};
  SoundRecipe effect;
  effect.seconds = 30;
  effect.render = [&] {
    ++renders;
    return silence(30.0);
  };
  SoundRecipe music;
  music.seconds = 60;
  music.render = [] { return silence(60.0); };
  music.stream = [&]() -> std::unique_ptr<SoundStream> {
    auto s = std::make_unique<CountingStream>();
    s->read_frames = &read_frames;
    s->rewinds = &rewinds;
    return s;
  };
  a.load_recipe(0, effect);
  a.load_recipe(1, music);
  EXPECT_EQ(renders, 0) << "nothing is made before it is wanted";
  a.play(0, false);
  a.play(0, false);
  EXPECT_EQ(renders, 1) << "made once, on the first play";
  EXPECT_TRUE(a.is_playing(0));

  a.play(1, true);
  EXPECT_TRUE(a.is_playing(1));
  // Polls for about a second at least (200 waits of 5 ms) and leaves as soon as enough is read.
  // The bound turns a stalled device into a failed check instead of a hang.
  for (int i = 0; i < 200 && read_frames < 4096; ++i) SDL_Delay(5);
  EXPECT_GE(read_frames, 4096) << "the mixer reads the stream while the track plays";
  a.play(1, true);
  // Each of the two plays rewinds once, the first one included.
  EXPECT_EQ(rewinds, 2) << "playing a track again starts it over";
  a.stop(1);
  EXPECT_FALSE(a.is_playing(1));
  SDL_Delay(60);  // the block that fades it out
  a.update(60);
  // Taken only after the fade, because the stream is still read while it fades out.
  long after_stop = read_frames;
  SDL_Delay(60);
  EXPECT_EQ(read_frames, after_stop) << "a stopped track is no longer read once faded out";

  // The worker makes what is left, and a later load waits for it instead of racing it.
  a.load_recipe(2, effect);
  a.prepare_in_background();
  a.load_recipe(3, effect);
  a.play(2, false);
  // One render for sound 0 and one for sound 2, whether the worker or play() made the latter.
  // Making it twice, or making sound 3 unasked, would give 3.
  EXPECT_EQ(renders, 2);
}

namespace {

// A fade's steepest step on a level of 10000 is 1.5 * 10000 / length.
constexpr int kRampFrames = 220;
constexpr int kLevel = 10000;
// In whole numbers 15000 / 220 is 68, and 2 more leave room for rounding, so the limit is 70. A
// hard cut would be a step of 10000.
constexpr int kMaxStep = 10000 * 3 / 2 / kRampFrames + 2;

// Runs a constant level through a ramp driven by a script of (command, frames after it)
// and returns the left samples, in odd-sized blocks so fades cross block edges.
std::vector<int> ramped(const std::string& script, std::vector<bool>* silent_after = nullptr) {
  PlaybackRamp r;
  r.set_length(kRampFrames);
  std::vector<int> out;
  std::vector<int16_t> block;
  for (size_t i = 0; i + 1 < script.size(); i += 2) {
    switch (script[i]) {
      case 'S': r.start(true); break;
      case 'F': r.start(false); break;
      case 'U': r.fade_in(); break;
      case 'D': r.fade_out(); break;
    }
    // One digit stands for hundreds of frames, so "S5" starts a playback and runs 500 frames.
    int frames = (script[i + 1] - '0') * 100;
    for (int done = 0; done < frames;) {
      // 100 frames go through as 37, 37 and 26, so a 220-frame fade needs the ramp to carry its
      // place from one apply() to the next.
      size_t n = static_cast<size_t>(std::min(37, frames - done));
      // Filled again for each block because apply() scales the samples in place.
      block.assign(2 * n, kLevel);
      r.apply(block.data(), n);
      for (size_t f = 0; f < n; ++f) out.push_back(block[2 * f]);
      done += static_cast<int>(n);
    }
    if (silent_after) silent_after->push_back(r.silent());
  }
  return out;
}

// Counting from the level heard before the first sample catches a jump at the very start, which
// comparing neighbours alone would miss.
int largest_step(const std::vector<int>& x, int before) {
  int worst = 0, last = before;
  for (int v : x) {
    worst = std::max(worst, std::abs(v - last));
    last = v;
  }
  return worst;
}

}  // namespace

TEST(PlaybackRamp, EveryStartStopPauseAndResumeMovesWithoutAStep) {
  struct Case {
    const char* what;
    const char* script;  // command letter, then hundreds of frames to run
    int before;          // the level heard before the first command
    int end;
    std::vector<bool> silent;
  };
  // A fade takes 220 frames, so the digit 1 leaves it unfinished and 3 or more completes it.
  // "F1D1U4" turns back 100 frames into the fall, where the ramp must not report silence yet.
  const Case cases[] = {
      {"start from silence", "S5", 0, kLevel, {false}},
      {"stop while playing", "F1D4", kLevel, 0, {false, true}},
      {"stop halfway up", "S1D4", 0, 0, {false, true}},
      {"resume halfway down", "F1D1U4", kLevel, kLevel, {false, false, false}},
      {"pause, then resume", "F1D3U3", kLevel, kLevel, {false, true, false}},
      {"stop twice", "F1D3D2", kLevel, 0, {false, true, true}},
  };
  for (const Case& c : cases) {
    std::vector<bool> silent;
    std::vector<int> x = ramped(c.script, &silent);
    EXPECT_LE(largest_step(x, c.before), kMaxStep) << c.what;
    EXPECT_EQ(x.back(), c.end) << c.what;
    EXPECT_EQ(silent, c.silent) << c.what;
  }
}

TEST(PlaybackRamp, AFadeTakesItsLengthAndLeavesTheSamplesAloneOnceUp) {
  std::vector<int> up = ramped("S5");
  EXPECT_LT(up[0], 10) << "the first sample heard is all but silent";
  EXPECT_LT(up[kRampFrames - 2], kLevel);
  for (size_t i = kRampFrames; i < up.size(); ++i) ASSERT_EQ(up[i], kLevel) << "frame " << i;

  std::vector<int> down = ramped("F1D4");
  for (int i = 0; i < 100; ++i) ASSERT_EQ(down[static_cast<size_t>(i)], kLevel);
  // The level runs over frames 0 to 99 and the fall over 100 to 319, so 320 is the first frame
  // that must be zero.
  for (size_t i = 100 + kRampFrames; i < down.size(); ++i) ASSERT_EQ(down[i], 0) << "frame " << i;

  std::vector<int> full = ramped("F3");
  EXPECT_EQ(full.front(), kLevel) << "a one-shot starts on its own samples";
}

TEST(PlaybackRamp, NotSilentUntilTheAudioThreadHasFadedOut) {
  PlaybackRamp r;
  r.set_length(kRampFrames);
  r.start(false);
  r.fade_out();
  EXPECT_FALSE(r.silent()) << "the fade has not run yet";
  EXPECT_FALSE(r.silent_ahead()) << "a full channel still has its fade to play";
  std::vector<int16_t> block(2 * kRampFrames, kLevel);
  r.apply(block.data(), kRampFrames);
  EXPECT_TRUE(r.silent());
  EXPECT_TRUE(r.silent_ahead());
  r.fade_in();
  EXPECT_FALSE(r.silent()) << "a resume clears it at once, before the audio thread runs";

  // A channel reused at full level, started and stopped again before the audio thread
  // looked: the new playback must fade from its own start, silence.
  r.start(false);
  // Run only to let the ramp take up the full-level start; the block still holds faded samples and
  // is not checked.
  r.apply(block.data(), kRampFrames);
  r.start(true);
  r.fade_out();
  // Refilled so that a zero below comes from the ramp and not from samples silenced earlier.
  std::fill(block.begin(), block.end(), kLevel);
  r.apply(block.data(), kRampFrames);
  EXPECT_EQ(*std::max_element(block.begin(), block.end()), 0);
}

namespace {

// With a constant level, a change between neighbouring samples can only come from a start, a stop
// or a volume change.
SoundSamples level(double seconds, int16_t v) {
  SoundSamples s = silence(seconds);
  std::fill(s.stereo.begin(), s.stereo.end(), v);
  return s;
}

struct LevelStream : zv::SoundStream {
  int16_t value = 0;
  void prepare() override {}
  void read(int16_t* out, size_t frames) override { std::fill(out, out + 2 * frames, value); }
  void rewind() override {}
};

size_t count_of(const std::vector<int>& x, int v) { return static_cast<size_t>(std::count(x.begin(), x.end(), v)); }

}  // namespace

// What the device plays: a loop at half gain, paused and resumed, stopped; a track at
// half the player's music volume started, started over and stopped with everything else.
TEST(SdlAudio, WhatIsHeardNeverStartsOrStopsOnAStepAndKeepsTheGainSet) {
  HeardAudio h;
  if (!h.opened()) GTEST_SKIP() << "no disk audio driver in this SDL build";
  SdlAudio& a = h.audio();
  constexpr int16_t kLoop = 9830, kTrack = 6554;  // 0.3 and 0.2 of full scale
  a.load(0, level(1.0, kLoop));
  SoundRecipe track;
  track.seconds = 60;
  track.render = [] { return silence(60); };
  track.stream = [] {
    auto s = std::make_unique<LevelStream>();
    s->value = kTrack;
    return std::unique_ptr<SoundStream>(std::move(s));
  };
  a.load_recipe(1, track);
  a.mark_music(1);
  a.set_volumes(0.5, 1.0);  // the player's music volume at half
  h.run(40);
  a.set_gain(0, 0.5, 0);
  a.play(0, true);
  h.run(80);
  a.pause_all();
  h.run(60);
  EXPECT_TRUE(a.is_playing(0)) << "a paused loop still counts as playing";
  a.resume_all();
  h.run(80);
  a.stop(0);
  EXPECT_FALSE(a.is_playing(0)) << "stopped at once for the game, though it fades for the ear";
  h.run(60);
  a.play(1, true);
  h.run(80);
  a.play(1, true);  // starts over
  h.run(80);
  a.stop_all();
  EXPECT_FALSE(a.is_playing(1));
  h.run(80);

  std::vector<int> x = h.heard_left();
  ASSERT_GT(x.size(), 44100u / 4) << "the disk driver wrote what it played";
  // Recording begins before the first play and runs on after the last stop, so both ends must be
  // silent.
  EXPECT_EQ(x.front(), 0);
  EXPECT_EQ(x.back(), 0);
  // Volume 64 of 128 halves the loop and the track; the ramps scale the samples and leave
  // the game's gain and the player's volume alone.
  const int half_loop = kLoop / 2, half_track = kTrack / 2;
  EXPECT_GT(count_of(x, half_loop), 44100u / 20) << "the loop plays at the gain set";
  EXPECT_GT(count_of(x, half_track), 44100u / 20) << "the track plays at the player's music volume";
  int worst = 0;
  size_t at = 0;
  for (size_t i = 1; i < x.size(); ++i)
    if (std::abs(x[i] - x[i - 1]) > worst) worst = std::abs(x[i] - x[i - 1]), at = i;
  // 14745 / 220 is 67, plus 4 for rounding. Cutting the loop hard would show as a step of 4915,
  // the track as one of 3277.
  EXPECT_LE(worst, kLoop * 3 / 2 / 220 + 4) << "a step at sample " << at;
  // Also catches a restart that piles up: two full copies of the track would add up to 6554, above
  // the loop's 4915.
  EXPECT_LE(*std::max_element(x.begin(), x.end()), std::max<int>(half_loop, half_track));
}

TEST(SdlAudio, ClosingTheDeviceFadesOutWhatStillPlays) {
  HeardAudio h;
  if (!h.opened()) GTEST_SKIP() << "no disk audio driver in this SDL build";
  h.audio().load(0, level(1.0, 9830));
  h.audio().play(0, true);
  h.run(60);
  std::vector<int> x = h.heard_left();  // closes the device with the loop still on
  // No gain or volume was set, so the loop must arrive unscaled, for more than 882 samples or 20
  // ms.
  ASSERT_GT(count_of(x, 9830), 44100u / 50) << "the loop was heard at its level";
  EXPECT_LE(largest_step(x, 0), 9830 * 3 / 2 / 220 + 4);
  EXPECT_EQ(x.back(), 0);
}
