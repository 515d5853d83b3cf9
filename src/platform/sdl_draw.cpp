#include "platform/sdl_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/font_set.h"

namespace zv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kMaxMeasures = 4096;
constexpr int kBand = 64;  // rows kept of a stretched single-row picture
constexpr int kMaxTextPixels = 8192;  // a longer text is a mistake, not something to allocate

uint8_t to_byte(double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0);
  return static_cast<uint8_t>(a * 255 + 0.5);
}

uint64_t frame_key(int sprite_id, int frame, bool silhouette) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(sprite_id)) << 32) |
         (static_cast<uint64_t>(static_cast<uint32_t>(frame)) << 1) | (silhouette ? 1u : 0u);
}

// Far outside any screen, and far enough inside int range for every renderer's maths.
constexpr double kMaxPixel = 1e6;
bool sane(double v) { return v > -kMaxPixel && v < kMaxPixel; }  // false for NaN too

int key_sprite(uint64_t key) { return static_cast<int>(static_cast<uint32_t>(key >> 32)); }

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> lines(1);
  for (char c : s) {
    if (c == '\n' || c == '#') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts), output_format_(SDL_PIXELFORMAT_ARGB8888) {
  set_shortcuts(true);
  read_port();
  sx_ = port_w_ / view_.w;
  sy_ = port_h_ / view_.h;
}

SdlDraw::~SdlDraw() { forget_all(); }

void SdlDraw::read_port() {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  port_w_ = std::max(w, 1);
  port_h_ = std::max(h, 1);
}

uint32_t SdlDraw::target_format() const {
  Uint32 format = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
    if (SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0) return format;
  return output_format_;
}

void SdlDraw::begin_frame(const ViewRect& view, Color clear) {
  ++frame_count_;
  if (frame_count_ % kSweepEvery == 0) drop_idle();
  view_ = view;
  if (!(view_.w > 0)) view_.w = 1;
  if (!(view_.h > 0)) view_.h = 1;
  read_port();
  sx_ = port_w_ / view_.w;
  sy_ = port_h_ / view_.h;
  sync_fonts();
  clear_ = clear;
  clear_pending_ = true;
  // The clear waits for the first drawing, which may cover the whole target anyway.
  if (!shortcuts_) settle_clear();
}

void SdlDraw::settle_clear() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlDraw::set_shortcuts(bool on) {
  settle_clear();
  forget_all();
  shortcuts_ = on;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Both renderers keep ARGB pixels; RGBA textures cost a channel swap per pixel drawn.
  texture_format_ = SDL_PIXELFORMAT_RGBA32;
  for (Uint32 i = 0; on && i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) texture_format_ = SDL_PIXELFORMAT_ARGB8888;
}

