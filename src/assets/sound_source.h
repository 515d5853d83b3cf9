#pragma once
// The text form of sound effects and music, described in docs/assets.md.
#include <string>
#include <vector>

#include "assets/asset_report.h"
#include "assets/music_sequencer.h"
#include "assets/sound_effect.h"

namespace zv {

// Limits that keep a damaged definition from asking for absurd renders.
constexpr double kMaxEffectSeconds = 10;
constexpr double kMaxMusicSeconds = 180;

struct SoundDefinition {
  std::string name;
  int line = 0;
  bool music = false;
  SoundEffect effect;  // when !music
  Song song;           // when music
};

// Every well-formed definition of `text`, in file order. A definition with any fault
// is left out and its first fault reported with its line; the others still load.
std::vector<SoundDefinition> parse_sound_source(const std::string& text, const std::string& file,
                                                std::vector<AssetMessage>& messages);

SoundSamples render_definition(const SoundDefinition& def);
SoundSamples render_definition(const SoundDefinition& def, RenderScratch& scratch);

}  // namespace zv
