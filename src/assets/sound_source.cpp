/*
 * Parses the line-based text of sounds and music into definitions, and renders them. A parser
 * feeds each line to a draft; the next header line, or the end of the text, finishes that draft,
 * which checks the whole and resolves names before it is kept. The first fault marks the draft
 * broken, and its remaining lines are then skipped up to the next header. Single values are
 * checked as they are read, while lengths and references wait for the finish.
 */
#include "assets/sound_source.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "assets/text_lines.h"

namespace zv {

namespace {

// Only music needs this limit, because an effect's echo tail already counts towards its total
// length. With delay 2, feedback 0.95 and mix 1 each allowed alone, the tail would be about 271
// seconds.
constexpr double kMaxEchoSeconds = 30;

// Both ends are allowed values.
struct Range {
  double lo, hi;
};

// One numeric property of an instrument or tone, with the values it may take.
struct NumberKey {
  const char* key;
  Range range;
  double Instrument::*field;
};

// A row here is all a numeric key needs to be parsed, checked and reported, for tones and
// instruments alike. The duty limits match the clamp in the oscillator, and a lowpass of 0 leaves
// the filter off.
const NumberKey kInstrumentKeys[] = {
    {"duty", {0.01, 0.99}, &Instrument::duty},
    {"volume", {0, 4}, &Instrument::volume},
    {"pan", {-1, 1}, &Instrument::pan},
    {"slide", {-1000, 1000}, &Instrument::slide},
    {"vibrato", {0, 50}, &Instrument::vibrato_rate},
    {"depth", {0, 12}, &Instrument::vibrato_depth},
    {"lowpass", {0, 22050}, &Instrument::lowpass},
    {"gate", {0.05, 1}, &Instrument::gate},
};

struct EnvelopeKey {
  const char* key;
  Range range;
  double Envelope::*field;
};

// Kept apart from the table above because a member pointer into Envelope has a different type.
const EnvelopeKey kEnvelopeKeys[] = {
    {"attack", {0, 10}, &Envelope::attack},
    {"decay", {0, 10}, &Envelope::decay},
    {"sustain", {0, 1}, &Envelope::sustain},
    {"release", {0, 10}, &Envelope::release},
};

// to_string writes six decimals, so 0.05 arrives as "0.050000" and is cut to "0.05". For 10 the
// trimming stops at the point, which then goes too, leaving "10" with its own zero intact.
std::string range_text(const char* key, Range r) {
  auto num = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return std::string(key) + " must be a number from " + num(r.lo) + " to " + num(r.hi);
}

bool parse_wave(const std::string& s, Wave& w) {
  static const std::pair<const char*, Wave> kWaves[] = {
      {"sine", Wave::sine}, {"square", Wave::square}, {"triangle", Wave::triangle},
      {"saw", Wave::saw},   {"noise", Wave::noise},
  };
  for (const auto& p : kWaves) {
    if (s == p.first) {
      w = p.second;
      return true;
    }
  }
  return false;
}

// Splits at the first '=', so "a=b=c" gives the value "b=c". An empty key or value is refused, and
// the outputs are then left untouched.
bool split_pair(const std::string& word, std::string& key, std::string& value) {
  size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) return false;
  key = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

// Applies one key=value to an instrument; false with `error` set when it is not one.
// `known` is false when the key is not an instrument key at all.
bool instrument_key(Instrument& inst, const std::string& key, const std::string& value, bool& known,
                    std::string& error) {
  // Set before any return, so callers can tell a bad value from a key that belongs to no table.
  known = true;
  if (key == "wave") {
    if (!parse_wave(value, inst.wave)) {
      error = "wave must be sine, square, triangle, saw or noise";
      return false;
    }
    return true;
  }
  for (const NumberKey& k : kInstrumentKeys) {
    if (key != k.key) continue;
    double v;
    if (!parse_double(value, v) || v < k.range.lo || v > k.range.hi) {
      error = range_text(k.key, k.range);
      return false;
    }
    inst.*k.field = v;
    return true;
  }
  for (const EnvelopeKey& k : kEnvelopeKeys) {
    if (key != k.key) continue;
    double v;
    if (!parse_double(value, v) || v < k.range.lo || v > k.range.hi) {
      error = range_text(k.key, k.range);
      return false;
    }
    inst.env.*k.field = v;
    return true;
  }
  known = false;
  return false;
}

// Written as "inside the range" rather than "not outside it", so a NaN fails. `out` may hold a
// rejected number, so use it only after true.
bool number_in(const std::string& text, Range r, double& out) {
  return parse_double(text, out) && out >= r.lo && out <= r.hi;
}

// A comment starts with '#' at the start of a word, so sharps such as F#3 are notes.
size_t comment_start(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
  }
  return std::string::npos;
}

struct VoiceRef {
  std::string pattern;
  int repeat = 1;
};

// A voice line as written. Its names are looked up when the draft finishes, so a voice may come
// before the instrument and patterns it uses, and the line number is kept for those late messages.
struct VoiceDraft {
  std::string instrument;
  std::vector<VoiceRef> refs;
  int line = 0;
};

// Everything gathered since the last header line. Instruments and patterns live here, so their
// names are private to one piece of music.
struct Draft {
  SoundDefinition def;
  bool broken = false;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::vector<Note>> patterns;
  std::vector<VoiceDraft> voices;
};

// Good for one run: the result is moved out at the end, and the file name and messages are
// references that must outlive it.
class Parser {
 public:
  Parser(const std::string& file, std::vector<AssetMessage>& messages) : file_(file), messages_(messages) {}

