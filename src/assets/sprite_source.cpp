/*
 * Turns the text form of sprites into Sprite objects. The Parser reads line by line into one
 * Draft, and the next sprite line or the end of the text makes finish() check that draft and build
 * its pixels. Grid characters are kept as text until then, so colours, scale and origin count for
 * the whole sprite wherever they stand in it. The first fault marks the draft broken; its
 * remaining lines are skipped and parsing picks up at the next sprite line.
 */
#include "assets/sprite_source.h"

#include <cctype>
#include <utility>

#include "assets/text_lines.h"

namespace zv {

// Expects width * height pixels in row order. With width 2 and scale 3, output columns 0 to 5 read
// source columns 0, 0, 0, 1, 1, 1, and each source row is used for three output rows.
std::vector<Rgba> scale_pixels(const std::vector<Rgba>& pixels, int width, int height, int scale) {
  if (scale <= 1) return pixels;
  int sw = width * scale;
  std::vector<Rgba> out(static_cast<size_t>(sw) * height * scale);
  for (int y = 0; y < height * scale; ++y) {
    const Rgba* src = &pixels[static_cast<size_t>(y / scale) * width];
    Rgba* dst = &out[static_cast<size_t>(y) * sw];
    for (int x = 0; x < sw; ++x) dst[x] = src[x / scale];
  }
  return out;
}

namespace {

// The line number is kept because unknown colours and uneven frame heights are found only in
// finish(), long after the row was read.
struct Row {
  std::string cells;
  int line = 0;
};

// Everything read so far about the current sprite, not yet checked as a whole.
struct Draft {
  std::string name;
  int line = 0;
  bool centred = false;
  // In grid cells, before scaling; ignored while centred is set.
  double origin_x = 0, origin_y = 0;
  int scale = 1;
  // A private copy of the shared palette, so a colour line changes this sprite and not the ones
  // after it.
  Palette palette;
  std::vector<std::vector<Row>> frames;
  bool broken = false;
};

// Serves a single call of run(), which moves the sprites out. It holds references to the caller's
// strings, palette and messages, so it must not outlive them.
class Parser {
 public:
  Parser(const std::string& file, const Palette& palette, std::vector<AssetMessage>& messages)
      : file_(file), palette_(palette), messages_(messages) {}

  std::vector<Sprite> run(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) line(lines[i], static_cast<int>(i) + 1);
    // The last sprite has no following sprite line to close it.
    finish();
    return std::move(sprites_);
  }

 private:
  // The name is left out when the sprite line itself was faulty, as the draft has none yet.
  void fail(int line_no, const std::string& reason) {
    if (draft_.broken) return;  // one message per sprite: later faults are often echoes
    std::string where = draft_.name.empty() ? std::string() : "sprite " + draft_.name + ": ";
    messages_.push_back({file_, line_no, where + reason});
    draft_.broken = true;
  }

  void line(const std::string& raw, int no) {
    std::string text = raw;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    // Only a '#' in the first column starts a comment. In an indented row it is an ordinary cell.
    if (text.empty() || text[0] == '#') return;
    if (std::isspace(static_cast<unsigned char>(text[0]))) {
      // Trimming removes the indentation, so a blank can be a cell inside a row but not at either
      // end of it.
      row(trim(text), no);
      return;
    }
    std::vector<std::string> w = split_words(text);
    const std::string& word = w[0];
    if (word == "sprite") {
      // Closes the previous sprite before its draft is overwritten.
      finish();
      draft_ = Draft();
      draft_.palette = palette_;
      draft_.line = no;
      in_sprite_ = true;
      if (w.size() != 2 || !valid_name(w[1])) {
        fail(no, "expected: sprite NAME (letters, digits, '_')");
        return;
      }
      draft_.name = w[1];
      return;
    }
    if (!in_sprite_) {
      messages_.push_back({file_, no, "'" + word + "' before the first sprite line"});
      in_sprite_ = true;  // report once; lines up to the next sprite are skipped
      draft_ = Draft();
      draft_.broken = true;
      return;
    }
    if (draft_.broken) return;
    if (word == "origin") {
      if (w.size() == 2 && (w[1] == "center" || w[1] == "centre")) {
        draft_.centred = true;
      } else if (w.size() != 3 || !parse_double(w[1], draft_.origin_x) || !parse_double(w[2], draft_.origin_y)) {
        fail(no, "expected: origin X Y, or origin center");
      } else {
        // The last origin line wins, so numbers after "origin center" cancel the centring.
        draft_.centred = false;
      }
    } else if (word == "scale") {
      // parse_int may already have stored an out-of-range scale here; fail() marks the draft
      // broken, so finish() never uses it.
      if (w.size() != 2 || !parse_int(w[1], draft_.scale) || draft_.scale < 1 || draft_.scale > kMaxSpriteScale) {
        fail(no, "expected: scale N, N from 1 to " + std::to_string(kMaxSpriteScale));
      }
    } else if (word == "colour" || word == "color") {
      Rgba c;
      if (w.size() < 3 || w[1].size() != 1 || !parse_colour(w[2], c)) {
        // The key has to be a single character, since one grid cell is one character. An optional
        // fourth word is handed to the palette along with the colour.
        fail(no, "expected: colour KEY #rrggbb");
      } else if (!draft_.palette.set(w[1][0], c, w.size() > 3 ? w[3] : std::string())) {
        fail(no, "'" + w[1] + "' cannot be a colour key");
      }
    } else if (word == "frame") {
      if (w.size() != 1) {
        fail(no, "'frame' takes nothing after it");
      } else {
        draft_.frames.emplace_back();
      }
    } else {
      fail(no, "unknown line '" + word + "' (grid rows are indented)");
    }
  }