void SdlDraw::forget(int sprite_id) {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (it->first.rfind(std::to_string(sprite_id) + '|', 0) == 0) {
      scaled_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (key_sprite(it->first) == sprite_id) {
      SDL_DestroyTexture(it->second.texture);
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlDraw::drop_idle() {
  // Pictures the screen has not shown for a while go, so memory follows what is on screen
  // rather than everything a long session has shown; they are made again if they return.
  const auto idle = [this](uint64_t last_used) { return last_used + kIdleFrames < frame_count_; };
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (idle(it->second.last_used)) {
      SDL_DestroyTexture(it->second.texture);
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (idle(it->second.last_used)) {
      scaled_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  while (!texts_.empty() && idle(texts_.back().last_used)) {
    SDL_DestroyTexture(texts_.back().texture);
    text_bytes_ -= static_cast<size_t>(texts_.back().w) * texts_.back().h * 4;
    text_index_.erase(texts_.back().key);
    texts_.pop_back();
  }
}

void SdlDraw::forget_all() {
  for (auto& f : frames_) SDL_DestroyTexture(f.second.texture);
  frames_.clear();
  for (auto& c : scaled_) SDL_DestroyTexture(c.second.texture);
  scaled_.clear();
  sightings_.clear();
  scaled_bytes_ = 0;
  for (auto& t : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  text_index_.clear();
  text_bytes_ = 0;
  measures_.clear();
}

// ---- sprites

namespace {
std::vector<Rgba> frame_pixels(const SpriteFrame& f, bool silhouette) {
  std::vector<Rgba> px(f.pixels);
  if (silhouette)
    for (Rgba& p : px) p.r = p.g = p.b = 255;
  return px;
}

std::vector<uint32_t> to_argb(const std::vector<Rgba>& pixels) {
  std::vector<uint32_t> out(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgba& p = pixels[i];
    out[i] = uint32_t{p.a} << 24 | uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b;
  }
  return out;
}
}  // namespace

SDL_Texture* SdlDraw::make_texture(const std::vector<Rgba>& pixels, int w, int h) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  if (texture_format_ == SDL_PIXELFORMAT_ARGB8888) {
    std::vector<uint32_t> argb = to_argb(pixels);
    SDL_UpdateTexture(tex, nullptr, argb.data(), w * 4);
  } else {
    SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  return tex;
}

const SdlDraw::FrameTexture* SdlDraw::frame_texture(const Sprite& s, int frame, bool silhouette, bool* temporary) {
  *temporary = s.id < 0;  // a sprite outside any bank has no stable key
  uint64_t key = frame_key(s.id, frame, silhouette);
  if (!*temporary) {
    auto it = frames_.find(key);
    if (it != frames_.end()) {
      if (it->second.w == s.width() && it->second.h == s.height() && it->second.version == s.version) {
        it->second.last_used = frame_count_;
        return &it->second;
      }
      forget(s.id);
    }
  }
  const SpriteFrame& f = s.frame(frame);
  if (f.pixels.size() != static_cast<size_t>(s.width()) * s.height()) return nullptr;
  FrameTexture made;
  made.texture = make_texture(frame_pixels(f, silhouette), s.width(), s.height());
  if (!made.texture) return nullptr;
  made.w = s.width();
  made.h = s.height();
  made.version = s.version;
  made.last_used = frame_count_;
  made.blank = std::all_of(f.pixels.begin(), f.pixels.end(), [](const Rgba& p) { return p.a == 0; });
  made.opaque = std::all_of(f.pixels.begin(), f.pixels.end(), [](const Rgba& p) { return p.a == 255; });
  if (*temporary) {
    temporary_ = made;
    return &temporary_;
  }
  made.key = key;
  return &(frames_[key] = made);
}

namespace {
void mirror(SDL_Surface* s, int flip) {
  auto row = [s](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}
}  // namespace

SDL_Texture* SdlDraw::scaled_copy(const FrameTexture& ft, const Sprite& s, int frame, bool silhouette, int sx, int sy,
                                  int sw, int sh, int w, int h, int flip, bool unblended) {
  // A single row (or column) stretched the other way is that row on every line: a band
  // of it is kept, and laid side by side.
  int cw = sw == 1 ? std::min(w, kBand) : w, ch = sh == 1 ? std::min(h, kBand) : h;
  size_t bytes = static_cast<size_t>(cw) * ch * 4;
  if (ft.key == 0 || bytes > kScaledCacheBytes / 2) return nullptr;
  std::string key = std::to_string(key_sprite(ft.key)) + '|' + std::to_string(ft.key) + '|' + std::to_string(sx) + '|' +
                    std::to_string(sy) + '|' + std::to_string(sw) + '|' + std::to_string(sh) + '|' + std::to_string(cw) +
                    '|' + std::to_string(ch) + '|' + std::to_string(flip) + (unblended ? "|u" : "");
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    it->second.last_used = frame_count_;
    return it->second.texture;
  }
  // Only what is drawn alike frame after frame earns a copy; a picture growing or
  // shrinking at the screen's edge would make a new one every frame.
  auto seen = sightings_.find(key);
  if (seen == sightings_.end() || seen->second + 1 < frame_count_) {
    if (sightings_.size() > 512) sightings_.clear();
    sightings_[key] = frame_count_;
    return nullptr;
  }
  sightings_.erase(seen);
  while (scaled_bytes_ + bytes > kScaledCacheBytes && !scaled_.empty()) {
    auto oldest = std::min_element(scaled_.begin(), scaled_.end(),
                                   [](const auto& a, const auto& b) { return a.second.last_used < b.second.last_used; });
    scaled_bytes_ -= oldest->second.bytes;
    SDL_DestroyTexture(oldest->second.texture);
    scaled_.erase(oldest);
  }
  // Scaled as SDL scales a picture it must cut: the whole stretch, unblended, and then
  // mirrored as SDL mirrors it, after the stretch.
  std::vector<uint32_t> argb = to_argb(frame_pixels(s.frame(frame), silhouette));
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), s.width(), s.height(), 32, s.width() * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  // A copy drawn unblended is kept in the target's own format, so SDL copies its rows
  // as they are instead of converting every pixel.
  const uint32_t format = unblended ? target_format() : uint32_t{SDL_PIXELFORMAT_ARGB8888};
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, format);
  SDL_Texture* tex = nullptr;
  if (from && to) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect src{sx, sy, sw, sh}, dst{0, 0, cw, ch};
    if (SDL_BlitScaled(from, &src, to, &dst) == 0) {
      mirror(to, flip);
      tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, cw, ch);
      if (tex && SDL_UpdateTexture(tex, nullptr, to->pixels, to->pitch) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
      }
    }
  }
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  if (!tex) return nullptr;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  scaled_[key] = {tex, bytes, frame_count_};
  scaled_bytes_ += bytes;
  return tex;
}

void SdlDraw::copy(SDL_Texture* tex, int sx, int sy, int sw, int sh, double ax, double ay, double ox,
                   double oy, const SpriteDraw& how, const FrameTexture* sprite, const Sprite* s, int frame) {
  double xs = how.xscale, ys = how.yscale;
  if (sw <= 0 || sh <= 0 || xs == 0 || ys == 0) return;
  // The mirrored image still hangs from the same origin: its left edge is where the
  // source's right edge lands.
  double left = ax + (xs > 0 ? -ox * xs : (sw - ox) * xs);
  double top = ay + (ys > 0 ? -oy * ys : (sh - oy) * ys);
  double l = to_px_x(left), t = to_px_y(top);
  double w = sw * std::fabs(xs) * sx_, h = sh * std::fabs(ys) * sy_;
  if (!sane(l) || !sane(t) || !sane(w) || !sane(h)) return;
  double angle = std::isfinite(how.angle) ? std::fmod(how.angle, 360.0) : 0.0;
  if (angle == 0) {
    // Whole pixels, so every renderer rounds the same way.
    double r = std::round(l + w), b = std::round(t + h);
    l = std::round(l);
    t = std::round(t);
    w = r - l;
    h = b - t;
    if (w <= 0 || h <= 0) return;
  }
  int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_BlendMode blend = how.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Blending a fully opaque picture at full opacity gives its own pixels: a plain copy.
  // (SDL turns and mirrors unblended pictures another way, so only straight copies.)
  const bool unblended = shortcuts_ && !how.additive && sprite && sprite->opaque && to_byte(how.alpha) == 255;
  if (unblended && angle == 0 && flip == 0) blend = SDL_BLENDMODE_NONE;
  if (shortcuts_) {
    if (to_byte(how.alpha) == 0 || (sprite && sprite->blank)) return;
    // What lies wholly off the target draws nothing; turned copies are bounded by
    // the circle their corners turn on.
    double px = to_px_x(ax), py = to_px_y(ay);
    double bl = l, bt = t, br = l + w, bb = t + h;
    if (angle != 0) {
      double r = std::max(std::hypot(l - px, t - py), std::hypot(l + w - px, t + h - py));
      r = std::max({r, std::hypot(l + w - px, t - py), std::hypot(l - px, t + h - py)});
      bl = px - r, bt = py - r, br = px + r, bb = py + r;
    }
    if (br < -1 || bb < -1 || bl > port_w_ + 1 || bt > port_h_ + 1) return;
    bool stretched = static_cast<int>(w) != sw || static_cast<int>(h) != sh;
    bool overhangs = l < 0 || t < 0 || l + w > port_w_ || t + h > port_h_;
    if (software_ && sprite && s && angle == 0 && stretched && overhangs) {
      int iw = static_cast<int>(w), ih = static_cast<int>(h), il = static_cast<int>(l), it = static_cast<int>(t);
      if (SDL_Texture* scaled =
              scaled_copy(*sprite, *s, frame, how.silhouette, sx, sy, sw, sh, iw, ih, flip, unblended)) {
        SDL_Rect vis{std::max(il, 0), std::max(it, 0), 0, 0};
        vis.w = std::min(il + iw, port_w_) - vis.x;
        vis.h = std::min(it + ih, port_h_) - vis.y;
        if (vis.w <= 0 || vis.h <= 0) return;
        // An unblended copy over the whole target (the backdrop) leaves nothing of the clear.
        if (unblended && vis.x == 0 && vis.y == 0 && vis.w == port_w_ && vis.h == port_h_) clear_pending_ = false;
        settle_clear();
        SDL_SetTextureColorMod(scaled, how.tint.r, how.tint.g, how.tint.b);
        SDL_SetTextureAlphaMod(scaled, to_byte(how.alpha));
        SDL_SetTextureBlendMode(scaled, unblended ? SDL_BLENDMODE_NONE : blend);
        // Copied one to one, never stretched; a band is repeated along its row or column.
        int step_x = sw == 1 ? std::min(iw, kBand) : vis.w, step_y = sh == 1 ? std::min(ih, kBand) : vis.h;
        for (int y = vis.y; y < vis.y + vis.h; y += step_y)
          for (int x = vis.x; x < vis.x + vis.w; x += step_x) {
            SDL_Rect to{x, y, std::min(step_x, vis.x + vis.w - x), std::min(step_y, vis.y + vis.h - y)};
            SDL_Rect from{sw == 1 ? 0 : x - il, sh == 1 ? 0 : y - it, to.w, to.h};
            SDL_RenderCopy(renderer_, scaled, &from, &to);
          }
        return;
      }
    }
  }
  settle_clear();
  SDL_Rect src{sx, sy, sw, sh};
  SDL_FRect dst{static_cast<float>(l), static_cast<float>(t), static_cast<float>(w), static_cast<float>(h)};
  SDL_FPoint centre{static_cast<float>(to_px_x(ax) - l), static_cast<float>(to_px_y(ay) - t)};
  SDL_SetTextureColorMod(tex, how.tint.r, how.tint.g, how.tint.b);
  SDL_SetTextureAlphaMod(tex, to_byte(how.alpha));
  SDL_SetTextureBlendMode(tex, blend);
  // SDL turns clockwise on a y-down screen; the game's angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlDraw::sprite(const Sprite& s, double x, double y, const SpriteDraw& how) {
  if (s.frame_count() == 0 || s.width() <= 0 || s.height() <= 0 || how.alpha <= 0) return;
  int frame = s.frame_for(how.frame);
  bool temporary = false;
  const FrameTexture* ft = frame_texture(s, frame, how.silhouette, &temporary);
  if (!ft) return;
  copy(ft->texture, 0, 0, s.width(), s.height(), x, y, s.origin_x(), s.origin_y(), how, ft, &s, frame);
  if (temporary) SDL_DestroyTexture(ft->texture);
}

void SdlDraw::sprite_part(const Sprite& s, int frame, int sx, int sy, int sw, int sh, double x, double y,
                          const SpriteDraw& how) {
  if (s.frame_count() == 0 || how.alpha <= 0) return;
  // Clip to the picture; (x, y) stays where the requested rectangle's corner would be.
  int cx = std::max(sx, 0), cy = std::max(sy, 0);
  int cr = static_cast<int>(std::min<int64_t>(int64_t{sx} + sw, s.width()));
  int cb = static_cast<int>(std::min<int64_t>(int64_t{sy} + sh, s.height()));
  if (cr <= cx || cb <= cy) return;
  bool temporary = false;
  int f = s.frame_for(frame);
  const FrameTexture* ft = frame_texture(s, f, how.silhouette, &temporary);
  if (!ft) return;
  copy(ft->texture, cx, cy, cr - cx, cb - cy, x, y, sx - cx, sy - cy, how, ft, &s, f);
  if (temporary) SDL_DestroyTexture(ft->texture);
}

// ---- shapes

void SdlDraw::fill(bool additive) {
  settle_clear();
  if (verts_.empty()) return;
  for (const SDL_Vertex& v : verts_) {
    if (!sane(v.position.x) || !sane(v.position.y)) return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                     indices_.empty() ? nullptr : indices_.data(), static_cast<int>(indices_.size()));
}

void SdlDraw::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline,
                   bool additive) {
  settle_clear();
  if (alpha <= 0 || !sane(to_px_x(x1)) || !sane(to_px_x(x2)) || !sane(to_px_y(y1)) || !sane(to_px_y(y2)))
    return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // Whole pixels, at least one, so thin bars neither vanish nor differ between renderers.
  int l = static_cast<int>(std::lround(to_px_x(x1))), t = static_cast<int>(std::lround(to_px_y(y1)));
  int r = std::max(static_cast<int>(std::lround(to_px_x(x2))), l + 1);
  int b = std::max(static_cast<int>(std::lround(to_px_y(y2))), t + 1);
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(alpha));
  // Edges one room unit (at least one pixel) thick.
  int tx = std::max(1, static_cast<int>(std::lround(sx_))),
      ty = std::max(1, static_cast<int>(std::lround(sy_)));
  if (!outline || r - l <= 2 * tx || b - t <= 2 * ty) {
    SDL_Rect box{l, t, r - l, b - t};
    SDL_RenderFillRect(renderer_, &box);
    return;
  }
  // Four edges that do not overlap, so a translucent outline has even corners.
  SDL_Rect edges[4] = {{l, t, r - l, ty},
                       {l, b - ty, r - l, ty},
                       {l, t + ty, tx, b - t - 2 * ty},
                       {r - tx, t + ty, tx, b - t - 2 * ty}};
  SDL_RenderFillRects(renderer_, edges, 4);
}

