#pragma once
// A headless game with the shipped pictures and texts, for menu screens: taps on
// widgets, the floating messages shown, and the save file as it now reads.
#include <gtest/gtest.h>

#include <string>

#include "core/floating_words.h"
#include "core/language.h"
#include "core/save_file.h"
#include "game_fixture.h"

struct MenuFixture : ::testing::Test {
  GameFixture f;
  zv::InputTracker in;

  void SetUp() override {
    f.world->set_sprites(game_sprites());
    zv::choose_game_language(f.game);
  }
  zv::GameState& gs() { return f.game.gs; }
  // Down in one frame, up on the same point in the next.
  void tap(double x, double y) {
    in.touch(zv::TouchAction::down, 0, x, y);
    f.frame(in);
    in.touch(zv::TouchAction::up, 0, x, y);
    f.frame(in);
  }
  void tap(const zv::Instance& b) { tap(b.x, b.y); }
  bool said(const std::string& text) {
    bool found = false;
    f.world->each<zv::trg_words>([&](zv::trg_words& w) { found = found || w.word == text; });
    return found;
  }
  zv::GameState saved() {
    zv::GameState s;
    zv::SaveFile(f.save_path()).load(s);
    return s;
  }
};
