#include "core/save_file.h"

#include <cstdio>

#include "core/language.h"
#include "platform/data_dir.h"
#include "platform/ini_file.h"

namespace zv {

namespace {
const char* const kSection = "game";
// A real save is about a kilobyte; anything near this bound is damage.
constexpr size_t kMaxSaveBytes = 1u << 20;
}  // namespace

SaveFile::SaveFile(std::string path)
    : path_(std::move(path)), ini_(std::make_unique<IniFile>()), warn_([](const std::string& m) {
        std::fprintf(stderr, "zorvane: %s\n", m.c_str());
      }) {}
SaveFile::~SaveFile() = default;

void SaveFile::load(GameState& gs) {
  ini_ = std::make_unique<IniFile>();
  ini_->load_file(path_, kMaxSaveBytes);
  const IniLoad& st = ini_->last_load();
  writable_ = st.usable() || st.read == FileRead::missing;
  keep_aside_ = st.usable() && st.partial();
  if (!writable_)
    warn_(path_ + " " + describe(st.read) + "; it is left as it is and progress will not be saved");
  else if (keep_aside_)
    warn_(path_ + " is damaged; what could be read is used, and the file is kept aside before it is rewritten");

  for (StateField& f : state_fields(gs)) {
    if (!f.saved) continue;
    double v = ini_->read_real(kSection, f.name, f.fallback);
    *f.value = f.domain.holds(v) ? v : f.fallback;
  }
  gs.txt = ini_->read_string(kSection, "txt", "");
  // The name becomes part of a path: only the game's own language files will do.
  if (!is_language_file(gs.txt)) gs.txt.clear();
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
  return write(gs, std::vector<const double*>(fields));
}

bool SaveFile::write(const GameState& gs, const std::vector<const double*>& fields) {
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
bool SaveFile::flush() {
  if (!writable_) return false;
  if (keep_aside_) {
    std::string aside = keep_damaged_copy(path_);
    if (aside.empty()) {
      writable_ = false;
      warn_(path_ + " is damaged and could not be kept aside; it is left as it is and progress will not be saved");
      return false;
    }
    keep_aside_ = false;
    warn_("the damaged " + path_ + " is kept as " + aside);
  }
  return ini_->save_file(path_);
}

}  // namespace zv
