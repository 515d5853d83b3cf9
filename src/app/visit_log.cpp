/*
 * Gathers room names and type indices frame by frame, then merges them into one sorted list in
 * which a room and a type of the same name share a line.
 */
#include "app/visit_log.h"

#include "engine/type_info.h"
#include "engine/world.h"

namespace zv {

void VisitLog::note(const World& w) {
  // The name is fetched only when the room number changes, not on each frame.
  if (w.room() != last_room_) {
    last_room_ = w.room();
    rooms_.insert(w.room_name());
  }
  w.each_instance([&](const Instance& i) {
    const size_t t = static_cast<size_t>(i.type().index);
    if (t >= types_.size()) types_.resize(t + 1);
    types_[t] = true;
  });
}

std::string VisitLog::text() const {
  std::set<std::string> names = rooms_;
  const TypeRegistry& reg = TypeRegistry::get();
  for (size_t t = 0; t < types_.size(); ++t)
    if (types_[t] && static_cast<int>(t) < reg.count()) names.insert(reg.at(static_cast<int>(t))->name);
  std::string out;
  for (const std::string& n : names) out += n + "\n";
  return out;
}

}  // namespace zv
