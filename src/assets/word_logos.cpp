/*
 * Redraws word pictures with other wording, such as a translation, and puts the results in the
 * sprite bank. The constructor copies the pictures as they stand in the bank, so it has to run
 * after the sprites are loaded and before the first localize(). Each localize() starts from those
 * copies, so repeated changes of wording do not build on one another and the original picture can
 * come back. New words are inked at a size that fits the old picture, then coloured and enlarged
 * by lettering_logo().
 */
#include "assets/word_logos.h"

#include <algorithm>

#include "assets/logo_lettering.h"

namespace zv {

namespace {

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b) { return Rgba{r, g, b, 255}; }

// Ties a bank sprite to its wording and to the look its replacement is given.
struct WordLogo {
  const char* picture;
  const char* drawn;  // the word the picture was made with
  int scale;          // screen pixels per lettering pixel
  LogoColours colours;
};

// Colours follow each drawn picture's own ramp.
constexpr LogoColours kGameOver{rgb(255, 220, 60), rgb(240, 120, 32), rgb(7, 7, 26), rgb(106, 16, 72),
                                rgb(255, 250, 170)};
constexpr LogoColours kContinue{rgb(255, 250, 170), rgb(255, 172, 64), rgb(7, 7, 26), rgb(106, 16, 72),
                                rgb(255, 255, 255)};
constexpr LogoColours kFever{rgb(255, 220, 60), rgb(255, 74, 60), rgb(7, 7, 26), rgb(192, 28, 52),
                             rgb(255, 250, 170)};
constexpr LogoColours kSuper{rgb(160, 244, 255), rgb(224, 48, 176), rgb(7, 7, 26), rgb(74, 38, 128),
                             rgb(255, 255, 255)};

// The second column is compared with the requested word; on a match the original picture is used
// instead of new lettering.
const WordLogo kWordLogos[] = {
    {"s_ui_logo_gameover_title", "GAME OVER", 3, kGameOver},
    {"s_ui_logo_continue", "CONTINUE?", 3, kContinue},
    {"s_ui_logo_fever", "FEVER", 4, kFever},
    {"s_ui_logo_super", "SUPER", 4, kSuper},
    {"s_ui_logo_boss_stage", "BOSS STAGE", 4, kBossStageColours},
    {"s_ui_logo_boss_gun", "GUN FORTRESS", 4, kBossNameColours},
    {"s_ui_logo_boss_queen", "HIVE QUEEN", 4, kBossNameColours},
    {"s_ui_logo_boss_saw", "SAW KING", 4, kBossNameColours},
    {"s_ui_logo_boss_laser", "LASER EYE", 4, kBossNameColours},
    {"s_ui_logo_boss_mothership", "MOTHERSHIP", 4, kBossNameColours},
    {"s_ui_logo_boss_tetris", "BLOCK TITAN", 4, kBossNameColours},
    {"s_ui_logo_boss_fighter", "ACE FIGHTER", 4, kBossNameColours},
    {"s_ui_logo_boss_music", "MAESTRO", 4, kBossNameColours},
    {"s_ui_logo_shop_garage", "GARAGE", 4, kGameOver},
    {"s_ui_logo_shop_up", "UPGRADE", 4, kGameOver},
};

// Room for the outline all round and the shadow below.
constexpr int kSide = 2, kTop = 2, kBottom = 4;
// The lowest size asked of the ink function; below it the canvas widens instead.
constexpr int kSmallestInk = 7;

// The opaque part of an ink image.
Image cropped(const Image& ink) {
  // The bounds start inside out, so an image with no visible pixel leaves r below l and gives an
  // empty result.
  int l = ink.width, t = ink.height, r = -1, b = -1;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (ink.at(x, y).a > 0) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  if (r < l) return {};
  Image out(r - l + 1, b - t + 1);
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x) out.at(x - l, y - t) = ink.at(x, y);
  return out;
}

