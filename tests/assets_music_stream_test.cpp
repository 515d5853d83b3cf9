// Music made as it plays gives the very samples of a whole render, seams included.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "assets/music_stream.h"
#include "assets/sound_loader.h"

namespace zv {
namespace {

std::vector<int16_t> stream_frames(SongStream& s, size_t frames, size_t block) {
  std::vector<int16_t> out(frames * 2);
  for (size_t at = 0; at < frames; at += block) s.read(out.data() + 2 * at, std::min(block, frames - at));
  return out;
}

// Two passes and a half of the loop, read in blocks of a few sizes, against the whole
// render repeated: every sample equal, at the seams too.
void expect_same_as_render(const Song& song) {
  SoundSamples whole = render_song(song);
  const size_t loop = whole.stereo.size() / 2;
  ASSERT_GT(loop, 0u);
  for (size_t block : {size_t{1024}, size_t{777}, size_t{5000}}) {
    SCOPED_TRACE(block);
    SongStream s(song);
    ASSERT_EQ(s.loop_frames(), loop);
    std::vector<int16_t> got = stream_frames(s, loop * 5 / 2, block);
    size_t wrong = 0, first = 0;
    for (size_t i = 0; i < got.size(); ++i)
      if (got[i] != whole.stereo[i % whole.stereo.size()] && wrong++ == 0) first = i / 2;
    EXPECT_EQ(wrong, 0u) << "first differing frame " << first << " of a loop of " << loop;
    s.rewind();
    std::vector<int16_t> again = stream_frames(s, 3000, 1024);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.stereo.begin())) << "rewind starts over";
  }
}

MusicVoice voice(Wave wave, double release, double pan, std::vector<Note> notes) {
  MusicVoice v;
  v.instrument.wave = wave;
  v.instrument.env.release = release;
  v.instrument.pan = pan;
  v.instrument.lowpass = wave == Wave::noise ? 0 : 2500;
  v.notes = std::move(notes);
  return v;
}

TEST(AssetsMusicStream, StreamedSongsEqualTheWholeRender) {
  // A pad ringing past the loop's end, repeated tune notes, panned drums and an echo.
  Song rich;
  rich.bpm = 140;
  rich.echo = {0.3, 0.45, 0.35};
  rich.voices = {voice(Wave::triangle, 1.5, -0.4, {{-1, 8}, {57, 16}, {60, 8}}),
                 voice(Wave::square, 0.1, 0.3, {{69, 2}, {72, 2}, {69, 2}, {72, 2}, {76, 4}, {69, 2}, {72, 2}}),
                 voice(Wave::noise, 0.02, 0, {{100, 1}, {-1, 1}, {100, 1}, {-1, 1}, {100, 2}, {100, 2}})};
  {
    SCOPED_TRACE("rich");
    expect_same_as_render(rich);
  }
  // One bar whose echo wraps round the loop more than once.
  Song short_loop;
  short_loop.bpm = 240;
  short_loop.beats_per_bar = 1;
  short_loop.echo = {0.1, 0.8, 0.6};
  short_loop.voices = {voice(Wave::saw, 0.8, 0, {{64, 2}})};
  {
    SCOPED_TRACE("short loop");
    expect_same_as_render(short_loop);
  }
}

// What a backend is handed: a recipe per sound, made by nobody.
struct RecipeCatcher : Audio {
  std::map<SoundId, SoundRecipe> got;
  void load(SoundId, const SoundSamples&) override {}
  void load_recipe(SoundId id, const SoundRecipe& recipe) override { got[id] = recipe; }
  void play(SoundId, bool) override {}
  bool is_playing(SoundId) const override { return false; }
  void stop(SoundId) override {}
  void stop_all() override {}
  void pause(SoundId) override {}
  void pause_all() override {}
  void resume_all() override {}
  void set_gain(SoundId, double, int) override {}
  double gain(SoundId) const override { return 1; }
  void update(double) override {}
};

TEST(AssetsMusicStream, ShippedSoundsComeAsRecipesTrueToTheirRender) {
  SoundBank bank;
  load_sounds(std::string(ZV_SOURCE_DIR) + "/assets", bank);
  RecipeCatcher audio;
  bank.load_into(audio);
  ASSERT_EQ(audio.got.size(), static_cast<size_t>(bank.size()));
  int streams = 0;
  for (auto& [id, recipe] : audio.got) {
    SCOPED_TRACE(bank.name(id));
    EXPECT_EQ(static_cast<bool>(recipe.stream), bank.is_music(id));
    // Lengths are known without making the sound, and are exactly what it will be.
    EXPECT_DOUBLE_EQ(recipe.seconds, bank.samples(id)->seconds());
    if (bank.name(id) != "sd_bgm_end") continue;
    ++streams;
    std::unique_ptr<SoundStream> s = recipe.stream();
    const std::vector<int16_t>& whole = bank.samples(id)->stereo;
    std::vector<int16_t> got(whole.size() + 44100 * 2);
    for (size_t at = 0; at < got.size() / 2; at += 1024) s->read(got.data() + 2 * at, std::min<size_t>(1024, got.size() / 2 - at));
    size_t wrong = 0;
    for (size_t i = 0; i < got.size(); ++i) wrong += got[i] != whole[i % whole.size()];
    EXPECT_EQ(wrong, 0u);
  }
  EXPECT_EQ(streams, 1);
}

}  // namespace
}  // namespace zv
