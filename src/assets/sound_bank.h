#pragma once
// Every sound of the game by name, numbered densely from 0 in the order added. Sounds
// from definitions are made only when something needs them: the game hands the audio
// backend recipes, and samples() renders (and keeps) a sound for export and tests.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/sound_source.h"
#include "engine/audio.h"

namespace zv {

class SoundBank {
 public:
  // Replacing a sound of the same name keeps its id.
  SoundId add(const std::string& name, SoundSamples samples, bool music = false);
  SoundId add(const SoundDefinition& def);
  SoundId id_of(const std::string& name) const;  // -1 when unknown
  const SoundSamples* samples(SoundId id) const;  // null when unknown; rendered on first call
  const std::string& name(SoundId id) const;      // empty when unknown
  bool is_music(SoundId id) const;
  const SoundDefinition* definition(SoundId id) const;  // null for ready-made samples
  double seconds(SoundId id) const;  // 0 when unknown
  int size() const { return static_cast<int>(entries_.size()); }
  // Hands every sound to the audio backend under its id, as a recipe where it has one.
  void load_into(Audio& audio) const;

 private:
  struct Entry {
    std::string name;
    bool music = false;
    std::shared_ptr<const SoundDefinition> def;  // null for ready-made samples
    mutable std::unique_ptr<SoundSamples> samples;
  };
  SoundId put(Entry e);
  SoundRecipe recipe(const Entry& e) const;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, SoundId> by_name_;
};

// Exactly how many frames render_definition gives.
size_t definition_frames(const SoundDefinition& def);

}  // namespace zv