void SdlDraw::circle(double x, double y, double r, Color c, double alpha, bool outline) {
  settle_clear();
  if (!(r > 0) || !sane(r * (sx_ + sy_)) || alpha <= 0) return;
  double rx = r * sx_, ry = r * sy_;
  int segments = std::clamp(static_cast<int>(std::ceil(2 * kPi * std::max(rx, ry) / 4)), 12, 128);
  float cx = to_px_x(x), cy = to_px_y(y);
  if (!sane(cx) || !sane(cy)) return;
  SDL_Color col{c.r, c.g, c.b, to_byte(alpha)};
  verts_.clear();
  indices_.clear();
  if (!outline) {
    verts_.push_back({{cx, cy}, col, {0, 0}});
    for (int i = 0; i < segments; ++i) {
      double a = 2 * kPi * i / segments;
      verts_.push_back(
          {{static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy + ry * std::sin(a))},
           col,
           {0, 0}});
    }
    for (int i = 0; i < segments; ++i) {
      indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
  } else if (std::max(sx_, sy_) < 2) {
    // Thin triangles rasterise with gaps; one pixel is a plain polyline.
    std::vector<SDL_FPoint> pts;
    for (int i = 0; i <= segments; ++i) {
      double a = 2 * kPi * i / segments;
      pts.push_back({static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy + ry * std::sin(a))});
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
    return;
  } else {
    // A ring one room unit wide, centred on the radius.
    double hx = sx_ / 2, hy = sy_ / 2;
    for (int i = 0; i < segments; ++i) {
      double a = 2 * kPi * i / segments, ca = std::cos(a), sa = std::sin(a);
      verts_.push_back(
          {{static_cast<float>(cx + (rx + hx) * ca), static_cast<float>(cy + (ry + hy) * sa)}, col, {0, 0}});
      verts_.push_back({{static_cast<float>(cx + std::max(rx - hx, 0.0) * ca),
                         static_cast<float>(cy + std::max(ry - hy, 0.0) * sa)},
                        col,
                        {0, 0}});
    }
    for (int i = 0; i < segments; ++i) {
      int o = 2 * i, io = 2 * i + 1, n = 2 * ((i + 1) % segments), in = n + 1;
      indices_.insert(indices_.end(), {o, n, io, io, n, in});
    }
  }
  fill(false);
}

