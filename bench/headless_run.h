#pragma once
// A run 60 frames in, on a headless screen of w x h with the game's fonts and pictures,
// for benchmarks of whole frames. False when there is no headless screen.
#include <string>

#include "app/start_screen.h"
#include "core/fonts.h"
#include "core/language.h"
#include "core/lasting_objects.h"
#include "engine/measuring_draw.h"
#include "game_fixture.h"
#include "platform/sdl_video.h"

inline bool start_headless_run(GameFixture& f, zv::SdlVideo& video, int w, int h) {
  using namespace zv;
  VideoOptions o;
  o.headless = true;
  o.display_w = w;
  o.display_h = h;
  if (!video.open(o, nullptr)) return false;
  for (int i = 0; i < font_count; ++i)
    video.fonts().add(i, FontSpec{font_name(static_cast<FontId>(i)), kFontPixelSize});
  f.world->set_sprites(game_sprites());
  choose_game_language(f.game);
  create_lasting_objects(f.game);
  create_first_planets(f.game);
  std::string error;
  start_screen(f.game, "game", error);
  MeasuringDraw measure(video.draw());
  for (int i = 0; i < 60; ++i) f.world->run_frame({}, measure);
  return true;
}