  void row(const std::string& cells, int no) {
    if (!in_sprite_) {
      messages_.push_back({file_, no, "grid row before the first sprite line"});
      // Same device as in line(): a broken draft swallows everything up to the next sprite line,
      // and finish() drops it without another message.
      in_sprite_ = true;
      draft_ = Draft();
      draft_.broken = true;
      return;
    }
    if (draft_.broken) return;
    if (draft_.frames.empty()) {
      fail(no, "grid row before the first 'frame' line");
      return;
    }
    std::vector<Row>& frame = draft_.frames.back();
    // The first row of frame 0 sets the width for all frames. If frame 0 is empty, rows of later
    // frames pass with whatever width they have, and finish() then refuses the sprite for the
    // empty frame.
    size_t width = draft_.frames.front().empty() ? cells.size() : draft_.frames.front().front().cells.size();
    if (cells.size() != width) {
      fail(no, "row is " + std::to_string(cells.size()) + " wide, the sprite is " + std::to_string(width));
      return;
    }
    // The row count is tested before the push, hence >=: row 1024 is accepted and row 1025
    // refused, just as a width of 1024 passes and 1025 does not.
    if (static_cast<int>(width) > kMaxSourceSide || static_cast<int>(frame.size()) >= kMaxSourceSide) {
      fail(no, "grid larger than " + std::to_string(kMaxSourceSide) + " cells a side");
      return;
    }
    frame.push_back({cells, no});
  }

  // Checks shape and size first and allocates pixels only afterwards. A sprite is added once all
  // its frames have been converted, so no partial one is ever returned.
  void finish() {
    if (!in_sprite_ || draft_.broken) return;
    Draft& d = draft_;
    if (d.frames.empty()) {
      fail(d.line, "no frame");
      return;
    }
    int width = 0, height = 0;
    for (size_t f = 0; f < d.frames.size(); ++f) {
      const std::vector<Row>& rows = d.frames[f];
      if (rows.empty()) {
        fail(d.line, "frame " + std::to_string(f) + " has no rows");
        return;
      }
      if (f == 0) {
        width = static_cast<int>(rows[0].cells.size());
        height = static_cast<int>(rows.size());
      } else if (static_cast<int>(rows.size()) != height) {
        fail(rows.back().line, "frame " + std::to_string(f) + " is " + std::to_string(rows.size()) +
                                   " rows tall, frame 0 is " + std::to_string(height));
        return;
      }
    }
    // 256 cells at scale 16 make exactly 4096 and pass; 300 cells make 4800 and fail.
    if (width * d.scale > kMaxSpriteSide || height * d.scale > kMaxSpriteSide) {
      fail(d.line, "larger than " + std::to_string(kMaxSpriteSide) + " pixels a side after scaling");
      return;
    }
    // One frame of 4096 by 4096 equals the limit of 16L << 20 and still passes; a second frame of
    // that size does not.
    long total = static_cast<long>(width) * height * d.scale * d.scale * static_cast<long>(d.frames.size());
    if (total > kMaxSpritePixels) {
      fail(d.line, "more than " + std::to_string(kMaxSpritePixels) + " pixels in all its frames");
      return;
    }
    std::vector<std::vector<Rgba>> frames;
    for (const std::vector<Row>& rows : d.frames) {
      std::vector<Rgba> px;
      px.reserve(static_cast<size_t>(width) * height);
      for (const Row& r : rows) {
        for (size_t x = 0; x < r.cells.size(); ++x) {
          const Rgba* c = d.palette.find(r.cells[x]);
          if (!c) {
            // Columns count from 1 at the first cell, without the indentation.
            fail(r.line, "unknown colour '" + std::string(1, r.cells[x]) + "' at column " + std::to_string(x + 1));
            return;
          }
          px.push_back(*c);
        }
      }
      frames.push_back(scale_pixels(px, width, height, d.scale));
    }
    int sw = width * d.scale, sh = height * d.scale;
    // A given origin is in cells and grows with the scale: 3 at scale 4 becomes 12. The centre
    // comes from the scaled size and may fall on a half, such as 2.5 for a width of 5.
    double ox = d.centred ? sw / 2.0 : d.origin_x * d.scale;
    double oy = d.centred ? sh / 2.0 : d.origin_y * d.scale;
    Sprite sprite(d.name, sw, sh, ox, oy);
    for (std::vector<Rgba>& px : frames) sprite.add_frame(std::move(px));
    sprites_.push_back(std::move(sprite));
  }

  const std::string& file_;
  const Palette& palette_;
  std::vector<AssetMessage>& messages_;
  std::vector<Sprite> sprites_;
  Draft draft_;
  bool in_sprite_ = false;
};

}  // namespace

std::vector<Sprite> parse_sprite_source(const std::string& text, const std::string& file, const Palette& palette,
                                        std::vector<AssetMessage>& messages) {
  return Parser(file, palette, messages).run(text);
}

}  // namespace zv