void SdlDraw::line(double x1, double y1, double x2, double y2, double width, Color c, double alpha) {
  settle_clear();
  if (alpha <= 0) return;
  double ax = to_px_x(x1), ay = to_px_y(y1), bx = to_px_x(x2), by = to_px_y(y2);
  double w = std::max(1.0, std::fabs(width) * (sx_ + sy_) / 2);
  double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  double nx, ny;
  if (len < 1e-9) {
    // A dot: a square as wide as the line.
    nx = 0;
    ny = w / 2;
    ax -= w / 2;
    bx += w / 2;
  } else {
    nx = -dy / len * w / 2;
    ny = dx / len * w / 2;
  }
  SDL_Color col{c.r, c.g, c.b, to_byte(alpha)};
  if (w < 1.5 && len >= 1e-9) {
    if (!sane(ax) || !sane(ay) || !sane(bx) || !sane(by)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderDrawLineF(renderer_, static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                        static_cast<float>(by));
    return;
  }
  auto v = [&](double px, double py) {
    return SDL_Vertex{{static_cast<float>(px), static_cast<float>(py)}, col, {0, 0}};
  };
  verts_ = {v(ax + nx, ay + ny), v(bx + nx, by + ny), v(bx - nx, by - ny), v(ax - nx, ay - ny)};
  indices_ = {0, 1, 2, 0, 2, 3};
  fill(false);
}

void SdlDraw::triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                       double alpha, bool additive) {
  if (alpha <= 0) return;
  SDL_Color col{c.r, c.g, c.b, to_byte(alpha)};
  verts_ = {{{to_px_x(x1), to_px_y(y1)}, col, {0, 0}},
            {{to_px_x(x2), to_px_y(y2)}, col, {0, 0}},
            {{to_px_x(x3), to_px_y(y3)}, col, {0, 0}}};
  indices_.clear();
  fill(additive);
}

