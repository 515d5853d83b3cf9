#include "platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace zv {

bool save_png(const std::string& path, const Image& image) {
  if (path.empty() || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    return false;
  }
  // SDL wants a mutable pointer but only reads the pixels.
  void* pixels = const_cast<Rgba*>(image.pixels.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  std::string tmp = path + ".tmp";
  bool ok = IMG_SavePNG(surface, tmp.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

bool load_png(const std::string& path, Image& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  bool ok = rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0;
  if (ok) {
    Image img(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
      std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width], src + static_cast<size_t>(y) * rgba->pitch,
                  static_cast<size_t>(img.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    out = std::move(img);
  }
  SDL_FreeSurface(rgba);
  return ok;
}

}  // namespace zv
