/*
 * Moves photos from PNG files into the sprite bank and draws them. A name derived from the file
 * ties the steps together: loading, looking up and freeing all reach the same picture. Freeing
 * puts a 1 by 1 blank under that name, and the height test treats such a blank as no photo.
 */
#include "menus/photo_album.h"

#include <utility>
#include <vector>

#include "core/game.h"
#include "core/screen_layout.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "platform/data_dir.h"
#include "platform/png_file.h"

namespace zv {

namespace {

std::string picture_name(const std::string& file) { return "s_photo:" + file; }

bool holds_photo(const Sprite* s) { return s && s->frame_count() > 0 && s->height() > 1; }

}  // namespace

int load_photo(Game& g, const std::string& file) {
  if (g.finish_screenshots) g.finish_screenshots();  // the photo may still be on its way to disk
  Image img;
  const std::string path = g.data_dir.empty() ? std::string() : join_path(g.data_dir, file);
  // A file that fails to load also clears the picture an earlier load left, so an old photo is not
  // shown in its place. Images one pixel wide or high are refused.
  if (path.empty() || !file_exists(path) || !load_png(path, img) || img.width <= 1 || img.height <= 1) {
    free_photo(*g.world, file);
    return -1;
  }
  Sprite s(picture_name(file), img.width, img.height, img.width / 2.0, img.height / 2.0);
  s.add_frame(std::move(img.pixels));
  return g.world->sprites().add(std::move(s));
}

int photo_picture(const World& w, const std::string& file) {
  int id = w.sprites().id_of(picture_name(file));
  return holds_photo(w.sprites().get(id)) ? id : -1;
}

int death_photo_stand_in(const World& w) { return w.sprites().id_of("s_photo_none"); }

void free_photo(World& w, const std::string& file) {
  if (w.sprites().id_of(picture_name(file)) < 0) return;
  Sprite empty(picture_name(file), 1, 1, 0, 0);
  empty.add_frame({Rgba{}});
  w.sprites().add(std::move(empty));
}

void draw_photo(Draw& d, const Sprite& photo, double x, double y, double scale, double angle, double alpha) {
  if (!holds_photo(&photo)) return;
  SpriteDraw how;
  // Dividing by the photo's own height makes screen size irrelevant: one twice the room's height,
  // drawn at 0.2, gets a factor of 0.1.
  how.xscale = how.yscale = scale * kRoomHeight / photo.height();
  how.angle = angle;
  how.alpha = alpha;
  d.sprite(photo, x, y, how);
}

}  // namespace zv
