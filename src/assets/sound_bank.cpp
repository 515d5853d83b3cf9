#include "assets/sound_bank.h"

#include <utility>

namespace zv {

SoundId SoundBank::add(const std::string& name, SoundSamples samples, bool music) {
  auto it = by_name_.find(name);
  if (it != by_name_.end()) {
    entries_[static_cast<size_t>(it->second)] = {name, std::move(samples), music};
    return it->second;
  }
  SoundId id = static_cast<SoundId>(entries_.size());
  entries_.push_back({name, std::move(samples), music});
  by_name_[name] = id;
  return id;
}

SoundId SoundBank::id_of(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

const SoundSamples* SoundBank::samples(SoundId id) const {
  if (id < 0 || id >= size()) return nullptr;
  return &entries_[static_cast<size_t>(id)].samples;
}

const std::string& SoundBank::name(SoundId id) const {
  static const std::string kNone;
  if (id < 0 || id >= size()) return kNone;
  return entries_[static_cast<size_t>(id)].name;
}

bool SoundBank::is_music(SoundId id) const {
  return id >= 0 && id < size() && entries_[static_cast<size_t>(id)].music;
}

void SoundBank::load_into(Audio& audio) const {
  for (size_t i = 0; i < entries_.size(); ++i) audio.load(static_cast<SoundId>(i), entries_[i].samples);
}

}  // namespace zv
