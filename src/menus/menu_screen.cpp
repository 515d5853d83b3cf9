/*
 * Prepares a menu screen in one call; where there are no services or no adverts, only the advert
 * load is skipped.
 */
#include "menus/menu_screen.h"

#include "core/game.h"
#include "core/screen_layout.h"
#include "effects/shine.h"
#include "platform/services.h"

namespace zv {

void open_menu_screen(Game& g) {
  if (g.services && g.services->adverts) g.services->adverts->load();
  apply_screen_layout(g.gs, *g.world, g.device_display_width(), g.device_display_height());
  screen_fade_in(*g.world);
}

}  // namespace zv
