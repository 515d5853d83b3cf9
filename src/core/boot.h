#pragma once
// The boot screen: sets the game up, shows the splash with a tip for 80 frames,
// then routes to the first-launch tutorial or to the home screen.
#include <string>

#include "core/fonts.h"
#include "core/game.h"

namespace zv {

struct SplashLanguage {
  std::string file;
  FontId font;
};

// The splash's language file and font from the operating system's language and region.
SplashLanguage splash_language(const std::string& language, const std::string& region);

// The key of the tip shown when the wall clock reads `second`.
std::string tip_key(int second);

struct Settings;

// Boot values of the fields that are not saved.
void set_boot_values(GameState& gs);
// The game-services identifiers and the store address, from the deployment settings.
void take_settings(const Settings& settings, GameState& gs);

// What start-up does before any screen: the view, the save file, the boot values,
// the settings and the platform services. Returns the saved `connect`.
double boot_game(Game& g);

struct trg_begin : GameObject {
  ZV_OBJECT(trg_begin, GameObject)
  double ttt = 80;
  double connect = 0;
  std::string word0;  // the tip
  std::string word2;  // its heading
  FontId font = ft_en;
  bool routed = false;

  void create() override;
  void draw() override;

 private:
  void route();
};

}  // namespace zv
