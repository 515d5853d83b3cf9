/*
 * Hides and shows widgets by overwriting image_alpha on every live ui_mother, so showing gives
 * full opacity whatever the value was before.
 */
#include "core/screen_widget.h"

#include "engine/numbers.h"
#include "engine/world.h"

namespace zv {

bool ui_mother::opaque() const { return approx_eq(image_alpha, 1); }

namespace {
void set_widget_alpha(World& w, double alpha) {
  w.each<ui_mother>([alpha](ui_mother& u) { u.image_alpha = alpha; });
}
}  // namespace

void hide_screen_widgets(World& w) { set_widget_alpha(w, 0); }
void show_screen_widgets(World& w) { set_widget_alpha(w, 1); }

}  // namespace zv
