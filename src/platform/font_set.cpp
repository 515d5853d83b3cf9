/*
 * Chooses and opens the SDL_ttf face that can draw a given string. Candidate files come from fixed
 * paths and fontconfig, and the first one present for a script is settled on when that script is
 * first needed. face() weighs the family, the string's code points and the draw_latin_as()
 * setting, takes faces from a small cache ordered by last use, and tries the other script's file
 * when the wanted one cannot be opened. add() and draw_latin_as() raise the generation that marks
 * drawn texts as stale.
 */
#include "platform/font_set.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <cstdio>
#include <utility>

namespace zv {

namespace {

constexpr size_t kMaxOpenFaces = 12;    // a few fonts at the sizes of a resize or two
constexpr uint32_t kFirstCjk = 0x2E80;  // CJK radicals; kana, Hangul and ideographs lie above

bool file_exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Next code point of a UTF-8 string; malformed bytes come out as one U+FFFD each.
uint32_t next_code_point(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = byte(i);
  // The lead byte tells how many bytes follow, and the mask below keeps its payload bits. For E4
  // B8 AD two follow: 0xE4 & 0x0F is 4, and six bits from each of the others make U+4E2D.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh and a
      // good letter there is not lost.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool provides_all(TTF_Font* font, const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = next_code_point(utf8, i);
    // ASCII is taken as present and malformed bytes are ignored, so a string of digits passes with
    // any face.
    if (cp >= 0x80 && cp != 0xFFFD && !TTF_GlyphIsProvided32(font, cp)) return false;
  }
  return true;
}

bool is_latin_family(const std::string& name) {
  return name != "ft_jp" && name != "ft_kr" && name != "ft_cn" && name != "ft_cn_t";
}

}  // namespace

FontFile fontconfig_match(const std::string& pattern) {
  FontFile found;
#ifdef __EMSCRIPTEN__
  // A page has only the font files packed with it, at the paths listed first.
  (void)pattern;
  return found;
#else
  if (!FcInit()) return found;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!p) return found;
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, p, &result);
  FcPatternDestroy(p);
  if (!m) return found;
  FcChar8* file = nullptr;
  int index = 0;
  // A match is only a best effort: keep it only when it has the script asked for.
  FcLangSet* langs = nullptr;
  const std::string::size_type lang_at = pattern.find("lang=");
  bool covers = true;
  if (lang_at != std::string::npos && FcPatternGetLangSet(m, FC_LANG, 0, &langs) == FcResultMatch) {
    // In "sans-serif:bold:lang=ru" no colon follows, so find gives npos and substr runs to the
    // end: "ru". A match that differs only in territory passes the test below.
    const std::string lang = pattern.substr(lang_at + 5, pattern.find(':', lang_at) - lang_at - 5);
    covers = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) != FcLangDifferentLang;
  }
  if (covers && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) {
    // Copied now, because the string belongs to m, which is destroyed below.
    found.path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
  }
  FcPatternDestroy(m);
  return found;
#endif
}