  std::vector<SoundDefinition> run(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) line(lines[i], static_cast<int>(i) + 1);
    // No header follows the last definition, so it is finished here.
    finish();
    return std::move(defs_);
  }

 private:
  // Reports only the first fault of a draft, since later ones are often consequences of it.
  // Callers must return after it, as it does not stop them.
  void fail(int line_no, const std::string& reason) {
    if (draft_.broken) return;
    std::string where = draft_.def.name.empty() ? std::string() : draft_.def.name + ": ";
    messages_.push_back({file_, line_no, where + reason});
    draft_.broken = true;
  }

  void line(const std::string& raw, int no) {
    // Without a comment the start is npos, and substr then keeps the whole line.
    std::string text = raw.substr(0, comment_start(raw));
    std::vector<std::string> w = split_words(text);
    if (w.empty()) return;
    if (w[0] == "sound" || w[0] == "music") {
      // Must come before the draft is replaced, or the previous definition would be lost.
      finish();
      draft_ = Draft();
      // Opened before the name is checked, so the lines under a bad header are skipped quietly
      // instead of being reported as stray.
      open_ = true;
      draft_.def.line = no;
      draft_.def.music = w[0] == "music";
      if (w.size() != 2 || !valid_name(w[1])) {
        fail(no, "expected: " + w[0] + " NAME (letters, digits, '_')");
        return;
      }
      draft_.def.name = w[1];
      return;
    }
    if (!open_) {
      messages_.push_back({file_, no, "'" + w[0] + "' before the first sound or music line"});
      // An already broken draft stands in for the missing header, so a run of stray lines gives
      // one message.
      open_ = true;
      draft_ = Draft();
      draft_.broken = true;
      return;
    }
    if (draft_.broken) return;
    // The tests on `music` below make a line of the wrong kind, such as a tone in music, fall
    // through to the unknown-line message.
    if (w[0] == "peak") {
      double v;
      if (w.size() != 2 || !number_in(w[1], {0, 1}, v)) return fail(no, "expected: peak LEVEL, from 0 to 1");
      (draft_.def.music ? draft_.def.song.peak : draft_.def.effect.peak) = v;
    } else if (!draft_.def.music && w[0] == "role") {
      static const char* const kRoles[] = {"rapid", "effect", "big", "alert"};
      if (w.size() != 2 || std::find(std::begin(kRoles), std::end(kRoles), w[1]) == std::end(kRoles))
        return fail(no, "expected: role rapid, effect, big or alert");
      draft_.def.effect.role = w[1];
    } else if (w[0] == "echo") {
      echo(w, no);
    } else if (!draft_.def.music && w[0] == "loop") {
      double v;
      if (w.size() != 2 || !number_in(w[1], {0.05, kMaxEffectSeconds}, v)) {
        return fail(no, "expected: loop SECONDS, from 0.05 to " + std::to_string(static_cast<int>(kMaxEffectSeconds)));
      }
      draft_.def.effect.loop = v;
    } else if (!draft_.def.music && w[0] == "tone") {
      tone(w, no);
    } else if (draft_.def.music && w[0] == "tempo") {
      double v;
      if (w.size() != 2 || !number_in(w[1], {20, 400}, v)) return fail(no, "expected: tempo BPM, from 20 to 400");
      draft_.def.song.bpm = v;
    } else if (draft_.def.music && (w[0] == "steps" || w[0] == "beats")) {
      int v;
      if (w.size() != 2 || !parse_int(w[1], v) || v < 1 || v > 16) {
        return fail(no, "expected: " + w[0] + " N, from 1 to 16");
      }
      (w[0] == "steps" ? draft_.def.song.steps_per_beat : draft_.def.song.beats_per_bar) = v;
    } else if (draft_.def.music && w[0] == "instrument") {
      instrument(w, no);
    } else if (draft_.def.music && w[0] == "pattern") {
      pattern(w, no);
    } else if (draft_.def.music && w[0] == "voice") {
      voice(w, no);
    } else {
      fail(no, "unknown line '" + w[0] + "' in " + (draft_.def.music ? "music" : "a sound"));
    }
  }

