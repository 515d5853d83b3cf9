/*
 * Forwards the drawing interface and keeps no state beyond its two targets. Each call reaches the
 * first target and then the second with the same arguments, from begin_frame to end_frame, so both
 * get the same order of calls. A world that moves on as it draws can thus run once for both
 * pictures.
 */
#pragma once
// Sends every drawing call to two Draws, so one frame of the world is drawn twice the
// same way; measures come from the first.
#include <string>

#include "engine/draw.h"

struct TwoDraws : zv::Draw {
  // Neither target is owned, so both must outlive this object.
  zv::Draw& a;
  zv::Draw& b;
  TwoDraws(zv::Draw& first, zv::Draw& second) : a(first), b(second) {}
  void begin_frame(const zv::ViewRect& v, zv::Color c) override {
    a.begin_frame(v, c);
    b.begin_frame(v, c);
  }
  void end_frame() override {
    a.end_frame();
    b.end_frame();
  }
  void sprite(const zv::Sprite& s, double x, double y, const zv::SpriteDraw& how) override {
    a.sprite(s, x, y, how);
    b.sprite(s, x, y, how);
  }
  void sprite_part(const zv::Sprite& s, int frame, int sx, int sy, int sw, int sh, double x, double y,
                   const zv::SpriteDraw& how) override {
    a.sprite_part(s, frame, sx, sy, sw, sh, x, y, how);
    b.sprite_part(s, frame, sx, sy, sw, sh, x, y, how);
  }
  void rect(double x1, double y1, double x2, double y2, zv::Color c, double alpha, bool outline,
            bool additive) override {
    a.rect(x1, y1, x2, y2, c, alpha, outline, additive);
    b.rect(x1, y1, x2, y2, c, alpha, outline, additive);
  }
  void circle(double x, double y, double r, zv::Color c, double alpha, bool outline) override {
    a.circle(x, y, r, c, alpha, outline);
    b.circle(x, y, r, c, alpha, outline);
  }
  void line(double x1, double y1, double x2, double y2, double width, zv::Color c, double alpha) override {
    a.line(x1, y1, x2, y2, width, c, alpha);
    b.line(x1, y1, x2, y2, width, c, alpha);
  }
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, zv::Color c, double alpha,
                bool additive) override {
    a.triangle(x1, y1, x2, y2, x3, y3, c, alpha, additive);
    b.triangle(x1, y1, x2, y2, x3, y3, c, alpha, additive);
  }
  void text(double x, double y, const std::string& utf8, const zv::TextStyle& style) override {
    a.text(x, y, utf8, style);
    b.text(x, y, utf8, style);
  }
  // The second target measures too, though its answer is dropped, so it still sees the full run of
  // calls. If the first gives 40 and the second 42, the caller gets 40, and whatever it places by
  // that width lands at the same spot in both.
  double text_width(const std::string& utf8, int font) override {
    b.text_width(utf8, font);
    return a.text_width(utf8, font);
  }
  double text_height(const std::string& utf8, int font) override {
    b.text_height(utf8, font);
    return a.text_height(utf8, font);
  }
};
