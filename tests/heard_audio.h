#pragma once
// The SDL backend played through SDL's disk driver, which writes the device's mix to a
// file: exactly what a listener would hear, sample by sample.
#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_audio.h"
#include "temp_dir.h"

class HeardAudio {
 public:
  HeardAudio() : file_(dir_.path() + "/heard.raw") {
    if (const char* d = getenv("SDL_AUDIODRIVER")) old_driver_ = d;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    audio_ = std::make_unique<zv::SdlAudio>();
    opened_ = audio_->open();
  }
  ~HeardAudio() {
    audio_.reset();
    if (old_driver_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", old_driver_.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
  }
  bool opened() const { return opened_; }
  zv::SdlAudio& audio() { return *audio_; }

  // Lets the device play `ms` more of sound, updating the backend every 10 ms as the game
  // would. Counted in what the device wrote, not in time passed, so a busy machine that
  // starves the audio thread stretches the wait instead of shortening what is heard.
  void run(int ms) {
    const long want = written_frames() + 44100L * ms / 1000;
    for (int waited = 0; written_frames() < want && waited < 100 * ms + 2000; waited += 10) {
      SDL_Delay(10);
      audio_->update(10);
    }
  }

  long written_frames() const {
    struct stat st;
    return stat(file_.c_str(), &st) == 0 ? static_cast<long>(st.st_size / 4) : 0;
  }

  // Closes the device and gives the left channel of everything it played.
  std::vector<int> heard_left() {
    audio_.reset();
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> left;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
      int16_t s;
      std::memcpy(&s, bytes.data() + i, 2);
      left.push_back(s);
    }
    return left;
  }

 private:
  TempDir dir_;
  std::string file_;
  std::string old_driver_;
  std::unique_ptr<zv::SdlAudio> audio_;
  bool opened_ = false;
};