// ---- text

void SdlDraw::sync_fonts() {
  if (fonts_.generation() == font_generation_) return;
  font_generation_ = fonts_.generation();
  for (auto& t : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  text_index_.clear();
  text_bytes_ = 0;
  measures_.clear();
}

int text_pixel_size(double wanted) {
  // Exact up to 64 pixels; above, steps of under 1/32 so that a text whose scale
  // animates reuses a handful of pictures, each stretched by at most a pixel or two.
  int px = static_cast<int>(std::lround(wanted));
  if (px <= 64) return std::max(px, 1);
  int step = 1;
  while (px / step >= 64) step *= 2;
  step /= 2;
  px = static_cast<int>(std::lround(wanted / step)) * step;
  return std::min(px, FontSet::kMaxPixelSize);
}

const SdlDraw::TextTexture* SdlDraw::text_texture(const std::string& utf8, int font, HAlign align, int px) {
  std::string key = std::to_string(font) + '|' + std::to_string(px) + '|' +
                    std::to_string(static_cast<int>(align)) + '|' + utf8;
  auto found = text_index_.find(key);
  if (found != text_index_.end()) {
    texts_.splice(texts_.begin(), texts_, found->second);
    found->second->last_used = frame_count_;
    return &*found->second;
  }
  const FontSpec* def = fonts_.find(font);
  TTF_Font* face = def ? fonts_.face(font, utf8, px) : nullptr;
  if (!face) return nullptr;

  std::vector<std::string> lines = split_lines(utf8);
  std::vector<SDL_Surface*> rendered;
  int w = 0;
  for (const std::string& l : lines) {
    SDL_Surface* s =
        l.empty() ? nullptr : TTF_RenderUTF8_Blended(face, l.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) w = std::max(w, s->w);
    rendered.push_back(s);
  }
  int skip = TTF_FontLineSkip(face);
  int h = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(face);
  SDL_Texture* tex = nullptr;
  if (w > 0 && h > 0 && w <= kMaxTextPixels && h <= kMaxTextPixels) {
    if (SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_FillRect(block, nullptr, 0);
      for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        int x = align == HAlign::left ? 0 : align == HAlign::right ? w - s->w : (w - s->w) / 2;
        SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, block, &at);
      }
      tex = SDL_CreateTextureFromSurface(renderer_, block);
      SDL_FreeSurface(block);
    }
  }
  for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);  // glyphs are smooth; only sprites are pixel art

  // Bounded in count and in pixels: a large window's texts are large, and a score that
  // changes with every kill makes a new one each time.
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  while (!texts_.empty() && (texts_.size() >= kTextCacheSize || text_bytes_ + bytes > kTextCacheBytes)) {
    SDL_DestroyTexture(texts_.back().texture);
    text_bytes_ -= static_cast<size_t>(texts_.back().w) * texts_.back().h * 4;
    text_index_.erase(texts_.back().key);
    texts_.pop_back();
  }
  text_bytes_ += bytes;
  texts_.push_front({key, tex, w, h, static_cast<double>(def->px_size) / px, frame_count_});
  text_index_[key] = texts_.begin();
  return &texts_.front();
}