FontFiles FontFiles::installed() {
  FontFiles f;
  f.latin = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false},
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false}};
  f.cjk = {{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", false},
           {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", true}};
  for (const char* pattern : {"sans-serif:bold:lang=ru", "sans-serif:lang=ru"}) {
    FontFile m = fontconfig_match(pattern);
    if (!m.path.empty()) f.latin.push_back(m);
  }
  // The order matters: resolve() takes one file for the whole script, so a zh-cn match that gets
  // chosen serves Japanese and Korean too.
  for (const char* pattern : {"sans-serif:lang=zh-cn", "sans-serif:lang=ja", "sans-serif:lang=ko"}) {
    FontFile m = fontconfig_match(pattern);
    if (!m.path.empty()) f.cjk.push_back(m);
  }
  return f;
}

FontSet::FontSet(FontFiles files) : files_(std::move(files)) {
  ttf_ = TTF_Init() == 0;  // counted by SDL_ttf, so every FontSet may call it
}

FontSet::~FontSet() {
  // Faces are closed before TTF_Quit, since the last TTF_Quit shuts down the library they depend
  // on.
  for (Open& o : open_) TTF_CloseFont(o.font);
  if (ttf_) TTF_Quit();
}

void FontSet::add(int id, FontSpec def) {
  if (def.px_size < 1) def.px_size = 1;
  if (def.px_size > kMaxPixelSize) def.px_size = kMaxPixelSize;
  registered_[id] = std::move(def);
  ++generation_;
}

void FontSet::draw_latin_as(const std::string& cjk_family) {
  if (cjk_family == latin_as_) return;
  latin_as_ = cjk_family;
  ++generation_;  // texts already drawn took the other face
}

const FontSpec* FontSet::find(int id) const {
  auto it = registered_.find(id);
  return it == registered_.end() ? nullptr : &it->second;
}

const FontFile* FontSet::resolve(int script) {
  if (!resolved_[script]) {
    // Set before the search, so a search that finds nothing is remembered too and the disk is not
    // probed for every string.
    resolved_[script] = true;
    for (const FontFile& f : script == kLatin ? files_.latin : files_.cjk) {
      if (file_exists(f.path)) {
        chosen_[script] = &f;
        break;
      }
    }
  }
  return chosen_[script];
}

int FontSet::face_index(int script, const std::string& name) {
  const FontFile* f = resolve(script);
  if (!f) return 0;
  if (!f->face_per_language) return f->index;
  if (name == "ft_kr") return 1;
  if (name == "ft_cn") return 2;
  if (name == "ft_cn_t") return 3;
  return 0;
}

TTF_Font* FontSet::open(int script, int index, int px) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->script == script && it->index == index && it->px == px) {
      open_.splice(open_.begin(), open_, it);
      return it->font;
    }
  }
  const FontFile* f = resolve(script);
  if (!f || !ttf_) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(f->path.c_str(), px, index);
  // A file with fewer faces still serves through face 0. The entry is kept under the index asked
  // for, so later calls find it without a second failed open.
  if (!font && index != 0) font = TTF_OpenFontIndex(f->path.c_str(), px, 0);
  if (!font) return nullptr;
  // Room is made only after the new font has opened, so a failed open costs no cached face.
  if (open_.size() >= kMaxOpenFaces) {
    TTF_CloseFont(open_.back().font);
    open_.pop_back();
  }
  open_.push_front({script, index, px, font});
  return font;
}

TTF_Font* FontSet::face(int id, const std::string& utf8, int px) {
  const FontSpec* s = find(id);
  if (!s) return nullptr;
  if (px < 1) px = 1;
  if (px > kMaxPixelSize) px = kMaxPixelSize;
  int script = is_latin_family(s->name) ? kLatin : kCjk;
  if (script == kLatin && !latin_as_.empty()) {
    TTF_Font* cjk = open(kCjk, face_index(kCjk, latin_as_), px);
    if (cjk && provides_all(cjk, utf8)) return cjk;
  }
  if (script == kLatin) {
    TTF_Font* latin = open(kLatin, face_index(kLatin, s->name), px);
    if (!latin) return open(kCjk, face_index(kCjk, s->name), px);
    bool covered = true;
    for (size_t i = 0; i < utf8.size() && covered;) {
      uint32_t cp = next_code_point(utf8, i);
      // From U+2E80 up the Latin face is ruled out unasked, even if it has the glyph: U+0416 is
      // looked up in the font, U+4E2D is not.
      if (cp >= kFirstCjk || (cp >= 0x80 && cp != 0xFFFD && !TTF_GlyphIsProvided32(latin, cp)))
        covered = false;
    }
    if (covered) return latin;
    TTF_Font* cjk = open(kCjk, face_index(kCjk, s->name), px);
    // open() may have closed the Latin face to make room; ask again rather than keep it.
    return cjk ? cjk : open(kLatin, face_index(kLatin, s->name), px);
  }
  TTF_Font* cjk = open(kCjk, face_index(kCjk, s->name), px);
  // With no CJK face to open, the Latin one is returned even if it lacks the glyphs.
  return cjk ? cjk : open(kLatin, face_index(kLatin, s->name), px);
}

}  // namespace zv