// The largest ink of the word that fits the lettering canvas, centred on it; the canvas
// grows only when even the smallest legible ink is too wide.
Image fitted_ink(const std::string& word, const InkText& ink, int w, int h) {
  Image best;
  // For h = 20 there are 14 free rows, and the search runs from 18 down to 7. If no size fits,
  // best holds the ink of size 7 when the loop ends.
  for (int px = std::max(kSmallestInk, h - kTop - kBottom + 4); px >= kSmallestInk; --px) {
    best = cropped(ink(word, px));
    // No visible ink at this size; the empty image tells localize() to keep the original picture.
    if (best.width == 0) return {};
    // The extra column is for the strokes widened to the right below.
    if (best.width + 1 <= w - 2 * kSide && best.height <= h - kTop - kBottom) break;
  }
  // Ink 60 wide in a canvas of 50 gives max(50, 60 + 1 + 4) = 65.
  const int cw = std::max(w, best.width + 1 + 2 * kSide), ch = std::max(h, best.height + kTop + kBottom);
  Image canvas(cw, ch);
  // Ink 10 wide in a canvas of 15 starts at column 2; with its extra column it ends at 12, which
  // leaves two columns on the right for the outline.
  const int ox = (cw - best.width) / 2, oy = kTop + (ch - kTop - kBottom - best.height) / 2;
  for (int y = 0; y < best.height; ++y)
    for (int x = 0; x < best.width; ++x)
      // Strokes a pixel wider to the right: one-pixel strokes vanish under the outline.
      if (best.at(x, y).a >= 128) canvas.at(ox + x, oy + y) = canvas.at(ox + x + 1, oy + y) = Rgba{255, 255, 255, 255};
  return canvas;
}

}  // namespace

const std::vector<std::string>& WordLogos::pictures() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> v;
    for (const WordLogo& l : kWordLogos) v.push_back(l.picture);
    return v;
  }();
  return kNames;
}

// Pictures the bank does not hold are left out and are not touched by localize() later.
WordLogos::WordLogos(const SpriteBank& bank) {
  for (const WordLogo& l : kWordLogos)
    if (const Sprite* s = bank.find(l.picture)) original_.push_back(*s);
}

// Returns the ids that bank.add() gave for the pictures it replaced; those already showing the
// right pixels are not among them.
std::vector<int> WordLogos::localize(SpriteBank& bank, const PictureWord& word, const InkText& ink) const {
  std::vector<int> changed;
  for (const Sprite& original : original_) {
    const WordLogo* l = nullptr;
    for (const WordLogo& w : kWordLogos)
      if (original.name() == w.picture) l = &w;
    if (!l) continue;
    const std::string text = word ? word(l->picture) : std::string();
    // Stays as it is when the word is empty, equals the drawn one, or yields no ink.
    Sprite next = original;
    if (!text.empty() && text != l->drawn && ink) {
      // Sprite pixels become lettering pixels: a picture 200 wide at scale 4 offers 50 columns.
      Image canvas = fitted_ink(text, ink, original.width() / l->scale, original.height() / l->scale);
      if (canvas.width > 0) {
        // The origin moves by half the growth: if a picture goes from 200 to 220 wide, an origin
        // at 100 goes to 110.
        next = lettering_logo(l->picture, canvas, l->colours, l->scale);
        // Where the picture hangs from a point other than its centre, it keeps hanging there.
        next.set_origin(original.origin_x() + (next.width() - original.width()) / 2.0,
                        original.origin_y() + (next.height() - original.height()) / 2.0);
      }
    }
    // Compares with what the bank holds now, not with the original, so a second call with the same
    // words changes nothing. The size checks come first because std::equal reads as many pixels
    // from next as now has.
    const Sprite* now = bank.find(l->picture);
    if (now && now->width() == next.width() && now->height() == next.height() && now->frame_count() == next.frame_count() &&
        now->frame(0).pixels.size() == next.frame(0).pixels.size() &&
        std::equal(now->frame(0).pixels.begin(), now->frame(0).pixels.end(), next.frame(0).pixels.begin(),
                   [](const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }))
      continue;
    changed.push_back(bank.add(std::move(next)));
  }
  return changed;
}

}  // namespace zv