  // Starts from a fresh Echo, so a second echo line replaces the first instead of merging with it.
  void echo(const std::vector<std::string>& w, int no) {
    Echo e;
    for (size_t i = 1; i < w.size(); ++i) {
      std::string key, value;
      double v;
      if (!split_pair(w[i], key, value)) return fail(no, "expected key=value, got '" + w[i] + "'");
      if (key == "delay") {
        if (!number_in(value, {0.001, 2}, v)) return fail(no, range_text("delay", {0.001, 2}));
        e.delay = v;
      } else if (key == "feedback") {
        if (!number_in(value, {0, 0.95}, v)) return fail(no, range_text("feedback", {0, 0.95}));
        e.feedback = v;
      } else if (key == "mix") {
        if (!number_in(value, {0, 1}, v)) return fail(no, range_text("mix", {0, 1}));
        e.mix = v;
      } else {
        return fail(no, "unknown echo key '" + key + "'");
      }
    }
    // An accepted delay is at least 0.001, so this catches a line with no delay key.
    if (e.delay <= 0) return fail(no, "echo needs delay=SECONDS");
    (draft_.def.music ? draft_.def.song.echo : draft_.def.effect.echo) = e;
  }

  // freq and note set the same field, so the later one on the line wins. For note=A4 the number is
  // (4 + 1) * 12 + 9 = 69, which gives 440 Hz.
  void tone(const std::vector<std::string>& w, int no) {
    ToneLayer layer;
    for (size_t i = 1; i < w.size(); ++i) {
      std::string key, value, error;
      double v;
      bool known;
      if (!split_pair(w[i], key, value)) return fail(no, "expected key=value, got '" + w[i] + "'");
      if (key == "freq") {
        if (!number_in(value, {10, 20000}, v)) return fail(no, range_text("freq", {10, 20000}));
        layer.frequency = v;
      } else if (key == "note") {
        int n;
        if (!parse_note_name(value, n)) return fail(no, "note must be a name like C4, F#3 or Bb5");
        layer.frequency = note_frequency(n);
      } else if (key == "hold") {
        if (!number_in(value, {0, 10}, v)) return fail(no, range_text("hold", {0, 10}));
        layer.hold = v;
      } else if (key == "at") {
        if (!number_in(value, {0, 10}, v)) return fail(no, range_text("at", {0, 10}));
        // The tone's own keys come first; whatever is left is tried as an instrument key.
        layer.start = v;
      } else if (!instrument_key(layer.instrument, key, value, known, error)) {
        return fail(no, known ? error : "unknown tone key '" + key + "'");
      }
    }
    draft_.def.effect.layers.push_back(layer);
  }

  void instrument(const std::vector<std::string>& w, int no) {
    if (w.size() < 2 || !valid_name(w[1])) return fail(no, "expected: instrument NAME key=value ...");
    Instrument inst;
    for (size_t i = 2; i < w.size(); ++i) {
      std::string key, value, error;
      bool known;
      if (!split_pair(w[i], key, value)) return fail(no, "expected key=value, got '" + w[i] + "'");
      if (!instrument_key(inst, key, value, known, error)) {
        return fail(no, known ? error : "unknown instrument key '" + key + "'");
      }
    }
    // A repeated name replaces the earlier instrument, even for voice lines already read.
    draft_.instruments[w[1]] = inst;
  }

  void pattern(const std::vector<std::string>& w, int no) {
    if (w.size() < 2 || !valid_name(w[1])) return fail(no, "expected: pattern NAME NOTE ...");
    // The entry is created even when no notes follow, so a bare name is a valid, empty pattern.
    std::vector<Note>& notes = draft_.patterns[w[1]];  // a second line goes on with the pattern
    for (size_t i = 2; i < w.size(); ++i) {
      std::string name = w[i], steps_text;
      size_t colon = name.find(':');
      if (colon != std::string::npos) {
        steps_text = name.substr(colon + 1);
        name = name.substr(0, colon);
      }
      Note n;
      // Without a ':' the note keeps its default length.
      if (!steps_text.empty() && (!parse_int(steps_text, n.steps) || n.steps < 1 || n.steps > 256)) {
        return fail(no, "'" + w[i] + "': the length after ':' must be 1 to 256 steps");
      }
      // "C4:" passes the check above because its length text is empty, so it is caught here.
      if (colon != std::string::npos && steps_text.empty()) return fail(no, "'" + w[i] + "': length missing");
      if (name == "r" || name == "-") {
        // Cannot clash with a real note: the lowest name, Cb0, is 11.
        n.pitch = -1;
      } else if (!parse_note_name(name, n.pitch)) {
        return fail(no, "'" + w[i] + "' is not a note (like C4, F#3, Bb5) or a rest (r)");
      }
      notes.push_back(n);
    }
  }

