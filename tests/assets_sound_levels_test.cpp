// The balance of every sound as the executable writes it: each effect near the loudness
// of its role, the music tracks level with each other, and no sound that starts or stops
// on a step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/sound_bank.h"
#include "assets/sound_loader.h"
#include "temp_dir.h"

namespace zv {
namespace {

// Loudness in dB of full scale. Effects: the loudest 400 ms (the whole sound when it is
// shorter), which is how loud a short sound seems. Music: the whole track.
const std::map<std::string, double> kEffectTarget = {{"rapid", -20}, {"effect", -16}, {"big", -13}, {"alert", -14}};
constexpr double kMusicTarget = -20;
constexpr double kEffectTolerance = 3, kMusicTolerance = 1;

std::vector<double> read_wav_mono(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<double> mono;
  if (bytes.size() < 44) return mono;
  for (size_t at = 44; at + 4 <= bytes.size(); at += 4) {
    auto sample = [&](size_t i) {
      return static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    };
    mono.push_back((sample(at) + sample(at + 2)) / 65536.0);
  }
  return mono;
}

double db(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

double whole_loudness(const std::vector<double>& x) {
  double sum = 0;
  for (double v : x) sum += v * v;
  return db(sum / static_cast<double>(x.size()));
}

double loudest_window(const std::vector<double>& x) {
  const size_t win = std::min(x.size(), static_cast<size_t>(0.4 * 44100));
  double sum = 0, best = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sum += x[i] * x[i];
    if (i >= win) sum -= x[i - win] * x[i - win];
    best = std::max(best, sum);
  }
  return db(best / static_cast<double>(win));
}

double largest_in(const std::vector<double>& x, size_t from, size_t to) {
  double m = 0;
  for (size_t i = from; i < to && i < x.size(); ++i) m = std::max(m, std::fabs(x[i]));
  return m;
}

TEST(SoundLevels, EveryWrittenSoundSitsAtItsRolesLoudnessAndFadesAtBothEnds) {
  TempDir dir;
  const std::string cmd = "'" + std::string(ZV_TEST_BINARY) + "' --write-sounds '" + dir.path() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SoundBank bank;
  load_sounds(std::string(ZV_SOURCE_DIR) + "/assets", bank);
  ASSERT_GT(bank.size(), 0);
  for (SoundId id = 0; id < bank.size(); ++id) {
    const std::string& name = bank.name(id);
    SCOPED_TRACE(name);
    const std::vector<double> x = read_wav_mono(dir.path() + "/" + name + ".wav");
    ASSERT_GT(x.size(), 100u);
    const SoundDefinition* def = bank.definition(id);
    ASSERT_NE(def, nullptr);
    if (def->music) {
      EXPECT_NEAR(whole_loudness(x), kMusicTarget, kMusicTolerance);
      continue;
    }
    auto target = kEffectTarget.find(def->effect.role);
    ASSERT_NE(target, kEffectTarget.end()) << def->effect.role;
    EXPECT_NEAR(loudest_window(x), target->second, kEffectTolerance) << def->effect.role;
    if (def->effect.loop > 0) continue;  // a loop's ends join each other
    // A click is a step from silence: the first and last millisecond only begin to rise.
    const double peak = largest_in(x, 0, x.size());
    EXPECT_LE(largest_in(x, 0, 44), 0.3 * peak) << "start";
    EXPECT_LE(largest_in(x, x.size() - 44, x.size()), 0.3 * peak) << "end";
    EXPECT_LE(std::fabs(x.front()), 0.002);
    EXPECT_LE(std::fabs(x.back()), 0.002);
  }
}

}  // namespace
}  // namespace zv
