#pragma once
// Writes sounds as 16-bit PCM WAV files, for listening to the synthesiser's output.
#include <string>

#include "engine/audio.h"

namespace zv {

// Writes next to the target and renames over it, so a failed write leaves any earlier
// file as it was. False when the place cannot be written or the samples are unusable.
bool write_wav(const std::string& path, const SoundSamples& samples);

}  // namespace zv
