/*
 * Turns note lists into looping 16-bit stereo, a block at a time. render() adds up the notes
 * sounding in a block and runs the echo over the sum, moving a cursor that only goes forward until
 * restart() resets it together with the echo. prepare() must come before any output, so read() and
 * rewind() call it themselves: it renders loop and tail once to find the gain and the folded
 * start. After that read() renders just the loop and lays the stored start over each pass.
 */
#include "assets/music_stream.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zv {

namespace {
constexpr size_t kBlock = 4096;
// Tones kept for reuse beyond those sounding: the notes a tune repeats soon after.
constexpr size_t kKeptTones = 16;

float peak_of(const float* x, size_t n) {
  float p = 0;
  for (size_t i = 0; i < n; ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}
}  // namespace

// Members are initialised in the order they are declared, so song_ has to stay ahead of notes_,
// loop_, total_ and echo_, which are computed from it.
SongStream::SongStream(Song song)
    : song_(std::move(song)),
      notes_(place_notes(song_)),
      loop_(static_cast<size_t>(std::max(1, song_frames(song_)))),
      total_(loop_ + song_tail_frames(song_)),
      echo_(song_.echo, total_) {
  by_start_.resize(notes_.size());
  std::iota(by_start_.begin(), by_start_.end(), size_t{0});
  std::stable_sort(by_start_.begin(), by_start_.end(),
                   [this](size_t a, size_t b) { return notes_[a].start < notes_[b].start; });
}

void SongStream::restart() {
  pos_ = 0;
  next_start_ = 0;
  sounding_.clear();
  echo_.reset();
}

std::shared_ptr<const std::vector<float>> SongStream::tone_of(const PlacedNote& p) {
  ToneKey key{p.timbre, p.pitch, p.hold, p.key_seed};
  auto it = tones_.find(key);
  if (it != tones_.end()) return it->second;
  if (tones_.size() >= kKeptTones) {
    // A use count of one means that just the map holds the tone, so notes still sounding keep
    // theirs and the map may grow past the limit.
    for (auto t = tones_.begin(); t != tones_.end();) t = t->second.use_count() == 1 ? tones_.erase(t) : std::next(t);
  }
  auto tone = std::make_shared<std::vector<float>>();
  render_tone(song_.voices[p.voice].instrument, note_frequency(p.pitch), p.hold, p.seed, *tone);
  tones_.emplace(key, tone);
  return tone;
}

void SongStream::render(float* left, float* right, size_t frames) {
  std::fill(left, left + frames, 0.f);
  std::fill(right, right + frames, 0.f);
  const size_t end = pos_ + frames;
  bool added = false;
  while (next_start_ < by_start_.size() && notes_[by_start_[next_start_]].start < end) {
    size_t n = by_start_[next_start_++];
    sounding_.push_back({n, tone_of(notes_[n])});
    added = true;
  }
  // Each frame sums its notes in the order a whole render adds them.
  if (added) {
    // Float addition depends on order, so summing by start time could change the last bits of a
    // sample.
    std::sort(sounding_.begin(), sounding_.end(), [](const Sounding& a, const Sounding& b) { return a.note < b.note; });
  }
  for (const Sounding& s : sounding_) {
    const PlacedNote& p = notes_[s.note];
    size_t from = std::max(p.start, pos_);
    size_t to = std::min({p.start + s.tone->size(), end, total_});
    // The sizes are unsigned: without this test an empty range would wrap to a huge length.
    if (to <= from) continue;
    mix_tone_part(left + (from - pos_), right + (from - pos_), song_.voices[p.voice].instrument,
                  s.tone->data() + (from - p.start), to - from);
  }
  sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(),
                                 [&](const Sounding& s) { return notes_[s.note].start + s.tone->size() <= end; }),
                  sounding_.end());
  echo_.run(left, right, frames);
  pos_ = end;
}

void SongStream::prepare() {
  std::call_once(prepared_, [this] {
    // Everything past the loop's end wraps onto its start, as often as it wraps.
    const size_t head = std::min(loop_, total_ - loop_);
    std::vector<float> head_l(head), head_r(head);
    float peak = 0;
    left_.resize(kBlock);
    right_.resize(kBlock);
    restart();
    while (pos_ < total_) {
      size_t at = pos_, n = std::min(kBlock, total_ - pos_);
      render(left_.data(), right_.data(), n);
      for (size_t k = 0; k < n; ++k) {
        size_t t = at + k;
        if (t < head) {
          head_l[t] = left_[k];
          head_r[t] = right_[k];
        } else if (t < loop_) {
          peak = std::max(peak, std::max(std::fabs(left_[k]), std::fabs(right_[k])));
        } else if ((t - loop_) % loop_ < head) {
          // With a loop of 100 frames and a total of 250, head is 100 and frame 230 lands on frame
          // 30.
          head_l[(t - loop_) % loop_] += left_[k];
          head_r[(t - loop_) % loop_] += right_[k];
        }
      }
    }
    peak = std::max({peak, peak_of(head_l.data(), head), peak_of(head_r.data(), head)});
    // The peak is taken after folding, since the overlap can be louder than either part. A song
    // peak of 0.5 over a measured 0.8 gives a gain of 0.625.
    gain_ = peak < 1e-9 || song_.peak <= 0 ? 1 : song_.peak / peak;
    head_.resize(head * 2);
    to_int16(head_l.data(), head_r.data(), head, gain_, head_.data());
    tones_.clear();
    restart();
  });
}

void SongStream::rewind() {
  prepare();
  restart();
}

void SongStream::read(int16_t* out, size_t frames) {
  prepare();
  const size_t head = head_.size() / 2;
  while (frames > 0) {
    if (pos_ >= loop_) restart();
    // Stopping at the loop's end keeps the tail out of playback; it is already in head_.
    size_t at = pos_, n = std::min({frames, kBlock, loop_ - pos_});
    render(left_.data(), right_.data(), n);
    to_int16(left_.data(), right_.data(), n, gain_, out);
    // The start is rendered even though it is overwritten here, because the notes and echo it sets
    // going carry on past head.
    if (at < head) {
      size_t m = std::min(n, head - at);
      std::copy(head_.begin() + static_cast<std::ptrdiff_t>(2 * at),
                head_.begin() + static_cast<std::ptrdiff_t>(2 * (at + m)), out);
    }
    out += 2 * n;
    frames -= n;
  }
}

}  // namespace zv
