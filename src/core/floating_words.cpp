/*
 * Draws short messages that rise and fade. The three message types differ in font, scale and
 * colours but hand their ttt and spd to rise_and_fade, which moves, fades and finally destroys
 * them. Since that happens in draw, a message ages only when it is drawn.
 */
#include "core/floating_words.h"

#include "core/text_draw.h"
#include "core/widget_depth.h"
#include "engine/world.h"

namespace zv {

namespace {

constexpr double kMessageDepth = ui_depth(-50);  // above the play objects and the HUD

// Counts UTF-8 characters, not bytes: continuation bytes have 10 as their top bits and are
// skipped, so a three-byte character adds 1.
size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Shared life of the three: gone at ttt <= 0, drawn at ttt/15 opacity, then risen.
template <class Draw_>
void rise_and_fade(GameObject& self, double& ttt, double spd, Draw_&& draw_word) {
  if (ttt <= 0) {
    self.destroy();
    return;
  }
  // Opacity is full until ttt falls below 15. A message starting at 45 with spd 2 is drawn 45
  // times, the last at 1/15, and rises 90 units.
  double alpha = ttt / 15 < 1 ? ttt / 15 : 1;
  draw_word(alpha);
  self.y -= spd;
  ttt -= 1;
}

void draw_word(GameObject& self, const std::string& word, FontId font, double scale, Color color, Color shadow,
               double drop, double alpha) {
  TextStyle st;
  st.font = font;
  st.xscale = st.yscale = scale;
  st.alpha = alpha;
  // The shadow is drawn first so that the word covers it.
  st.color = shadow;
  Draw& d = self.world().draw();
  d.text(self.x, self.y + drop, word, st);
  st.color = color;
  d.text(self.x, self.y, word, st);
}

}  // namespace

FontId tutorial_font(const std::string& file, FontId game_font) {
  if (file == "cn.ini") return ft_cn;
  if (file == "jp.ini") return ft_jp;
  if (file == "kr.ini") return ft_kr;
  if (file == "fr.ini" || file == "de.ini" || file == "es.ini" || file == "pt.ini" || file == "it.ini" ||
      file == "ru.ini")
    return ft_euro;
  // en.ini and cn_t.ini both end up here.
  return game_font;
}

void place_inside_playfield(const GameState& gs, const std::string& text, double& x, double& y) {
  double half = 12.5 * static_cast<double>(characters(text));
  if (x - half < gs.edge_l) x = gs.edge_l + half;
  // Checked last, so the right edge wins for a text wider than the playfield. With edges 106 and
  // 746, 30 characters give half = 375, and x ends at 371 with the left end at -4.
  if (x + half > gs.edge_r) x = gs.edge_r - half;
  if (y <= 0) y = 35;
}

trg_words* float_words(World& w, double x, double y, const std::string& text) {
  place_inside_playfield(game_of_world(w).gs, text, x, y);
  trg_words* m = w.create<trg_words>(x, y);
  m->word = text;
  return m;
}

void trg_words::create() { depth = kMessageDepth; }
void trg_words_new::create() { depth = kMessageDepth; }
void trg_words_lit::create() { depth = kMessageDepth; }

void trg_words::draw() {
  const double drop = gs().language == 1 ? 4 : 5;
  rise_and_fade(*this, ttt, spd, [&](double alpha) {
    draw_word(*this, word, font(), 1.5, kWhite, Color{64, 64, 64}, drop, alpha);
  });
}

void trg_words_new::draw() {
  const double drop = gs().language == 1 ? 4 : 5;
  const FontId f = tutorial_font(gs().txt, font());
  rise_and_fade(*this, ttt, spd, [&](double alpha) {
    draw_word(*this, word, f, scale, kWhite, Color{64, 64, 64}, drop, alpha);
  });
}

void trg_words_lit::draw() {
  const double drop = gs().language == 1 ? 2 : 5;
  rise_and_fade(*this, ttt, spd, [&](double alpha) { draw_word(*this, word, font(), 1, ccc1, ccc2, drop, alpha); });
}

}  // namespace zv
