/*
 * Keeps sounds in a list whose positions are their ids, with a name lookup beside it. An entry
 * starts with either finished samples or a definition, and a definition is rendered when samples()
 * first asks for it. load_into() passes on whatever samples exist by then and wraps the remaining
 * definitions as recipes, with a stream added for music.
 */
#include "assets/sound_bank.h"

#include <cmath>
#include <utility>

#include "assets/music_stream.h"

namespace zv {

size_t definition_frames(const SoundDefinition& def) {
  // The same minimum of one frame as SongStream uses for its loop, so length and stream agree.
  if (def.music) return static_cast<size_t>(std::max(1, song_frames(def.song)));
  const SoundEffect& e = def.effect;
  if (e.loop > 0) return static_cast<size_t>(std::lround(e.loop * kSampleRate));
  return static_cast<size_t>(std::ceil(effect_seconds(e) * kSampleRate)) + 1;
}

SoundId SoundBank::put(Entry e) {
  auto it = by_name_.find(e.name);
  if (it != by_name_.end()) {
    // The whole entry is replaced, so samples cached from the old definition go with it and
    // earlier pointers to them become invalid.
    entries_[static_cast<size_t>(it->second)] = std::move(e);
    return it->second;
  }
  SoundId id = static_cast<SoundId>(entries_.size());
  by_name_[e.name] = id;
  entries_.push_back(std::move(e));
  return id;
}

SoundId SoundBank::add(const std::string& name, SoundSamples samples, bool music) {
  Entry e;
  e.name = name;
  e.music = music;
  e.samples = std::make_unique<SoundSamples>(std::move(samples));
  return put(std::move(e));
}

SoundId SoundBank::add(const SoundDefinition& def) {
  Entry e;
  e.name = def.name;
  e.music = def.music;
  e.def = std::make_shared<const SoundDefinition>(def);
  return put(std::move(e));
}

SoundId SoundBank::id_of(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

const SoundSamples* SoundBank::samples(SoundId id) const {
  if (id < 0 || id >= size()) return nullptr;
  const Entry& e = entries_[static_cast<size_t>(id)];
  // The field is mutable so that this const lookup can cache the result. The samples sit behind
  // their own pointer and stay put when the entry list grows.
  if (!e.samples && e.def) e.samples = std::make_unique<SoundSamples>(render_definition(*e.def));
  return e.samples.get();
}

const std::string& SoundBank::name(SoundId id) const {
  static const std::string kNone;
  if (id < 0 || id >= size()) return kNone;
  return entries_[static_cast<size_t>(id)].name;
}

bool SoundBank::is_music(SoundId id) const {
  return id >= 0 && id < size() && entries_[static_cast<size_t>(id)].music;
}

const SoundDefinition* SoundBank::definition(SoundId id) const {
  return id >= 0 && id < size() ? entries_[static_cast<size_t>(id)].def.get() : nullptr;
}

double SoundBank::seconds(SoundId id) const {
  if (id < 0 || id >= size()) return 0;
  const Entry& e = entries_[static_cast<size_t>(id)];
  // Asking for a length never renders: without samples it is worked out from the definition.
  if (e.samples) return e.samples->seconds();
  return e.def ? static_cast<double>(definition_frames(*e.def)) / kSampleRate : 0;
}

SoundRecipe SoundBank::recipe(const Entry& e) const {
  SoundRecipe r;
  r.rate = kSampleRate;
  std::shared_ptr<const SoundDefinition> def = e.def;
  r.seconds = static_cast<double>(definition_frames(*def)) / kSampleRate;
  // The lambdas hold a share of the definition, so a recipe still works after its entry is
  // replaced or the bank is gone.
  r.render = [def] { return render_definition(*def); };
  if (def->music) r.stream = [def] { return std::make_unique<SongStream>(def->song); };
  return r;
}

void SoundBank::load_into(Audio& audio) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    SoundId id = static_cast<SoundId>(i);
    if (e.samples) {
      audio.load(id, *e.samples);
    } else {
      audio.load_recipe(id, recipe(e));
    }
    if (e.music) audio.mark_music(id);
  }
}

}  // namespace zv
