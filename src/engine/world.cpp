/*
 * Owns the instances, particle systems and rooms of a game and runs them frame by frame. Instances
 * sit in all_ in order of creation and are also filed by type number in by_type_, while contact
 * grids are made per type on demand. run_frame goes through touches, steps, motion, drawing and
 * clean-up in that order. Destroying only marks a thing as dead; free_dead later releases it, so
 * loops in progress keep valid pointers. Code that moves an instance must report it through
 * after_event or invalidate the grids.
 */
#include "engine/world.h"

#include <cassert>
#include <chrono>

#include "engine/particles.h"
#include "engine/recording_draw.h"

namespace zv {

namespace {
NullDraw& null_draw() {
  static NullDraw d;
  return d;
}
}  // namespace

struct World::OwnedSystem {
  int handle;
  InstanceId owner;
  uint64_t order;  // shares the id sequence, so systems and instances interleave by creation
  std::unique_ptr<ParticleSystem> system;
  bool dead = false;  // destroyed this frame: no longer updated or drawn, freed at the frame end
};

// Drawing goes to the do-nothing target until run_frame supplies a real one.
World::World(uint64_t seed) : rng_(seed), draw_(&null_draw()) {
  const TypeRegistry& reg = TypeRegistry::get();
  type_generation_ = reg.generation();
  by_type_.resize(static_cast<size_t>(reg.count()));
  indexes_.resize(static_cast<size_t>(reg.count()));
}

// Defined here because unique_ptr needs the complete OwnedSystem to delete it.
World::~World() = default;

void World::adopt(std::unique_ptr<Instance> owned, double x, double y) {
  Instance* inst = owned.get();
  const TypeDesc& t = inst->type();
  // An uninstalled type has index -1, which is no place in by_type_.
  assert(t.installed() && "object type missing from the type table");
  // Must come before the instance joins all_, since renumber files everything in that list and the
  // newcomer would be filed twice.
  if (type_generation_ != TypeRegistry::get().generation()) renumber();
  inst->world_ = this;
  // Ids only grow and new instances go at the end, so all_ is sorted by id, which the binary
  // searches in find_any and find_live rely on.
  inst->id_ = next_id_++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  all_.push_back(std::move(owned));
  by_type_[static_cast<size_t>(t.index)].push_back(inst);
  for (int p = t.index; p >= 0;) {
    // Every grid over this type or an ancestor learns of the newcomer.
    if (auto& idx = indexes_[static_cast<size_t>(p)]) idx->added(inst);
    const TypeDesc* parent = TypeRegistry::get().at(p)->parent;
    p = parent ? parent->index : -1;
  }
}

// Types were installed after this world was made: file every instance again under
// its type's new number.
void World::renumber() {
  const TypeRegistry& reg = TypeRegistry::get();
  type_generation_ = reg.generation();
  by_type_.assign(static_cast<size_t>(reg.count()), {});
  indexes_.clear();
  indexes_.resize(static_cast<size_t>(reg.count()));
  for (auto& p : all_) {
    // A slot may still point at a grid freed just above, and after_event would follow it.
    for (auto& slot : p->slots_) slot = {};
    by_type_[static_cast<size_t>(p->type().index)].push_back(p.get());
  }
}

Instance* World::create_by_name(const std::string& type_name, double x, double y) {
  const TypeDesc* t = TypeRegistry::get().find(type_name);
  if (!t || !t->make) return nullptr;
  Instance* inst = t->make();
  adopt(std::unique_ptr<Instance>(inst), x, y);
  // Runs after adoption, so the event already sees its world, id and position. The call after it
  // reports any move made by the event to the grids.
  inst->create();
  after_event(inst);
  return inst;
}

void World::destroy(Instance* inst) {
  if (!inst || !inst->alive_) return;
  inst->alive_ = false;  // first, so a second destroy from inside the event does nothing
  any_dead_ = true;
  // The instance stays in memory during and after this event, until free_dead runs.
  inst->destroyed();
}

Instance* World::find_any(InstanceId id) const {
  if (id == kNoInstance) return nullptr;
  auto it = std::lower_bound(all_.begin(), all_.end(), id,
                             [](const std::unique_ptr<Instance>& p, InstanceId v) { return p->id_ < v; });
  if (it == all_.end() || (*it)->id_ != id) return nullptr;
  Instance* inst = it->get();
  // Unlike find_live, this also hides deactivated instances.
  return inst->alive_ && inst->active_ ? inst : nullptr;
}

Instance* World::find_live(InstanceId id) const {
  auto it = std::lower_bound(all_.begin(), all_.end(), id,
                             [](const std::unique_ptr<Instance>& p, InstanceId v) { return p->id_ < v; });
  return it != all_.end() && (*it)->id_ == id && (*it)->alive_ ? it->get() : nullptr;
}

int World::count_of(const TypeDesc& t) const {
  int n = 0;
  // Covers the type and its descendants, whose numbers are contiguous.
  for (int i = t.index; i <= t.last; ++i)
    for (const Instance* inst : by_type_[static_cast<size_t>(i)]) n += inst->alive_ && inst->active_;
  return n;
}

int World::live_count() const {
  int n = 0;
  for (const auto& p : all_) n += p->alive_;
  return n;
}

void World::set_active(const TypeDesc& t, bool on) {
  for (int i = t.index; i <= t.last; ++i)
    for (Instance* inst : by_type_[static_cast<size_t>(i)]) inst->active_ = on;
  invalidate_contacts();
}

void World::activate_all() {
  for (auto& p : all_) p->active_ = true;
  invalidate_contacts();
}

void World::invalidate_contacts() {
  for (auto& idx : indexes_)
    if (idx) idx->invalidate();
}

ContactIndex& World::index_for(const TypeDesc& t) {
  auto& idx = indexes_[static_cast<size_t>(t.index)];
  if (!idx) idx = std::make_unique<ContactIndex>(t);
  // Building waits for a query, so grids invalidated several times in a frame cost nothing until
  // somebody asks.
  if (!idx->built()) idx->build(by_type_, room_w_, room_h_);
  return *idx;
}

void World::after_event(Instance* inst) {
  // Only grids in which the instance holds a slot are told.
  for (auto& s : inst->slots_)
    if (s.index) s.index->moved(inst);
}

Instance* World::query(const TypeDesc& type, const QueryShape& shape, bool exact, const Instance* not_me) {
  return index_for(type).query(shape, exact, not_me);
}

void World::query_all(const TypeDesc& type, const QueryShape& shape, bool exact, const Instance* not_me,
                      std::vector<Instance*>& out) {
  index_for(type).query_all(shape, exact, not_me, out);
}

bool World::place_free(const Instance& self, double x, double y) {
  QueryShape q = QueryShape::outline_of(self, x, y);
  Aabb qb = q.bounds();
  for (const auto& p : all_) {
    Instance* other = p.get();
    if (other == &self || !other->solid || !other->alive_ || !other->active_) continue;
    Outline o;
    // The cheap box test comes before the shape test. An instance without an outline blocks
    // nothing.
    if (!Outline::of(*other, other->x, other->y, o) || !o.bounds().overlaps(qb)) continue;
    if (shape_touches(q, o, false)) return false;
  }
  return true;
}

// ---- the frame ----

namespace {
using FrameClock = std::chrono::steady_clock;
double ms_between(FrameClock::time_point a, FrameClock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

void World::run_frame(const InputFrame& input, Draw& draw) {
  const auto t0 = FrameClock::now();
  draw_ = &draw;
  input_ = input;
  // Anything may have moved between frames without a report.
  invalidate_contacts();

  // 1. touch events on instances; the global touch state is readable from here on
  touch_events();

  // 2. steps, in creation order, of the instances that existed when the phase began
  for (size_t i = 0, n = all_.size(); i < n; ++i) {
    // Access is by index because a step may create instances and make all_ reallocate. The count
    // was fixed beforehand, so those newcomers first step in the next frame.
    Instance* inst = all_[i].get();
    if (!inst->alive_ || !inst->active_) continue;
    inst->step();
    after_event(inst);
  }

  // 3. built-in motion and animation, then the particles
  for (size_t i = 0, n = all_.size(); i < n; ++i) {
    // The count is taken afresh, so an instance created during the steps does move in this frame.
    Instance* inst = all_[i].get();
    if (inst->alive_ && inst->active_) inst->apply_motion();
  }
  // apply_motion is not followed by after_event, so all grids are dropped together instead.
  invalidate_contacts();
  for (auto& s : systems_)
    if (!s->dead) s->system->update(rng_);

  // 4. drawing
  const auto t1 = FrameClock::now();
  // Runs after t1 is taken, so its time counts as drawing.
  if (before_draw) before_draw();
  draw_phase();
  const auto t2 = FrameClock::now();

  // 5. free the dead, then change screen if asked
  end_of_frame();
  ++frame_;
  draw_ms_ = ms_between(t1, t2);
  // Logic time is the part before drawing plus the clean-up after it, including a room change.
  logic_ms_ = ms_between(t0, t1) + ms_between(t2, FrameClock::now());
}

void World::touch_events() {
  // All presses are handled before any release, so a touch that does both within one frame is
  // delivered in the natural order.
  for (int pass = 0; pass < 2; ++pass) {
    for (int t = 0; t < kMaxTouches; ++t) {
      const TouchPoint& tp = input_.touch(t);
      if (pass == 0 ? !tp.pressed : !tp.released) continue;
      QueryShape q = QueryShape::at_point(tp.x, tp.y);
      for (size_t i = 0, n = all_.size(); i < n; ++i) {
        Instance* inst = all_[i].get();
        if (!inst->alive_ || !inst->active_) continue;
        Outline o;
        // There is no stop at the first hit: overlapping instances under the touch all get the
        // event, in creation order.
        if (!Outline::of(*inst, inst->x, inst->y, o) || !shape_touches(q, o, false)) continue;
        event_touch_ = t;
        if (pass == 0) inst->pressed(); else inst->released();
        after_event(inst);
      }
    }
  }
  // -1 means that no touch event is being handled.
  event_touch_ = -1;
}

void World::draw_phase() {
  struct Item {
    double depth;
    uint64_t order;
    Instance* inst;
    OwnedSystem* system;
  };
  // A snapshot: whatever is created while drawing first appears in the next frame.
  std::vector<Item> items;
  items.reserve(all_.size() + systems_.size());
  for (auto& p : all_)
    if (p->alive_ && p->active_ && p->visible) items.push_back({p->depth, p->id_, p.get(), nullptr});
  for (auto& s : systems_)
    if (!s->dead) items.push_back({static_cast<double>(s->system->depth()), s->order, nullptr, s.get()});
  auto before = [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;  // deeper first, so lower depth is on top
    // Instances and systems draw their order from one sequence, so no two items tie and the
    // unstable sort still gives a fixed result. At equal depth the newer one lands on top.
    return a.order < b.order;
  };
  // Skips the sort when creation order already agrees with depth.
  if (!std::is_sorted(items.begin(), items.end(), before)) std::sort(items.begin(), items.end(), before);
  for (const Item& it : items) {
    if (it.inst) {
      // An earlier draw in this loop may have destroyed or deactivated it since the list was made.
      if (!it.inst->alive_ || !it.inst->active_) continue;
      it.inst->draw();
      after_event(it.inst);
    } else if (!it.system->dead) {
      it.system->system->draw(*draw_);
    }
  }
}

void World::end_of_frame() {
  if (any_dead_system_) {
    any_dead_system_ = false;
    any_dead_ = true;  // free_dead also sweeps the systems
  }
  free_dead();
  if (pending_room_ >= 0) {
    int r = pending_room_;
    // Cleared before the change, so a request set while the new room starts survives until the
    // next frame end.
    pending_room_ = -1;
    change_room(r);
  }
}

void World::free_dead() {
  if (!any_dead_) return;
  any_dead_ = false;
  // The grids must not keep pointers to instances about to be freed.
  invalidate_contacts();
  for (auto& list : by_type_)
    list.erase(std::remove_if(list.begin(), list.end(), [](Instance* i) { return !i->alive_; }), list.end());
  // Particle systems go with their owners.
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                [this](const std::unique_ptr<OwnedSystem>& s) {
                                  // A system without an owner stays until destroyed by its handle,
                                  // even across room changes. Owners are looked up in all_, so
                                  // this sweep comes before that list shrinks.
                                  return s->dead || (s->owner != kNoInstance && !find_live(s->owner));
                                }),
                 systems_.end());
  // Last, because this deletes the instances and the sweeps above still read their alive_ flags.
  all_.erase(std::remove_if(all_.begin(), all_.end(), [](const std::unique_ptr<Instance>& p) { return !p->alive_; }),
             all_.end());
}

void World::start_room(int room) { change_room(room); }

void World::change_room(int room) {
  // An unknown room is ignored and the current one carries on.
  if (room < 0 || room >= static_cast<int>(rooms_.size())) return;
  // Leaving a screen drops its instances without their destruction event.
  for (auto& p : all_)
    if (!p->persistent) p->alive_ = false;
  // Forces the sweep, as the loop above sets alive_ directly without raising the flag.
  any_dead_ = true;
  free_dead();
  room_ = room;
  room_w_ = rooms_[static_cast<size_t>(room)].width;
  room_h_ = rooms_[static_cast<size_t>(room)].height;
  // Called last, so the start function sees the new room number and size, with only persistent
  // instances left over.
  if (rooms_[static_cast<size_t>(room)].start) rooms_[static_cast<size_t>(room)].start(*this);
}

const std::string& World::room_name() const {
  // Gives the returned reference something lasting to refer to when no room is set.
  static const std::string kNone;
  return room_ >= 0 && room_ < static_cast<int>(rooms_.size()) ? rooms_[static_cast<size_t>(room_)].name : kNone;
}

int World::room_by_name(const std::string& name) const {
  for (size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].name == name) return static_cast<int>(i);
  return -1;
}

