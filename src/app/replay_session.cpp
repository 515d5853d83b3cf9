#include "app/replay_session.h"

#include <cstdio>

namespace zv {

namespace {

bool same(const TouchPoint& a, const TouchPoint& b) {
  return a.held == b.held && a.pressed == b.pressed && a.released == b.released && a.x == b.x && a.y == b.y;
}

bool same(const KeyState& a, const KeyState& b) {
  return a.held == b.held && a.pressed == b.pressed && a.released == b.released;
}

std::string hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

void ReplayRecorder::input(long frame, const InputFrame& in) {
  for (int i = 0; i < kMaxTouches; ++i) {
    if (same(in.touch(i), last_.touch(i))) continue;
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::touch;
    e.index = i;
    e.touch = in.touch(i);
    replay_.events.push_back(e);
  }
  for (int k = 0; k < static_cast<int>(Key::count); ++k) {
    const KeyState& s = in.key(static_cast<Key>(k));
    if (same(s, last_.key(static_cast<Key>(k)))) continue;
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::key;
    e.index = k;
    e.touch.held = s.held;
    e.touch.pressed = s.pressed;
    e.touch.released = s.released;
    replay_.events.push_back(e);
  }
  if (in.stick_x != last_.stick_x || in.stick_y != last_.stick_y) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::stick;
    e.stick_x = in.stick_x;
    e.stick_y = in.stick_y;
    replay_.events.push_back(e);
  }
  if (in.focus_lost) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEventKind::focus_lost;
    replay_.events.push_back(e);
  }
  last_ = in;
}

void ReplayRecorder::focus_returned(long frame) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::focus;
  replay_.events.push_back(e);
}

void ReplayRecorder::resized(long frame, int w, int h) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::resize;
  e.index = w;
  e.h = h;
  replay_.events.push_back(e);
}

void ReplayRecorder::clock_set(long frame, double ole) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = ReplayEventKind::clock;
  e.clock = ole;
  replay_.events.push_back(e);
}

void ReplayRecorder::frame_done(long frame, uint64_t digest) {
  if (frame % kDigestEvery == kDigestEvery - 1) replay_.digests.push_back({frame, digest});
}

Replay ReplayRecorder::finished(long frames, uint64_t final_digest) const {
  Replay r = replay_;
  r.frames = frames;
  while (!r.digests.empty() && r.digests.back().frame >= frames) r.digests.pop_back();
  if (frames > 0) {
    if (!r.digests.empty() && r.digests.back().frame == frames - 1) r.digests.pop_back();
    r.digests.push_back({frames - 1, final_digest});
  }
  return r;
}

ReplayPlayer::FrameEvents ReplayPlayer::events_for(long frame) {
  FrameEvents out;
  const auto& ev = replay_.events;
  state_.focus_lost = false;  // a flag of one frame
  for (; next_event_ < ev.size() && ev[next_event_].frame <= frame; ++next_event_) {
    const ReplayEvent& e = ev[next_event_];
    switch (e.kind) {
      case ReplayEventKind::touch: state_.touches[static_cast<size_t>(e.index)] = e.touch; break;
      case ReplayEventKind::key: {
        KeyState& k = state_.keys[static_cast<size_t>(e.index)];
        k.held = e.touch.held;
        k.pressed = e.touch.pressed;
        k.released = e.touch.released;
        break;
      }
      case ReplayEventKind::stick:
        state_.stick_x = e.stick_x;
        state_.stick_y = e.stick_y;
        break;
      case ReplayEventKind::focus_lost: state_.focus_lost = true; break;
      case ReplayEventKind::focus: out.focus_returned = true; break;
      case ReplayEventKind::resize:
        out.resized = true;
        out.w = e.index;
        out.h = e.h;
        break;
      case ReplayEventKind::clock:
        out.clock_set = true;
        out.clock = e.clock;
        break;
    }
  }
  out.input = state_;
  return out;
}

bool ReplayPlayer::check(long frame, uint64_t digest, std::string& message) {
  const auto& d = replay_.digests;
  while (next_digest_ < d.size() && d[next_digest_].frame < frame) ++next_digest_;
  if (next_digest_ >= d.size() || d[next_digest_].frame != frame) return true;
  if (d[next_digest_].digest != digest) {
    message = "the game state differs from the recording at frame " + std::to_string(frame) + " (digest " +
              hex(digest) + ", recorded " + hex(d[next_digest_].digest) + "); " +
              (last_matched_ < 0 ? "no earlier digest matched"
                                 : "it last matched at frame " + std::to_string(last_matched_));
    return false;
  }
  last_matched_ = frame;
  ++next_digest_;
  return true;
}

}  // namespace zv
