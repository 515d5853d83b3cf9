#pragma once
// The run's photos as pictures the game can draw: each file is loaded into a fixed
// picture of the world's sprite bank (one per file), centred, and freed again when
// the photo button and the gallery go. A photo covers the room's height at scale 1,
// whatever the size of the screen it was taken on.
#include <string>

namespace zv {

class Draw;
class Sprite;
class World;
struct Game;

// The picture of `file` (a photo file of the data folder), or -1 when the file is
// missing or is no picture.
int load_photo(Game& g, const std::string& file);
// The picture `file` was loaded into, or -1 when it holds none.
int photo_picture(const World& w, const std::string& file);
// The picture of `file` holds nothing afterwards.
void free_photo(World& w, const std::string& file);

// What stands in for the death photo when its file is missing; -1 without the picture.
int death_photo_stand_in(const World& w);

// Draws a photo at room scale `scale` (0.2 for a thumbnail, 0.6 focused).
void draw_photo(Draw& d, const Sprite& photo, double x, double y, double scale, double angle, double alpha);

}  // namespace zv
