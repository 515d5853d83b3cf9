#pragma once
// plane.ini: section [game], one key per saved field. Read once at start-up; after
// that every change is written at once, the whole file replaced atomically, so a
// crash or a full disk never leaves half a file. Keys we do not know survive.
//
// A damaged file is never made worse. One that cannot be read at all (not a
// regular file, no permission) is never written. One that was read only in part
// (too large, lines with NUL bytes, a section header without its bracket) is kept
// aside as plane.ini.damaged before the first write, and every key that could be
// read is carried into the new file.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace zv {

class IniFile;

class SaveFile {
 public:
  explicit SaveFile(std::string path);
  ~SaveFile();

  const std::string& path() const { return path_; }
  // Every saved field from the file, or its default when missing, unreadable or
  // outside the field's domain.
  void load(GameState& gs);
  double connect() const;  // 0 until the first launch was routed to the tutorial

  // Write saved fields of `gs` by address: save.write(gs, gs.gold).
  bool write(const GameState& gs, const double& field);
  bool write(const GameState& gs, std::initializer_list<const double*> fields);
  bool write(const GameState& gs, const std::vector<const double*>& fields);  // in one go
  bool write_txt(const std::string& txt);
  bool write_connect(double v);

  // Told once of each problem with the file; by default a line on standard error.
  void set_warn(std::function<void(const std::string&)> warn) { warn_ = std::move(warn); }

 private:
  bool put(const GameState& gs, const double* field);
  bool flush();

  std::string path_;
  std::unique_ptr<IniFile> ini_;
  bool writable_ = true;
  bool keep_aside_ = false;  // read in part: keep the original before the first write
  std::function<void(const std::string&)> warn_;
};

}  // namespace zv
