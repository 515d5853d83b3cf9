#pragma once
// A whole game drawn by the real renderer into a 360 x 640 headless window, with the
// shipped pictures. `keep(name)` saves the last frame to $ZV_SCENE_DIR when it is set
// (for looking at) and returns how many pixels are lit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/language.h"
#include "core/lasting_objects.h"
#include "game_fixture.h"
#include "platform/png_file.h"
#include "platform/sdl_video.h"

struct SceneFixture : ::testing::Test {
  GameFixture f;
  zv::SdlVideo video;

  void SetUp() override { open(360, 640); }
  // Opens the headless window at a display size and loads the fonts and pictures.
  void open(int display_w, int display_h) {
    zv::VideoOptions o;
    o.headless = true;
    o.display_w = display_w;
    o.display_h = display_h;
    ASSERT_TRUE(video.open(o, nullptr));
    for (int i = 0; i < zv::font_count; ++i)
      video.fonts().add(i, zv::FontSpec{zv::font_name(static_cast<zv::FontId>(i)), zv::kFontPixelSize});
    f.world->set_sprites(game_sprites());
    f.device.display_width = display_w;
    f.device.display_height = display_h;
    zv::choose_game_language(f.game);
  }
  // The space background and the coin counter, as the boot screen leaves them.
  void add_background() {
    zv::create_lasting_objects(f.game);
    zv::create_first_planets(f.game);
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      video.draw().begin_frame(f.world->visible_view(), zv::kBlack);
      f.world->run_frame({}, video.draw());
      video.draw().end_frame();
    }
  }
  long keep(const std::string& name) {
    zv::Image img = video.read_pixels();
    if (const char* dir = std::getenv("ZV_SCENE_DIR")) zv::save_png(std::string(dir) + "/" + name + ".png", img);
    long lit = 0;
    for (const zv::Rgba& p : img.pixels) lit += (p.r | p.g | p.b) > 40;
    return lit;
  }
};
