#pragma once
// Draw on an SDL renderer. Room units map onto the current render target through the
// view given to begin_frame. Sprite frames become textures the first time they are
// drawn; rendered texts are kept in a bounded cache so a steady screen costs little.
//
// Shortcuts that leave the picture as it was: textures in the renderer's own pixel
// format, nothing sent for copies that are off the target or fully transparent, and,
// on the software renderer, a picture stretched past the target's edges is scaled (and
// mirrored) once into a kept copy and then only cut, where SDL would stretch a whole
// temporary picture every frame; a fully opaque picture at full opacity is copied
// without blending, and the clear is left out under one that covers the whole target.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw.h"
#include "engine/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace zv {

class FontSet;

// The pixel size a text is opened at to show `wanted` pixels high.
int text_pixel_size(double wanted);

class SdlDraw : public Draw {
 public:
  static constexpr size_t kTextCacheSize = 512;
  static constexpr size_t kTextCacheBytes = 6u << 20;
  static constexpr size_t kScaledCacheBytes = 8u << 20;
  // Textures of any kind not drawn for this many frames are dropped, looked for this often.
  static constexpr uint64_t kIdleFrames = 600;
  static constexpr uint64_t kSweepEvery = 300;

  SdlDraw(SDL_Renderer* renderer, FontSet& fonts);
  ~SdlDraw() override;
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  void begin_frame(const ViewRect& view, Color clear) override;
  void end_frame() override { settle_clear(); }
  void sprite(const Sprite& s, double x, double y, const SpriteDraw& how) override;
  void sprite_part(const Sprite& s, int frame, int sx, int sy, int sw, int sh, double x, double y,
                   const SpriteDraw& how) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline,
            bool additive = false) override;
  void circle(double x, double y, double r, Color c, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c, double alpha) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c, double alpha,
                bool additive = false) override;
  void text(double x, double y, const std::string& utf8, const TextStyle& style) override;
  double text_width(const std::string& utf8, int font) override;
  double text_height(const std::string& utf8, int font) override;

  // Clears the target now if the frame's clear still waits for its first drawing; before
  // anyone reads or shows the target.
  void settle_clear();
  // Drops the textures of a sprite whose pictures changed under the same id.
  void forget(int sprite_id);
  // Drops every texture, for when the renderer lost them.
  void forget_all();
  // Textures kept now: sprite frames, scaled copies and texts.
  size_t kept_textures() const { return frames_.size() + scaled_.size() + texts_.size(); }
  // Off: every copy goes to SDL as asked, in RGBA textures; the picture to compare with.
  void set_shortcuts(bool on);
  // The pixel format of what the renderer draws on when no target texture is set.
  void set_output_format(uint32_t format) { output_format_ = format; }

  const ViewRect& view() const { return view_; }
  int port_w() const { return port_w_; }
  int port_h() const { return port_h_; }
  size_t cached_texts() const { return texts_.size(); }

 private:
  struct FrameTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int version = 0;     // of the sprite's pictures it was made from
    bool blank = false;  // no pixel shows
    bool opaque = false; // every pixel shows fully, so drawing it needs no blending
    uint64_t key = 0;    // to find its scaled copies; 0 for a temporary texture
    uint64_t last_used = 0;  // frame count when last drawn
  };
  struct ScaledCopy {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t last_used = 0;
  };
  struct TextTexture {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // pixels
    double units_per_pixel = 1;
    uint64_t last_used = 0;
  };
  struct Measure {
    double w = 0, h = 0;
  };

  const FrameTexture* frame_texture(const Sprite& s, int frame, bool silhouette, bool* temporary);
  SDL_Texture* make_texture(const std::vector<Rgba>& pixels, int w, int h);
  SDL_Texture* scaled_copy(const FrameTexture& f, const Sprite& s, int frame, bool silhouette, int sx, int sy, int sw,
                           int sh, int w, int h, int flip, bool unblended);
  uint32_t target_format() const;
  // Draws source pixels (sx, sy, sw, sh) so that source point (ox, oy), relative to the
  // rectangle, lands on (ax, ay), each source pixel covering xscale by yscale units.
  // `sprite` (with `frame`) names the source of a sprite texture, which may then be drawn
  // from a scaled copy; null for texts.
  void copy(SDL_Texture* tex, int sx, int sy, int sw, int sh, double ax, double ay, double ox, double oy,
            const SpriteDraw& how, const FrameTexture* sprite = nullptr, const Sprite* s = nullptr, int frame = 0);
  void fill(bool additive);  // the triangles in verts_ and indices_
  const TextTexture* text_texture(const std::string& lines, int font, HAlign align, int px);
  Measure measure(const std::string& utf8, int font);
  void sync_fonts();
  void drop_idle();
  void read_port();
  float to_px_x(double x) const { return static_cast<float>((x - view_.x) * sx_); }
  float to_px_y(double y) const { return static_cast<float>((y - view_.y) * sy_); }

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  ViewRect view_;
  int port_w_ = 1, port_h_ = 1;
  double sx_ = 1, sy_ = 1;  // pixels per room unit
  std::unordered_map<uint64_t, FrameTexture> frames_;
  FrameTexture temporary_;
  bool shortcuts_ = true;
  Color clear_;
  bool clear_pending_ = false;
  bool software_ = false;
  uint32_t texture_format_;
  uint32_t output_format_;
  std::unordered_map<std::string, ScaledCopy> scaled_;
  size_t scaled_bytes_ = 0;
  std::unordered_map<std::string, uint64_t> sightings_;  // copies asked for once, by frame
  uint64_t frame_count_ = 0;
  std::list<TextTexture> texts_;  // most recently drawn first
  std::unordered_map<std::string, std::list<TextTexture>::iterator> text_index_;
  size_t text_bytes_ = 0;
  std::unordered_map<std::string, Measure> measures_;
  int font_generation_ = -1;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
};

}  // namespace zv