// ---- particle systems ----

int World::particle_system_create(double depth, InstanceId owner) {
  auto s = std::make_unique<OwnedSystem>();
  s->handle = next_system_++;
  s->owner = owner;
  // Uses up an instance id, so instance ids can have gaps.
  s->order = next_id_++;
  // The fraction is cut off: depth 2.7 becomes 2.
  s->system = std::make_unique<ParticleSystem>(static_cast<int>(depth));
  int h = s->handle;
  systems_.push_back(std::move(s));
  return h;
}

World::OwnedSystem* World::find_system(int handle) const {
  // Handles grow with creation and the list keeps creation order.
  auto it = std::lower_bound(systems_.begin(), systems_.end(), handle,
                             [](const std::unique_ptr<OwnedSystem>& s, int h) { return s->handle < h; });
  // A destroyed system counts as unknown at once, even though it is still in the list.
  return it != systems_.end() && (*it)->handle == handle && !(*it)->dead ? it->get() : nullptr;
}

ParticleSystem* World::particle_system(int handle) {
  OwnedSystem* s = find_system(handle);
  return s ? s->system.get() : nullptr;
}

// Its particles vanish at once; the memory goes at the frame end, since the draw
// phase may be holding the system right now.
void World::particle_system_destroy(int handle) {
  if (OwnedSystem* s = find_system(handle)) {
    s->dead = true;
    // Separate from any_dead_; end_of_frame turns it into a full sweep.
    any_dead_system_ = true;
  }
}

int World::particle_system_count() const {
  int n = 0;
  for (const auto& s : systems_) n += !s->dead;
  return n;
}

}  // namespace zv
