/*
 * Gives the engine suites one shared event log, the registered test types and sprites painted in
 * memory, so no picture file is needed.
 */
#include "engine_fixture.h"

namespace zvtest {

std::vector<std::string>& event_log() {
  // Built on first use and shared by the whole process, so entries stay until a test clears them.
  static std::vector<std::string> log;
  return log;
}

void install_test_types() {
  TypeRegistry::get().install({&t_mother::desc, &t_child::desc, &t_grandchild::desc, &t_other::desc});
}

Sprite solid_sprite(const std::string& name, int w, int h) {
  Sprite s(name, w, h, w / 2.0, h / 2.0);
  s.add_frame(std::vector<Rgba>(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255}));
  return s;
}

Sprite l_sprite(const std::string& name, int size) {
  Sprite s(name, size, size, 0, 0);
  std::vector<Rgba> px(static_cast<size_t>(size) * size);
  for (int i = 0; i < size; ++i) {
    px[static_cast<size_t>(i) * size] = {255, 255, 255, 255};                    // left column
    px[static_cast<size_t>(size - 1) * size + i] = {255, 255, 255, 255};         // bottom row
  }
  s.add_frame(px);
  return s;
}

}  // namespace zvtest
