#pragma once
// The run's photos: the screen at the plane's last destruction, and at the last
// destruction of an odd- and of an even-numbered boss. They live in the data folder;
// the boss photos belong to one run and are removed when the next one starts
// (run/run_steps.h).
#include <string>

namespace zv {

struct Game;

constexpr const char* kDeathPhoto = "screenshot0.png";
constexpr const char* kOddBossPhoto = "screenshot1.png";
constexpr const char* kEvenBossPhoto = "screenshot2.png";

// The photo a boss's destruction saves.
const char* boss_photo_file(double boss);

// Asks for the current screen to be saved as `file` of the data folder; nothing
// happens without a data folder or a way to save the screen.
void save_photo(Game& g, const std::string& file);

}  // namespace zv
