#pragma once
// Every sound of the game by name, numbered densely from 0 in the order added.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace zv {

class SoundBank {
 public:
  // Replacing a sound of the same name keeps its id.
  SoundId add(const std::string& name, SoundSamples samples, bool music = false);
  SoundId id_of(const std::string& name) const;  // -1 when unknown
  const SoundSamples* samples(SoundId id) const;  // null when unknown
  const std::string& name(SoundId id) const;      // empty when unknown
  bool is_music(SoundId id) const;
  int size() const { return static_cast<int>(entries_.size()); }
  // Hands every sound to the audio backend under its id.
  void load_into(Audio& audio) const;

 private:
  struct Entry {
    std::string name;
    SoundSamples samples;
    bool music = false;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, SoundId> by_name_;
};

}  // namespace zv
