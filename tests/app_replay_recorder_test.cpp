// The recorder keeps a long session's recording out of memory, and what it writes is the
// same replay whether or not lines went to the spill file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/replay_file.h"
#include "app/replay_session.h"
#include "temp_dir.h"

using namespace zv;

namespace {

Replay recorded_header() {
  Replay h;
  h.game_version = "test";
  h.seed = 7;
  h.now = "2026-12-26 08:00:00";
  h.save_lines = {"gold=12"};
  return h;
}

// A finger that moves every frame, as steering does: one event a frame.
void record(ReplayRecorder& r, long frames) {
  for (long f = 0; f < frames; ++f) {
    InputFrame in;
    in.touches[0].held = true;
    in.touches[0].x = 300 + (f % 97) * 1.25;
    in.touches[0].y = 800 - (f % 31) * 0.5;
    if (f % 400 == 0) in.keys[static_cast<size_t>(Key::pause)].pressed = true;
    r.input(f, in);
    r.frame_done(f, 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(f + 1));
  }
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

TEST(ReplayRecorder, ALongRecordingGoesToTheSpillFileAndReadsBackTheSame) {
  TempDir dir;
  const std::string spill = dir.path() + "/last_run.part";
  // A digest frame as the last (final digest on the end line) and one between digests.
  for (long frames : {30000L, 30013L}) {
    SCOPED_TRACE(frames);
    ReplayRecorder kept(recorded_header());
    std::string text;
    {
      ReplayRecorder spilled(recorded_header(), spill);
      record(kept, frames);
      record(spilled, frames);
      EXPECT_TRUE(exists(spill));
      EXPECT_LE(spilled.buffered_bytes(), ReplayRecorder::kBufferBytes + 1024) << "memory stays bounded";
      text = spilled.finished(frames, 42);
      EXPECT_EQ(text, kept.finished(frames, 42));
    }
    EXPECT_FALSE(exists(spill)) << "the spill file goes with its recorder";

    Replay r;
    std::string error;
    ASSERT_TRUE(parse_replay(text, r, error)) << error;
    EXPECT_EQ(r.frames, frames);
    EXPECT_EQ(r.digests.back().frame, frames - 1);
    EXPECT_EQ(r.digests.back().digest, 42u);
    EXPECT_EQ(replay_text(r), text);
  }
}

TEST(ReplayRecorder, AnUnwritableSpillFileKeepsTheRecordingInMemory) {
  ReplayRecorder kept(recorded_header());
  ReplayRecorder unwritable(recorded_header(), "/nonexistent-folder/last_run.part");
  record(kept, 9000);
  record(unwritable, 9000);
  EXPECT_EQ(unwritable.finished(9000, 1), kept.finished(9000, 1));
}

TEST(ReplayRecorder, FinishingMidSessionLetsTheRecordingGoOn) {
  TempDir dir;
  ReplayRecorder r(recorded_header(), dir.path() + "/last_run.part");
  record(r, 6000);
  const std::string first = r.finished(6000, 5);
  for (long f = 6000; f < 12000; ++f) {
    InputFrame in;
    in.touches[1].held = true;
    in.touches[1].x = static_cast<double>(f % 50);
    r.input(f, in);
    r.frame_done(f, static_cast<uint64_t>(f));
  }
  Replay a, b;
  std::string error;
  ASSERT_TRUE(parse_replay(first, a, error)) << error;
  ASSERT_TRUE(parse_replay(r.finished(12000, 6), b, error)) << error;
  EXPECT_EQ(a.frames, 6000);
  EXPECT_EQ(b.frames, 12000);
  EXPECT_GT(b.events.size(), a.events.size());
}
