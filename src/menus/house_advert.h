#pragma once
// Our own advert, for a machine without an advert network: the studio's logo, one of
// the game's tips and a countdown to the reward, over the whole screen. The advert
// service says when it is on screen; the advertising controller draws it.
#include "core/game.h"

namespace zv {

struct AdvertScreen;

void draw_house_advert(GameObject& drawer, const AdvertScreen& advert);

}  // namespace zv
