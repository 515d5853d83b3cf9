/*
 * Builds a complete stereo WAV file in memory, header first and samples after, then hands it over
 * in a single write.
 */
#include "assets/wav_file.h"

#include <cstdint>
#include <vector>

#include "platform/file_write.h"

namespace zv {

namespace {
// Low byte first, as WAV requires, whatever the machine's own byte order.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xff));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

bool write_wav(const std::string& path, const SoundSamples& samples) {
  const uint32_t channels = 2, bits = 16;
  // Samples alternate left and right, so an odd count would leave half a pair.
  if (path.empty() || samples.rate <= 0 || samples.stereo.size() % 2 != 0) return false;
  // The RIFF sizes are 32-bit.
  if (samples.stereo.size() * 2 > 0xffffffffull - 44) return false;
  uint32_t data_bytes = static_cast<uint32_t>(samples.stereo.size() * 2);
  std::vector<uint8_t> head;
  tag(head, "RIFF");
  // The size of all that follows this field: the 44-byte header less the first 8 bytes, plus the
  // samples.
  put32(head, 36 + data_bytes);
  tag(head, "WAVE");
  tag(head, "fmt ");
  put32(head, 16);
  put16(head, 1);  // PCM
  put16(head, channels);
  put32(head, static_cast<uint32_t>(samples.rate));
  // Bytes per second: a rate of 44100 gives 44100 * 2 * 16 / 8 = 176400.
  put32(head, static_cast<uint32_t>(samples.rate) * channels * bits / 8);
  put16(head, channels * bits / 8);
  put16(head, bits);
  tag(head, "data");
  put32(head, data_bytes);

  head.reserve(head.size() + data_bytes);
  for (int16_t s : samples.stereo) put16(head, static_cast<uint16_t>(s));
  return write_file_atomically(path, head.data(), head.size());
}

}  // namespace zv
