#pragma once
// plane.ini: section [game], one key per saved field. Read once at start-up; after
// that every change is written at once, the whole file replaced atomically, so a
// crash or a full disk never leaves half a file. Keys we do not know survive.
#include <initializer_list>
#include <memory>
#include <string>

#include "core/game_state.h"

namespace zv {

class IniFile;

class SaveFile {
 public:
  explicit SaveFile(std::string path);
  ~SaveFile();

  const std::string& path() const { return path_; }
  // Every saved field from the file, or its default when missing or unreadable.
  void load(GameState& gs);
  double connect() const;  // 0 until the first launch was routed to the tutorial

  // Write saved fields of `gs` by address: save.write(gs, gs.gold).
  bool write(const GameState& gs, const double& field);
  bool write(const GameState& gs, std::initializer_list<const double*> fields);
  bool write_txt(const std::string& txt);
  bool write_connect(double v);

 private:
  bool put(const GameState& gs, const double* field);
  bool flush();

  std::string path_;
  std::unique_ptr<IniFile> ini_;
  bool writable_ = true;
};

}  // namespace zv
