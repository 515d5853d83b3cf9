#pragma once
// Short texts that rise from a point and fade out: refusals, rewards, power-up names,
// kill-chain counts, tutorial hints. The creator places one, sets `word` (and maybe
// `ttt`, `spd`, colours) and forgets it.
#include <string>

#include "core/game.h"
#include "engine/color.h"

namespace zv {

// The common message: scale 1.5, white over a dark grey shadow.
struct trg_words : GameObject {
  ZV_OBJECT(trg_words, GameObject)
  std::string word;
  double ttt = 45;
  double spd = 2;
  void create() override;
  void draw() override;
};

// The tutorial's message, in the language's own font.
struct trg_words_new : GameObject {
  ZV_OBJECT(trg_words_new, GameObject)
  std::string word;
  double ttt = 45;
  double spd = 2;
  double scale = 1.5;
  void create() override;
  void draw() override;
};

// A smaller message at scale 1 with colours of its own.
struct trg_words_lit : GameObject {
  ZV_OBJECT(trg_words_lit, GameObject)
  std::string word;
  double ttt = 45;
  double spd = 2;
  Color ccc1 = kWhite;
  Color ccc2 = Color{128, 128, 128};
  void create() override;
  void draw() override;
};

// The font trg_words_new uses for a language file; the game font when it has none.
FontId tutorial_font(const std::string& file, FontId game_font);

// Where a message about a thing at (x, y) goes: inside the playfield, counting 25
// units per character, and at y 35 when the thing is at or above the top edge.
void place_inside_playfield(const GameState& gs, const std::string& text, double& x, double& y);

// Creates a message at (x, y), kept inside the playfield.
trg_words* float_words(World& w, double x, double y, const std::string& text);

}  // namespace zv
