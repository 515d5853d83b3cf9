#pragma once
// PNG files to and from plain RGBA images. Both report failure instead of throwing:
// a missing, damaged or unwritable file is an ordinary event for screenshots.
#include <cstddef>
#include <string>

#include "engine/image.h"

namespace zv {

// A screen-sized PNG is a few megabytes; a file far larger is not a picture of ours.
constexpr size_t kMaxPngBytes = 64u << 20;

// The PNG file's bytes; false for an empty image.
bool encode_png(const Image& image, std::string& out);

// Encodes, then writes next to the target and renames over it, so a failed write
// (a full disk included) leaves any earlier file as it was. False for an empty
// image or a write that did not fully reach the disk.
bool save_png(const std::string& path, const Image& image);

// Any picture SDL_image can read from a regular file of at most kMaxPngBytes,
// converted to straight-alpha RGBA. On failure `out` is left untouched.
bool load_png(const std::string& path, Image& out);

}  // namespace zv
