#pragma once
// Draw implementations without a screen: one that does nothing, one that keeps a
// list of what was asked so tests can check order, positions and colours.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/sprite.h"

namespace zv {

class NullDraw : public Draw {
 public:
  void begin_frame(const ViewRect&, Color) override {}
  void sprite(const Sprite&, double, double, const SpriteDraw&) override {}
  void sprite_part(const Sprite&, int, int, int, int, int, double, double, const SpriteDraw&) override {}
  void rect(double, double, double, double, Color, double, bool, bool) override {}
  void circle(double, double, double, Color, double, bool) override {}
  void line(double, double, double, double, double, Color, double) override {}
  void triangle(double, double, double, double, double, double, Color, double, bool) override {}
  void text(double, double, const std::string&, const TextStyle&) override {}
  // A rough measure so layout code gets sensible numbers without fonts.
  double text_width(const std::string& s, int) override { return 16.0 * static_cast<double>(s.size()); }
  // 32 a line, so wrapped texts measure as tall as they are.
  double text_height(const std::string& s, int) override {
    return 32.0 * static_cast<double>(1 + std::count(s.begin(), s.end(), '\n'));
  }
};

class RecordingDraw : public NullDraw {
 public:
  struct Call {
    std::string what;  // "sprite", "rect", "circle", "line", "triangle", "text"
    std::string name;  // sprite name or text
    double x = 0, y = 0;
    Color color;
    double alpha = 1;
    SpriteDraw how;
  };
  std::vector<Call> calls;
  ViewRect last_view;

  void begin_frame(const ViewRect& v, Color) override { last_view = v; calls.clear(); }
  void sprite(const Sprite& s, double x, double y, const SpriteDraw& how) override {
    calls.push_back({"sprite", s.name(), x, y, how.tint, how.alpha, how});
  }
  void sprite_part(const Sprite& s, int frame, int, int, int, int, double x, double y, const SpriteDraw& how) override {
    Call c{"sprite", s.name(), x, y, how.tint, how.alpha, how};
    c.how.frame = frame;
    calls.push_back(c);
  }
  void rect(double x1, double y1, double, double, Color c, double a, bool, bool) override {
    calls.push_back({"rect", "", x1, y1, c, a, {}});
  }
  void circle(double x, double y, double, Color c, double a, bool) override { calls.push_back({"circle", "", x, y, c, a, {}}); }
  void line(double x1, double y1, double, double, double, Color c, double a) override {
    calls.push_back({"line", "", x1, y1, c, a, {}});
  }
  void triangle(double x1, double y1, double, double, double, double, Color c, double a, bool) override {
    calls.push_back({"triangle", "", x1, y1, c, a, {}});
  }
  void text(double x, double y, const std::string& s, const TextStyle& st) override {
    Call c{"text", s, x, y, st.color, st.alpha, {}};
    c.how.xscale = st.xscale;  // what tests of fitted text look at
    c.how.yscale = st.yscale;
    calls.push_back(c);
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const auto& c : calls) n += c.what == what;
    return n;
  }
};

}  // namespace zv