void SdlDraw::text(double x, double y, const std::string& utf8, const TextStyle& style) {
  if (utf8.empty() || style.alpha <= 0) return;
  sync_fonts();
  const FontSpec* def = fonts_.find(style.font);
  if (!def) return;
  // Rasterise at the size the text has on screen, scale and window included, so large
  // and stretched texts are as sharp as small ones.
  const double drawn = std::max(std::abs(style.xscale), std::abs(style.yscale));
  const int px = text_pixel_size(def->px_size * sy_ * drawn);
  const TextTexture* t = text_texture(utf8, style.font, style.halign, px);
  if (!t) return;
  double fx = style.halign == HAlign::left ? 0 : style.halign == HAlign::right ? 1 : 0.5;
  double fy = style.valign == VAlign::top ? 0 : style.valign == VAlign::bottom ? 1 : 0.5;
  SpriteDraw how;
  how.xscale = style.xscale * t->units_per_pixel;
  how.yscale = style.yscale * t->units_per_pixel;
  how.angle = style.angle;
  how.tint = style.color;
  how.alpha = style.alpha;
  copy(t->texture, 0, 0, t->w, t->h, x, y, fx * t->w, fy * t->h, how);
}

SdlDraw::Measure SdlDraw::measure(const std::string& utf8, int font) {
  sync_fonts();
  std::string key = std::to_string(font) + '|' + utf8;
  auto it = measures_.find(key);
  if (it != measures_.end()) return it->second;
  Measure m;
  const FontSpec* def = fonts_.find(font);
  // Measured at the nominal size, so layout is the same whatever the window size.
  if (TTF_Font* face = def ? fonts_.face(font, utf8, def->px_size) : nullptr) {
    std::vector<std::string> lines = split_lines(utf8);
    int w = 0;
    for (const std::string& l : lines) {
      int lw = 0, lh = 0;
      if (!l.empty() && TTF_SizeUTF8(face, l.c_str(), &lw, &lh) == 0) w = std::max(w, lw);
    }
    m.w = w;
    m.h = static_cast<double>(lines.size() - 1) * TTF_FontLineSkip(face) + TTF_FontHeight(face);
  }
  if (measures_.size() >= kMaxMeasures) measures_.clear();
  measures_[key] = m;
  return m;
}

double SdlDraw::text_width(const std::string& utf8, int font) { return measure(utf8, font).w; }
double SdlDraw::text_height(const std::string& utf8, int font) { return measure(utf8, font).h; }

}  // namespace zv