  // "riff*4" becomes pattern riff with repeat 4.
  void voice(const std::vector<std::string>& w, int no) {
    if (w.size() < 3) return fail(no, "expected: voice INSTRUMENT PATTERN[*N] ...");
    VoiceDraft v;
    v.instrument = w[1];
    v.line = no;
    for (size_t i = 2; i < w.size(); ++i) {
      VoiceRef ref;
      ref.pattern = w[i];
      size_t star = ref.pattern.find('*');
      if (star != std::string::npos) {
        if (!parse_int(ref.pattern.substr(star + 1), ref.repeat) || ref.repeat < 1 || ref.repeat > 256) {
          return fail(no, "'" + w[i] + "': the count after '*' must be 1 to 256");
        }
        ref.pattern = ref.pattern.substr(0, star);
      }
      v.refs.push_back(ref);
    }
    draft_.voices.push_back(v);
  }

  // Turns the draft into a definition or reports why not. A broken draft was reported already, so
  // it is dropped quietly.
  void finish() {
    if (!open_ || draft_.broken) return;
    SoundDefinition& def = draft_.def;
    if (!def.music) {
      if (def.effect.layers.empty()) return fail(def.line, "a sound needs at least one tone line");
      // Each part can be within its range and the sum still too long: at=10, hold=10 and
      // release=10 make 30 seconds.
      if (effect_seconds(def.effect) > kMaxEffectSeconds) {
        return fail(def.line, "longer than " + std::to_string(static_cast<int>(kMaxEffectSeconds)) + " seconds");
      }
    } else {
      if (draft_.voices.empty()) return fail(def.line, "music needs at least one voice line");
      if (def.song.echo.tail_seconds() > kMaxEchoSeconds) return fail(def.line, "the echo rings too long");
      // The limit in whole steps: at 0.125 seconds a step, 180 seconds allow 1440. Voices are
      // measured separately, since each starts its count at 0.
      long max_steps = static_cast<long>(kMaxMusicSeconds / step_seconds(def.song));
      for (const VoiceDraft& vd : draft_.voices) {
        auto inst = draft_.instruments.find(vd.instrument);
        if (inst == draft_.instruments.end()) return fail(vd.line, "no instrument named '" + vd.instrument + "'");
        MusicVoice mv;
        mv.instrument = inst->second;
        long steps = 0;
        for (const VoiceRef& ref : vd.refs) {
          auto pat = draft_.patterns.find(ref.pattern);
          if (pat == draft_.patterns.end()) return fail(vd.line, "no pattern named '" + ref.pattern + "'");
          for (int r = 0; r < ref.repeat; ++r) {
            for (const Note& n : pat->second) {
              steps += n.steps;
              // Tested before the note is copied, so a huge repeat count stops at the limit
              // instead of filling memory first.
              if (steps > max_steps) {
                return fail(vd.line, "longer than " + std::to_string(static_cast<int>(kMaxMusicSeconds)) +
                                         " seconds");
              }
              mv.notes.push_back(n);
            }
          }
        }
        def.song.voices.push_back(std::move(mv));
      }
      // Also catches voices made only of empty patterns, which hold no notes at all.
      bool sounds = false;
      for (const MusicVoice& v : def.song.voices)
        for (const Note& n : v.notes) sounds |= n.pitch >= 0;
      if (!sounds) return fail(def.line, "the music has no notes, only rests");
    }
    // Empties the draft's definition, which is fine because a finished draft is either replaced at
    // once or never used again.
    defs_.push_back(std::move(def));
  }

  const std::string& file_;
  std::vector<AssetMessage>& messages_;
  std::vector<SoundDefinition> defs_;
  Draft draft_;
  bool open_ = false;
};

}  // namespace

// Messages are appended, so one list can collect the faults of several files.
std::vector<SoundDefinition> parse_sound_source(const std::string& text, const std::string& file,
                                                std::vector<AssetMessage>& messages) {
  return Parser(file, messages).run(text);
}

SoundSamples render_definition(const SoundDefinition& def) {
  RenderScratch scratch;
  return render_definition(def, scratch);
}

// Passing the same scratch to many renders reuses its buffers; the overload above makes a new one
// each time.
SoundSamples render_definition(const SoundDefinition& def, RenderScratch& scratch) {
  return def.music ? render_song(def.song, scratch) : render_effect(def.effect, scratch);
}

}  // namespace zv
