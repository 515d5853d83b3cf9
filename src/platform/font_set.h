#pragma once
// The game's fonts. The game registers each font id as a family name and a size in
// room units; the families map to font files installed on the system, found at run
// time. A missing file means that text is not drawn, never an error.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace zv {

struct FontSpec {
  std::string name;  // ft_en, ft_euro, ft_jp, ft_kr, ft_cn or ft_cn_t
  int px_size = 30;  // room units at scale 1
};

struct FontFile {
  std::string path;
  // Collections holding one face per language, in the order Japanese, Korean,
  // simplified Chinese, traditional Chinese; otherwise face 0 serves them all.
  bool face_per_language = false;
  int index = 0;  // the face to open otherwise
};

// Candidate files, the first one present is used.
struct FontFiles {
  std::vector<FontFile> latin;  // Latin and Cyrillic
  std::vector<FontFile> cjk;    // Chinese, Japanese, Korean (and Latin)
  // The Debian files the art was made with first, then what fontconfig offers for the
  // same scripts, so text shows on any Linux.
  static FontFiles installed();
};

// The font fontconfig picks for a pattern such as "sans-serif:bold:lang=ru", or an
// empty path when it knows none.
FontFile fontconfig_match(const std::string& pattern);

class FontSet {
 public:
  static constexpr int kMaxPixelSize = 512;

  explicit FontSet(FontFiles files = FontFiles::installed());
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Registers or replaces a font id. An unknown family name falls back to ft_en.
  void add(int id, FontSpec def);
  const FontSpec* find(int id) const;
  // Bumped by every add(), so renderers know when their cached texts are stale.
  int generation() const { return generation_; }

  // The face that draws `utf8` in font `id` opened at `px` pixels, or null when the id
  // is unknown or no font file is installed. Valid until the next call.
  TTF_Font* face(int id, const std::string& utf8, int px);
  // While the texts are Chinese, Japanese or Korean, the Latin families draw every
  // string in the face of this CJK family, so a row of Latin letters or digits looks
  // like its neighbours; a string that face lacks a glyph of keeps the Latin face.
  // Empty: each string takes the face its letters need.
  void draw_latin_as(const std::string& cjk_family);
  // False when neither a Latin nor a CJK file could be found.
  bool any_file() { return resolve(kLatin) != nullptr || resolve(kCjk) != nullptr; }

 private:
  enum Script { kLatin, kCjk };
  struct Open {
    int script, index, px;
    TTF_Font* font;
  };
  const FontFile* resolve(int script);
  TTF_Font* open(int script, int index, int px);
  int face_index(int script, const std::string& name);

  FontFiles files_;
  bool resolved_[2] = {false, false};
  const FontFile* chosen_[2] = {nullptr, nullptr};
  bool ttf_ = false;
  std::unordered_map<int, FontSpec> registered_;
  std::list<Open> open_;  // most recently used first
  int generation_ = 0;
  std::string latin_as_;
};

}  // namespace zv
