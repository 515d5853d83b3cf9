#include "core/save_file.h"

#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {
const char* const kSection = "game";
}

SaveFile::SaveFile(std::string path) : path_(std::move(path)), ini_(std::make_unique<IniFile>()) {}
SaveFile::~SaveFile() = default;

void SaveFile::load(GameState& gs) {
  ini_ = std::make_unique<IniFile>();
  // Missing or unreadable: every key falls back below. A file that is there but cannot
  // be read is left alone rather than replaced by one holding only the defaults.
  writable_ = ini_->load_file(path_) || !path_exists(path_);
  for (StateField& f : state_fields(gs))
    if (f.saved) *f.value = ini_->read_real(kSection, f.name, f.fallback);
  gs.txt = ini_->read_string(kSection, "txt", "");
}

double SaveFile::connect() const { return ini_->read_real(kSection, "connect", 0); }

bool SaveFile::put(const GameState& gs, const double* field) {
  // Find the key by the field's address in the one table of fields.
  GameState& mut = const_cast<GameState&>(gs);
  for (StateField& f : state_fields(mut)) {
    if (f.value == field && f.saved) {
      ini_->write_real(kSection, f.name, *field);
      return true;
    }
  }
  return false;
}

bool SaveFile::write(const GameState& gs, const double& field) { return put(gs, &field) && flush(); }

bool SaveFile::write(const GameState& gs, std::initializer_list<const double*> fields) {
  bool any = false;
  for (const double* f : fields) any |= put(gs, f);
  return any && flush();
}

bool SaveFile::write_txt(const std::string& txt) {
  ini_->write_string(kSection, "txt", txt);
  return flush();
}

bool SaveFile::write_connect(double v) {
  ini_->write_real(kSection, "connect", v);
  return flush();
}

// A failed write is neither reported to the player nor retried: the game goes on.
bool SaveFile::flush() { return writable_ && ini_->save_file(path_); }

}  // namespace zv
