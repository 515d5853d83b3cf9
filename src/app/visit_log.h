#pragma once
// --visited: the screens a session opened and every object type it had live, so a
// recorded session can be checked to still show what it was made to show.
#include <set>
#include <string>
#include <vector>

namespace zv {

class World;

class VisitLog {
 public:
  // After each frame.
  void note(const World& w);
  // Screen names and type names, sorted, one a line.
  std::string text() const;

 private:
  std::vector<bool> types_;  // by type index
  std::set<std::string> rooms_;
  int last_room_ = -1;
};

}  // namespace zv
