/*
 * Converts between Image and PNG with SDL_image, holding the encoded bytes in memory both ways.
 * Saving lets the encoder write into a string through a small set of stream callbacks, then hands
 * the string to write_file_atomically. Loading reads the whole file under a size limit, decodes it
 * and converts it to RGBA32.
 */
#include "platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <utility>

#include "platform/file_read.h"
#include "platform/file_write.h"

namespace zv {

namespace {

// An SDL stream that appends to a string, so the PNG is made in memory and written
// by the one writer that checks every byte reached the disk.
Sint64 rw_size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// Writes only append, so the position is always the size; asking for it is the one seek answered.
Sint64 rw_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  return whence == RW_SEEK_CUR && offset == 0 ? rw_size(rw) : -1;
}
size_t rw_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t rw_write(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
  // SDL expects the number of items written, not bytes.
  return n;
}
int rw_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool encode_png(const Image& image, std::string& out) {
  out.clear();
  // SDL reads width * height pixels through a bare pointer, so a shorter vector would be read past
  // its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    return false;
  }
  // SDL wants a mutable pointer but only reads the pixels.
  void* pixels = const_cast<Rgba*>(image.pixels.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_RWops* rw = SDL_AllocRW();
  bool ok = rw != nullptr;
  if (ok) {
    rw->size = rw_size;
    rw->seek = rw_seek;
    rw->read = rw_read;
    rw->write = rw_write;
    rw->close = rw_close;
    rw->hidden.unknown.data1 = &out;
    // With freedst set, SDL_image closes the stream through rw_close, so it must not be freed
    // again here.
    ok = IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0;
  }
  SDL_FreeSurface(surface);
  if (!ok) out.clear();
  return ok && !out.empty();
}

bool save_png(const std::string& path, const Image& image) {
  std::string bytes;
  return !path.empty() && encode_png(image, bytes) && write_file_atomically(path, bytes);
}

bool load_png(const std::string& path, Image& out) {
  std::string bytes;
  if (read_regular_file(path, kMaxPngBytes, bytes) != FileRead::ok || bytes.empty()) return false;
  // The stream reads straight from `bytes`, which must outlive the decoding.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1);
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  bool ok = rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0;
  if (ok) {
    Image img(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4.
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
